/*
 * Draws a frame from its RenderState into rasters kept as members and converts it to RGBA bytes.
 * SetSolid and SetBand store what later Paint calls draw and which rows they trace. The RGBA
 * buffers get their full size at construction and are not resized here, so their addresses stay
 * the same between paints.
 */
#include "web/FramePainter.h"

#include <cstddef>

#include "imaging/Geometry.h"
#include "solid/ObjectFrame.h"
#include "web/RgbaSurface.h"

namespace relcam {

namespace {

using namespace geometry;

constexpr std::size_t kFrameRgbaBytes =
    static_cast<std::size_t>(kFrameWidth) * static_cast<std::size_t>(kFrameHeight) * kRgbaBytes;

}  // namespace

FramePainter::FramePainter()
    : background_(kFrameWidth, kFrameHeight),
      objectPicture_(kObjectWidth, kObjectHeight),
      frame_(kFrameWidth, kFrameHeight),
      comparison_(kFrameWidth, kFrameHeight),
      frameRgba_(kFrameRgbaBytes),
      comparisonRgba_(kFrameRgbaBytes) {}

bool FramePainter::SetSolid(int index) {
    // An empty solid_ reaches DrawObjectFrame as a null pointer, which stands for the object
    // picture.
    if (index == -1) {
        solid_.reset();
        return true;
    }
    if (index < 0 || index >= static_cast<int>(kBuiltInSolids.size())) {
        return false;
    }
    solid_.emplace(SolidObject::BuiltIn(kBuiltInSolids[static_cast<std::size_t>(index)]));
    return true;
}

bool FramePainter::SetBand(int painter, int painters) {
    // This also refuses a count of zero or less, since no painter from 0 up lies below it.
    if (painter < 0 || painter >= painters) {
        return false;
    }
    band_ = PainterBand(painter, painters);
    return true;
}

void FramePainter::Paint(const RenderState& frame, std::optional<ViewKind> comparison) {
    const SolidObject* solid = solid_ ? &*solid_ : nullptr;
    DrawObjectFrame(frame_, background_, objectPicture_, solid, frame, nullptr, band_, &sky_);
    ToRgba(frame_, frameRgba_.data());
    if (comparison) {
        // The copy differs in the view alone, so both frames show the same instant. Without a
        // comparison, comparisonRgba_ keeps its earlier bytes.
        RenderState instant = frame;
        instant.view = *comparison;
        DrawObjectFrame(comparison_, background_, objectPicture_, solid, instant, nullptr, band_,
                        &sky_);
        ToRgba(comparison_, comparisonRgba_.data());
    }
}

}  // namespace relcam
