// TForm1's reading of its frames: "what is seen here" under the pointer,
// the ruler, the column level with the camera, the frame views' captions
// and the note at the end of a run that stopped before the object
// appeared to pass the camera (imaging/FrameReading.h does the physics).

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <cmath>

#include "simulation/Controls.h"
#include "ui/DisplayFormat.h"
#include "ui/PaintBox.h"
#include "ui/Unit1.h"

namespace relcam {

namespace {

constexpr int kEmissionTimeDecimals = 1;
constexpr int kLengthDecimals = 1;
constexpr int kRatioDecimals = 2;

}  // namespace

void TForm1::CreateInspectors() {
    const auto zoom = [this] { return zoom_ ? zoom_->Factor() : 1.0; };
    frameInspector_ = new FrameInspector(*PaintBox1, zoom);
    comparisonInspector_ = new FrameInspector(*ComparisonView, zoom);
    for (FrameInspector* inspector : {frameInspector_, comparisonInspector_}) {
        connect(inspector, &FrameInspector::PointerChanged, this, &TForm1::UpdateReadingReadouts);
        connect(inspector, &FrameInspector::RulerChanged, this,
                [this, inspector] { RulerChanged(*inspector); });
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
    if (const auto pointer = frameInspector_->Pointer()) {
        seen = SeenAt(frameState, *pointer);
    } else if (const auto other = comparisonInspector_->Pointer();
               other && ComparisonScroll->isVisible()) {
        seen = SeenAt(ComparisonState(), *other);
    }
    SeenColumnReadout->setText(seen && seen->columnIndex ? DisplayFormat::Number(static_cast<int>(
                                                               std::lround(*seen->columnIndex)))
                                                         : none);
    EmissionTimeReadout->setText(
        seen ? DisplayFormat::Decimal(seen->emissionTime, kEmissionTimeDecimals) : none);

    const auto ruler = rulerInspector_ ? rulerInspector_->CurrentRuler() : std::nullopt;
    if (!ruler) {
        RulerReadout->setText(none);
        return;
    }
    const RenderState state =
        rulerInspector_ == comparisonInspector_ ? ComparisonState() : frameState;
    const RulerReading reading = Measure(state, ruler->from, ruler->to);
    RulerReadout->setText(
        QStringLiteral("%1 / %2 = %3")
            .arg(DisplayFormat::Decimal(reading.frameLength, kLengthDecimals),
                 reading.restLength ? DisplayFormat::Decimal(*reading.restLength, kLengthDecimals)
                                    : none,
                 reading.ratio ? DisplayFormat::Decimal(*reading.ratio, kRatioDecimals) : none));
}

void TForm1::RulerChanged(FrameInspector& changed) {
    if (changed.CurrentRuler()) {
        FrameInspector& other =
            &changed == frameInspector_ ? *comparisonInspector_ : *frameInspector_;
        rulerInspector_ = &changed;
        other.ClearRuler();
    } else if (rulerInspector_ == &changed) {
        rulerInspector_ = nullptr;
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
    frameInspector_->ClearRuler();
    comparisonInspector_->ClearRuler();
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
