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
#include "ui/ScaledFrameView.h"
#include "ui/Unit1.h"

namespace relcam {

namespace {

constexpr int kEmissionTimeDecimals = 1;
constexpr int kDopplerDecimals = 2;
constexpr int kLengthDecimals = 1;
constexpr int kRatioDecimals = 2;
constexpr int kAngleDecimals = 1;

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
    // Presentation mode's frames: the same rulers and readings, each
    // frame's ruler shown in both of its views.
    for (std::size_t index = 0; index < presentationProbes_.size(); ++index) {
        ScaledFrameView* const view =
            index == 0 ? presentation_->FrameView() : presentation_->ComparisonView();
        presentationProbes_[index] = new FrameProbe(
            *view, [view] { return view->Scale(); }, [view] { return view->Origin(); });
        view->SetProbe(presentationProbes_[index]);
    }
    for (FrameProbe* probe :
         {frameProbe_, comparisonProbe_, presentationProbes_[0], presentationProbes_[1]}) {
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
    for (const FrameProbe* probe :
         {frameProbe_, comparisonProbe_, presentationProbes_[0], presentationProbes_[1]}) {
        if (const auto pointer = probe->Pointer(); pointer && !seen) {
            seen = model_->ReadPoint(SurfaceOf(*probe), *pointer);
        }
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
        ruler ? model_->ReadRuler(SurfaceOf(*rulerProbe_), ruler->from, ruler->to) : std::nullopt;
    if (!reading) {
        RulerReadout->setText(none);
    } else if (reading->angleDegrees) {
        // The sky view: the angle between the ends' directions and the rest
        // length between the points they see.
        RulerReadout->setText(
            tr("%1° / %2")
                .arg(DisplayFormat::Decimal(*reading->angleDegrees, kAngleDecimals),
                     reading->restLength
                         ? DisplayFormat::Decimal(*reading->restLength, kLengthDecimals)
                         : none));
    } else {
        RulerReadout->setText(
            QStringLiteral("%1 / %2 = %3")
                .arg(DisplayFormat::Decimal(reading->frameLength, kLengthDecimals),
                     reading->restLength
                         ? DisplayFormat::Decimal(*reading->restLength, kLengthDecimals)
                         : none,
                     reading->ratio ? DisplayFormat::Decimal(*reading->ratio, kRatioDecimals)
                                    : none));
    }
    presentation_->ShowReadings({AbreastReadout->text(), SeenColumnReadout->text(),
                                 EmissionTimeReadout->text(), RulerReadout->text()});
}

FrameSurface TForm1::SurfaceOf(const FrameProbe& probe) const {
    return &probe == comparisonProbe_ || &probe == presentationProbes_[1]
               ? FrameSurface::kComparison
               : FrameSurface::kFrame;
}

void TForm1::RulerChanged(FrameProbe& changed) {
    // The same frame's other view shows the ruler too; the other frame's
    // views lose theirs.
    const bool comparison = SurfaceOf(changed) == FrameSurface::kComparison;
    FrameProbe& windowView = comparison ? *comparisonProbe_ : *frameProbe_;
    FrameProbe& presentationView = *presentationProbes_[comparison ? 1 : 0];
    (&changed == &windowView ? presentationView : windowView).ShowRuler(changed.CurrentRuler());
    if (changed.CurrentRuler()) {
        rulerProbe_ = &changed;
        for (FrameProbe* other : {comparison ? frameProbe_ : comparisonProbe_,
                                  presentationProbes_[comparison ? 0 : 1]}) {
            other->ClearRuler();
        }
    } else if (rulerProbe_ && SurfaceOf(*rulerProbe_) == SurfaceOf(changed)) {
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
