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
constexpr int kDopplerDecimals = 2;
constexpr int kLengthDecimals = 1;
constexpr int kRatioDecimals = 2;

}  // namespace

namespace {

// Which face of the die, or where on the globe, a frame point shows; empty
// for pictures, the posts and the background, whose column index says it.
QString SurfaceText(const PointReading& reading) {
    if (reading.dieFace) return TForm1::tr("Seite %1").arg(*reading.dieFace);
    if (reading.globe) {
        return TForm1::tr("%1° Br., %2° L.")
            .arg(DisplayFormat::Number(static_cast<int>(std::lround(reading.globe->latitude))),
                 DisplayFormat::Number(static_cast<int>(std::lround(reading.globe->longitude))));
    }
    return {};
}

}  // namespace

void TForm1::CreateProbes() {
    const auto zoom = [this] { return zoom_ ? zoom_->Factor() : 1.0; };
    frameProbe_ = new FrameProbe(*PaintBox1, zoom);
    comparisonProbe_ = new FrameProbe(*ComparisonView, zoom);
    for (FrameProbe* probe : {frameProbe_, comparisonProbe_}) {
        connect(probe, &FrameProbe::PointerChanged, this, &TForm1::UpdateReadingReadouts);
        connect(probe, &FrameProbe::RulerChanged, this, [this, probe] { RulerChanged(*probe); });
    }
}

void TForm1::UpdateReadingReadouts() {
    // Beyond the object's last column nothing of it is abreast any more.
    AbreastReadout->setText(
        model_->PassedCameraInLab(FrameSurface::kFrame)
            ? tr("keine: im Labor schon vorbei")
            : tr("Spalte %1")
                  .arg(DisplayFormat::Number(static_cast<int>(
                      std::lround(model_->ColumnAbreast(FrameSurface::kFrame).value_or(0.0))))));

    const QString none = QStringLiteral("—");
    std::optional<PointReading> seen;
    if (const auto pointer = frameProbe_->Pointer()) {
        seen = model_->ReadPoint(FrameSurface::kFrame, *pointer);
    } else if (const auto other = comparisonProbe_->Pointer()) {
        seen = model_->ReadPoint(FrameSurface::kComparison, *other);
    }
    const QString surface = seen ? SurfaceText(*seen) : QString();
    if (!surface.isEmpty()) {
        SeenColumnReadout->setText(surface);
    } else {
        SeenColumnReadout->setText(
            seen && seen->seen.columnIndex
                ? DisplayFormat::Number(static_cast<int>(std::lround(*seen->seen.columnIndex)))
                : none);
    }
    // With the Doppler factor of the light arriving there, in the camera
    // view on the object.
    const QString emission =
        seen ? DisplayFormat::Decimal(seen->seen.emissionTime, kEmissionTimeDecimals) : none;
    EmissionTimeReadout->setText(
        seen && seen->dopplerFactor
            ? QStringLiteral("%1 · D %2")
                  .arg(emission, DisplayFormat::Decimal(*seen->dopplerFactor, kDopplerDecimals))
            : emission);

    const auto ruler = rulerProbe_ ? rulerProbe_->CurrentRuler() : std::nullopt;
    const std::optional<RulerReading> reading =
        ruler ? model_->ReadRuler(rulerProbe_ == comparisonProbe_ ? FrameSurface::kComparison
                                                                  : FrameSurface::kFrame,
                                  ruler->from, ruler->to)
              : std::nullopt;
    if (!reading) {
        RulerReadout->setText(none);
        return;
    }
    RulerReadout->setText(
        QStringLiteral("%1 / %2 = %3")
            .arg(DisplayFormat::Decimal(reading->frameLength, kLengthDecimals),
                 reading->restLength ? DisplayFormat::Decimal(*reading->restLength, kLengthDecimals)
                                     : none,
                 reading->ratio ? DisplayFormat::Decimal(*reading->ratio, kRatioDecimals) : none));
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

void TForm1::UpdateFrameCaptions() {
    const bool both = ComparisonScroll->isVisibleTo(this);
    const QStringList views = ViewCaptions();
    FrameCaption->setText(views[model_->Get(Setting::kView)]);
    ComparisonCaption->setText(views[model_->Get(Setting::kComparisonView)]);
    for (QLabel* caption : {FrameCaption, ComparisonCaption}) {
        caption->adjustSize();
        caption->setVisible(both);
    }
}

}  // namespace relcam
