#include "export/CameraRowLength.h"

#include <algorithm>

#include "imaging/ApparentPositionModel.h"
#include "imaging/FrameRenderer.h"
#include "imaging/Geometry.h"

namespace relcam {

namespace {

using namespace geometry;

bool Drawn(Colour colour) {
    return std::min({colour.Red(), colour.Green(), colour.Blue()}) < CameraRowLength::kDrawnBelow;
}

// The drawn pixels of the row, left out those `skip` says.
template <typename Skip>
RowSpan SpanOfRow(const Raster& picture, Skip skip) {
    RowSpan span;
    for (int x = 0; x < picture.Width(); ++x) {
        if (skip(x) || !Drawn(picture.GetPixel(x, kCameraRow))) {
            continue;
        }
        if (span.Empty()) {
            span.first = x;
        }
        span.last = x;
    }
    return span;
}

}  // namespace

RowSpan CameraRowLength::OfObject(const Raster& objectPicture) {
    return SpanOfRow(objectPicture, [](int) { return false; });
}

RowSpan CameraRowLength::OfFrame(const Raster& frame, const Raster& objectPicture,
                                 const RenderState& state) {
    const RowSpan atRest = OfObject(objectPicture);
    if (atRest.Empty()) {
        return {};
    }
    // Where the renderer puts the object's outermost drawn columns: the
    // trailing one (picture column atRest.first) on the left, the leading
    // one on the right.
    const auto frameColumn = [&state](int pictureColumn) {
        const double apparentX =
            ApparentPosition(kObjectWidth - pictureColumn, 0.0, state.cameraTime, state.speedRatio,
                             state.lorentzFactor, state.cameraDistance, state.view);
        return kCameraColumn - RoundHalfEven(apparentX);
    };
    const long leftEnd = frameColumn(atRest.first);
    const long rightEnd = frameColumn(atRest.last);

    // The marker alone, drawn as the frame drew it, says which pixels of
    // the row it covers: its ring and the white inside.
    Raster marker(frame.Width(), frame.Height(), colours::kWhite);
    DrawCameraMarker(marker, state);
    const RowSpan ring = SpanOfRow(marker, [](int) { return false; });
    const auto underMarker = [&ring](long x) { return x >= ring.first && x <= ring.last; };

    RowSpan span = SpanOfRow(frame, [&underMarker](int x) { return underMarker(x); });
    if (underMarker(leftEnd) && (span.Empty() || leftEnd < span.first)) {
        if (span.Empty()) {
            span.last = static_cast<int>(leftEnd);
        }
        span.first = static_cast<int>(leftEnd);
    }
    if (underMarker(rightEnd) && (span.Empty() || rightEnd > span.last)) {
        span.last = static_cast<int>(rightEnd);
    }
    span.cutLeft = !span.Empty() && leftEnd < 0;
    span.cutRight = !span.Empty() && rightEnd >= frame.Width();
    return span;
}

}  // namespace relcam
