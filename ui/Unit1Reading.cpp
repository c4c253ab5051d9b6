// TForm1's reading of its frames: "what is seen here" under the pointer,
// the ruler, the column level with the camera, the frame views' captions
// and the note at the end of a run that stopped before the object
// appeared to pass the camera (imaging/FrameReading.h does the physics).

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <cmath>

#include "imaging/Geometry.h"
#include "simulation/Controls.h"
#include "solid/SolidRenderer.h"
#include "solid/SurfacePaint.h"
#include "ui/DisplayFormat.h"
#include "ui/PaintBox.h"
#include "ui/Unit1.h"

namespace relcam {

namespace {

constexpr int kEmissionTimeDecimals = 1;
constexpr int kLengthDecimals = 1;
constexpr int kRatioDecimals = 2;

}  // namespace

// What a frame point shows of the object: through the flat picture's
// inverse map, or for a solid the first surface along the pixel's ray (its
// rest column index i).
SeenPoint TForm1::Seen(const RenderState& state, FramePoint point) const {
    if (!solid_) return SeenAt(state, point);
    SeenPoint seen;
    seen.rowOffset = point.row - geometry::kCameraRow;
    if (const auto hit = SolidHitAt(*solid_, state, point.column, point.row)) {
        seen.columnIndex = hit->point.i;
        seen.emissionTime = hit->emissionTime;
    } else {
        seen.emissionTime = SeenAt(state, point).emissionTime;
    }
    return seen;
}

// Which face of the die, or where on the globe, a frame point shows; empty
// for pictures, the posts and the background, whose column index says it.
QString TForm1::SurfaceText(const RenderState& state, FramePoint point) const {
    if (!solid_) return {};
    const auto hit = SolidHitAt(*solid_, state, point.column, point.row);
    if (!hit) return {};
    const SolidPart& part = solid_->Parts()[static_cast<std::size_t>(hit->part)];
    switch (part.paint) {
        case SurfacePaint::kDie:
            return tr("Seite %1").arg(DieFaceNumber(hit->face));
        case SurfacePaint::kGlobe: {
            const GlobePosition where = GlobePositionOf(part, hit->point);
            return tr("%1° Br., %2° L.")
                .arg(DisplayFormat::Number(static_cast<int>(std::lround(where.latitude))),
                     DisplayFormat::Number(static_cast<int>(std::lround(where.longitude))));
        }
        case SurfacePaint::kRangingPole:
        case SurfacePaint::kPicture:
            break;
    }
    return {};
}

// A ruler's reading; for a solid the rest length is the distance of the two
// surface points in its rest frame, depth included.
RulerReading TForm1::MeasureObject(const RenderState& state, FramePoint from, FramePoint to) const {
    if (!solid_) return Measure(state, from, to);
    return MeasureSolid(*solid_, state, from, to);
}

void TForm1::CreateProbes() {
    const auto zoom = [this] { return zoom_ ? zoom_->Factor() : 1.0; };
    frameProbe_ = new FrameProbe(*PaintBox1, zoom);
    comparisonProbe_ = new FrameProbe(*ComparisonView, zoom);
    for (FrameProbe* probe : {frameProbe_, comparisonProbe_}) {
        connect(probe, &FrameProbe::PointerChanged, this, &TForm1::UpdateReadingReadouts);
        connect(probe, &FrameProbe::RulerChanged, this, [this, probe] { RulerChanged(*probe); });
    }
}

RenderState TForm1::ComparisonState() const {
    RenderState state = simulation_->LastComputedFrame().renderState;
    if (const auto view = simulation_->ComparisonView()) state.view = *view;
    return state;
}

void TForm1::UpdateReadingReadouts() {
    const RenderState frameState = simulation_->LastComputedFrame().renderState;
    AbreastReadout->setText(
        tr("Spalte %1")
            .arg(DisplayFormat::Number(static_cast<int>(std::lround(ColumnAbreast(frameState))))));

    const QString none = QStringLiteral("—");
    std::optional<SeenPoint> seen;
    QString surface;
    const auto read = [&](const RenderState& state, FramePoint point) {
        seen = Seen(state, point);
        surface = SurfaceText(state, point);
    };
    if (const auto pointer = frameProbe_->Pointer()) {
        read(frameState, *pointer);
    } else if (const auto other = comparisonProbe_->Pointer();
               other && ComparisonScroll->isVisible()) {
        read(ComparisonState(), *other);
    }
    if (!surface.isEmpty()) {
        SeenColumnReadout->setText(surface);
    } else {
        SeenColumnReadout->setText(
            seen && seen->columnIndex
                ? DisplayFormat::Number(static_cast<int>(std::lround(*seen->columnIndex)))
                : none);
    }
    EmissionTimeReadout->setText(
        seen ? DisplayFormat::Decimal(seen->emissionTime, kEmissionTimeDecimals) : none);

    const auto ruler = rulerProbe_ ? rulerProbe_->CurrentRuler() : std::nullopt;
    if (!ruler) {
        RulerReadout->setText(none);
        return;
    }
    const RenderState state = rulerProbe_ == comparisonProbe_ ? ComparisonState() : frameState;
    const RulerReading reading = MeasureObject(state, ruler->from, ruler->to);
    RulerReadout->setText(
        QStringLiteral("%1 / %2 = %3")
            .arg(DisplayFormat::Decimal(reading.frameLength, kLengthDecimals),
                 reading.restLength ? DisplayFormat::Decimal(*reading.restLength, kLengthDecimals)
                                    : none,
                 reading.ratio ? DisplayFormat::Decimal(*reading.ratio, kRatioDecimals) : none));
}

void TForm1::RulerChanged(FrameProbe& changed) {
    if (changed.CurrentRuler()) {
        FrameProbe& other = &changed == frameProbe_ ? *comparisonProbe_ : *frameProbe_;
        rulerProbe_ = &changed;
        other.ClearRuler();
    } else if (rulerProbe_ == &changed) {
        rulerProbe_ = nullptr;
    }
    UpdateReadingReadouts();
}

void TForm1::CancelKey() {
    if (!pictureLoader_.Loading().isEmpty()) {
        pictureLoader_.Cancel();
        return;
    }
    if (IsPresenting()) {
        SetPresentation(false);
        return;
    }
    frameProbe_->ClearRuler();
    comparisonProbe_->ClearRuler();
}

void TForm1::RunReturned() {
    if (closing_) return;
    const ComputedFrame& frame = simulation_->LastComputedFrame();
    const bool ranToItsEnd = frame.objectShift > controls::kEndOfRunShift;
    RunEndNote->setVisible(ranToItsEnd && !AppearsPastCamera(frame.renderState));
    runEndNoteShift_ = frame.objectShift;
}

void TForm1::UpdateFrameCaptions() {
    const bool both = ComparisonScroll->isVisibleTo(this);
    FrameCaption->setText(ViewChoiceButton(ChosenView())->text());
    ComparisonCaption->setText(ComparisonChoice->currentText());
    for (QLabel* caption : {FrameCaption, ComparisonCaption}) {
        caption->adjustSize();
        caption->setVisible(both);
    }
}

}  // namespace relcam
