#include "export/RotationWorksheet.h"

#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "export/RotationInstants.h"
#include "export/SheetPage.h"
#include "imaging/ApparentPositionModel.h"
#include "imaging/Geometry.h"
#include "imaging/RenderState.h"
#include "simulation/Controls.h"
#include "solid/SolidRenderer.h"
#include "solid/SolidRestPicture.h"

namespace relcam {

namespace {

using sheet::SheetPage;

constexpr std::array kStudentColumns{0.16, 0.3, 0.3, 0.24};        // shares of kLeftWidth
constexpr std::array kTeacherColumns{0.27, 0.17, 0.2, 0.2, 0.16};  // shares of the body

constexpr int kAngleDecimals = 1;
constexpr int kWidthDecimals = 0;
constexpr int kFactorDecimals = 2;
constexpr double kDegrees = 180.0 / std::numbers::pi;

// The sheet's own texts, after those of every sheet (SheetSkeleton::Text),
// in RotationWorksheetWording::texts's order.
enum Text : std::size_t {
    kSize = SheetSkeleton::kTexts,
    kFrontInPicture,
    kSideInPicture,
    kAngleInPicture,
    kFrontColumn,
    kSideColumn,
    kAngleColumn,
    kCameraExpected,
    kLightTravelExpected,
    kContractionExpected,
    kPerspective,
    kCurved,
    kTextCount
};
static_assert(kTextCount == kRotationWorksheetTexts, "one source for every text of the pages");

// Marked for translation here, translated by InstalledWording: the texts
// every sheet words for itself, from SheetSkeleton::kHeading to
// kMeaningHeading, then the sheet's own.
constexpr std::array<const char*, kRotationWorksheetTexts - SheetSkeleton::kSharedTexts>
    kTextSources = {
        QT_TRANSLATE_NOOP("relcam::RotationWorksheet",
                          "Die scheinbare Drehung eines schnellen Körpers"),
        QT_TRANSLATE_NOOP("relcam::RotationWorksheet", "Körper: %1"),
        QT_TRANSLATE_NOOP("relcam::RotationWorksheet", "Abstand der Kamera: d = %1 Pixel"),
        QT_TRANSLATE_NOOP("relcam::RotationWorksheet", "Bilder: ein Lichtstrahl je Pixel"),
        QT_TRANSLATE_NOOP("relcam::RotationWorksheet",
                          "Bilder: geglättet (jedes Pixel mittelt 16 Lichtstrahlen)"),
        QT_TRANSLATE_NOOP("relcam::RotationWorksheet", "Der Körper in Ruhe, von vorn"),
        QT_TRANSLATE_NOOP(
            "relcam::RotationWorksheet",
            "Miss in Bild 2a in der Zeile der Kamera, die an den Bildrändern markiert "
            "ist, die Breite b_v der Vorderseite und die Breite b_s der sichtbaren "
            "hinteren Seitenfläche. Ein Würfel, der um den Winkel φ gedreht ist, zeigt "
            "von vorn b_v = e·cos φ und b_s = e·sin φ: bestimme φ aus tan φ = b_s / b_v. "
            "Miss ebenso in den anderen Bildern."),
        QT_TRANSLATE_NOOP("relcam::RotationWorksheet",
                          "Vergleiche φ mit arcsin(v/c). Welche Fläche zeigt das Bild nur mit "
                          "Lorentz-Kontraktion? Warum sieht die Kamera eine Fläche, die von ihr "
                          "abgewandt ist?"),
        QT_TRANSLATE_NOOP("relcam::RotationWorksheet",
                          "Der Körper erscheint, bevor er die Kamera erreicht"),
        QT_TRANSLATE_NOOP("relcam::RotationWorksheet",
                          "Der Körper erscheint mittig vor der Kamera"),
        QT_TRANSLATE_NOOP("relcam::RotationWorksheet",
                          "Der Körper erscheint, nachdem er die Kamera passiert hat"),
        QT_TRANSLATE_NOOP("relcam::RotationWorksheet", "Bevor der Körper die Kamera erreicht"),
        QT_TRANSLATE_NOOP("relcam::RotationWorksheet", "Mittig vor der Kamera"),
        QT_TRANSLATE_NOOP("relcam::RotationWorksheet",
                          "Nachdem der Körper die Kamera passiert hat"),
        QT_TRANSLATE_NOOP("relcam::RotationWorksheet",
                          "Bei keiner Verschiebung von %1 bis %2 zeigt das obere Bild den Körper "
                          "so."),
        QT_TRANSLATE_NOOP("relcam::RotationWorksheet",
                          "Gemessen in der Zeile der Kamera der gedruckten Bilder: jede Spalte "
                          "zählt zu der Fläche, die ihr Lichtstrahl trifft; 1 mm auf dem Blatt "
                          "sind %1 Pixel."),
        QT_TRANSLATE_NOOP("relcam::RotationWorksheet", "Was die Messung zeigt"),
        QT_TRANSLATE_NOOP("relcam::RotationWorksheet",
                          "Größe in Ruhe: %1 × %2 × %3 Pixel (Länge × Höhe × Tiefe)"),
        QT_TRANSLATE_NOOP("relcam::RotationWorksheet", "Vorderseite b_v (mm)"),
        QT_TRANSLATE_NOOP("relcam::RotationWorksheet", "hintere Seitenfläche b_s (mm)"),
        QT_TRANSLATE_NOOP("relcam::RotationWorksheet", "Winkel φ"),
        QT_TRANSLATE_NOOP("relcam::RotationWorksheet", "Vorderseite b_v"),
        QT_TRANSLATE_NOOP("relcam::RotationWorksheet", "hintere Seitenfläche b_s"),
        QT_TRANSLATE_NOOP("relcam::RotationWorksheet", "φ aus tan φ = b_s / b_v"),
        QT_TRANSLATE_NOOP("relcam::RotationWorksheet",
                          "Kamerabild, die Kamera im rechten Winkel zur Bahn (Bild 2a): Licht von "
                          "der hinteren Seitenfläche, das zugleich mit dem Licht der Vorderseite "
                          "ankommt, ist früher ausgesandt worden, als der Körper noch weiter "
                          "zurück war. Der Körper erscheint um φ = arcsin β = %1° gedreht: "
                          "Vorderseite e·cos φ = e/γ = %2 Pixel, hintere Seitenfläche e·sin φ = βe "
                          "= %3 Pixel. Gedreht, nicht verkürzt: die Lorentz-Kontraktion sieht die "
                          "Kamera als Drehung."),
        QT_TRANSLATE_NOOP("relcam::RotationWorksheet",
                          "Nur Lichtlaufzeit, ohne Kontraktion, die Kamera im rechten Winkel zur "
                          "Bahn (Bild 2a): Vorderseite e = %2 Pixel, hintere Seitenfläche βe = %3 "
                          "Pixel; das Bild zeigt den Körper gedreht um φ = arctan β = %1° und "
                          "dabei gestreckt."),
        QT_TRANSLATE_NOOP("relcam::RotationWorksheet",
                          "Nur Lorentz-Kontraktion, zu einer Zeit des Labors gemessen (Bild 2a): "
                          "die Vorderseite ist e/γ = %2 Pixel breit, eine hintere Seitenfläche "
                          "zeigt dieses Bild nicht (%3 Pixel; nur die Perspektive zeigt neben der "
                          "Mitte ein wenig von den Seiten), keine Drehung: φ = %1°."),
        QT_TRANSLATE_NOOP("relcam::RotationWorksheet",
                          "Die Bilder sind Projektionen auf die Ebene der Bahn: ein Punkt in der "
                          "Tiefe z vor ihr erscheint d/(d − z)-mal so groß. Die Vorderseite liegt "
                          "%1 Pixel vor der Ebene und erscheint %2-mal so breit, die hintere "
                          "Seitenfläche zwischen %3- und %2-mal; um so viel können die gemessenen "
                          "Breiten von den erwarteten abweichen. Eine fernere Kamera verringert "
                          "das."),
        QT_TRANSLATE_NOOP(
            "relcam::RotationWorksheet",
            "Eine Kugel hat keine ebenen Flächen zum Messen: ihr Umriss bleibt im "
            "Kamerabild rund. Ihre Drehung zeigt das Gradnetz: der rote Meridian, "
            "der in Ruhe zur Kamera zeigt, erscheint in Bewegungsrichtung verschoben: "
            "die Kamera sieht mehr von der Seite, die der Bewegung abgewandt ist."),
};

constexpr std::array<const char*, kBuiltInSolids.size()> kSolidTitles = {
    QT_TRANSLATE_NOOP("relcam::RotationWorksheet", "Würfel"),
    QT_TRANSLATE_NOOP("relcam::RotationWorksheet", "Globus"),
    QT_TRANSLATE_NOOP("relcam::RotationWorksheet", "Pfosten"),
};

// The edges of the solid's boxes: along the motion (the front faces'
// widths at rest) and in depth (the side faces' widths), summed over the
// boxes; zero for a solid of spheres.
struct BoxEdges {
    double along = 0.0;
    double depth = 0.0;
};

BoxEdges EdgesOf(const SolidObject& solid) {
    BoxEdges edges;
    for (const SolidPart& part : solid.Parts()) {
        if (part.shape != SolidShape::kBox) continue;
        edges.along += part.high.i - part.low.i;
        edges.depth += part.high.z - part.low.z;
    }
    return edges;
}

// What a camera at right angles to the motion sees of a box in a view:
// the ray through the foot point runs, in the rest frame, at tan(phi) =
// a beta to the box's front normal (a = gamma, or 1 for light travel;
// none in the contraction view), and a rest-frame width w across it
// covers w / (a cos phi) of the plane of motion: the front face e cos(phi)
// appears e / a wide, the side face e sin(phi) appears beta e wide.
struct Expectation {
    Text text;
    double angle;  // degrees
    double front;
    double side;
};

Expectation Expected(ViewKind view, double beta, const BoxEdges& edges) {
    const double gamma = LorentzFactor(beta);
    switch (view) {
        case ViewKind::kContraction:
            return {kContractionExpected, 0.0, edges.along / gamma, 0.0};
        case ViewKind::kLightTravel:
            return {kLightTravelExpected, std::atan(beta) * kDegrees, edges.along,
                    beta * edges.depth};
        case ViewKind::kCamera:
            break;
    }
    return {kCameraExpected, std::asin(beta) * kDegrees, edges.along / gamma, beta * edges.depth};
}

// tan(phi) = side / front, in degrees; nothing without a front face.
std::optional<double> MeasuredAngle(const FaceWidths& widths) {
    if (widths.front == 0) return std::nullopt;
    return std::atan2(static_cast<double>(widths.trailing), widths.front) * kDegrees;
}

// The rotation worksheet's part of the sheet: the solid traced by its
// renderer, and the widths of its front and trailing faces along the
// camera's row (RotationInstants::Widths) with the angle they give.
class RotationContent final : public SheetSkeleton::Content {
  public:
    RotationContent(const RotationWorksheetSettings& settings,
                    const RotationWorksheetWording& wording)
        : settings_(settings),
          wording_(wording),
          speedRatio_(controls::SpeedRatioForPosition(settings.speedPosition)) {}

    std::array<PassInstant, sheet::kInstants> Choose(double speedRatio) const override {
        return RotationInstants(settings_.solid, speedRatio)
            .Choose(settings_.cameraDistance, settings_.view);
    }

    std::optional<Raster> Draw(std::size_t instant, std::size_t picture,
                               const RenderState& state) override {
        Raster frame(geometry::kFrameWidth, geometry::kFrameHeight);
        if (RenderSolidFrame(frame, settings_.solid, state) != SolidFrameOutcome::kDrawn) {
            return std::nullopt;
        }
        widths_[instant][picture] = RotationInstants::Widths(settings_.solid, state);
        return frame;
    }

    const Raster& Rest() override {
        rest_ = SolidRestPicture(settings_.solid);
        return rest_;
    }

    std::vector<QString> MoreSettings(const SheetPage& page) const override {
        const RestPoint low = settings_.solid.Low();
        const RestPoint high = settings_.solid.High();
        return {Words(kSize).arg(page.Number(high.i - low.i, kWidthDecimals),
                                 page.Number(high.y - low.y, kWidthDecimals),
                                 page.Number(high.z - low.z, kWidthDecimals))};
    }

    SheetSkeleton::Table StudentsTable() const override {
        return {{kStudentColumns.begin(), kStudentColumns.end()},
                {Words(kFrontInPicture), Words(kSideInPicture), Words(kAngleInPicture)},
                {}};
    }

    SheetSkeleton::Table TeachersTable(const SheetPage&) const override {
        return {{kTeacherColumns.begin(), kTeacherColumns.end()},
                {Words(kFrontColumn), Words(kSideColumn), Words(kAngleColumn)},
                {}};
    }

    std::vector<QString> Measured(const SheetPage& page, const SheetSkeleton::Printed& printed,
                                  std::size_t instant, std::size_t picture) const override {
        const QString none = QStringLiteral("—");
        if (!printed.instant.Shown()) {
            return {none, none, none};
        }
        const FaceWidths& widths = widths_[instant][picture];
        const std::optional<double> angle = MeasuredAngle(widths);
        return {Width(page, widths.front), Width(page, widths.trailing),
                angle ? page.Number(*angle, kAngleDecimals) + QStringLiteral("°") : none};
    }

    std::vector<QString> Meanings(const SheetPage& page) const override {
        const BoxEdges edges = EdgesOf(settings_.solid);
        if (edges.along <= 0.0) {
            return {Words(kCurved)};
        }
        const Expectation expected = Expected(settings_.view, speedRatio_, edges);
        // A point at depth z in front of the plane appears d/(d - z) times
        // its size there.
        const double d = settings_.cameraDistance;
        const double front = settings_.solid.FrontDepth();
        const double back = settings_.solid.Low().z;
        return {Words(expected.text)
                    .arg(page.Number(expected.angle, kAngleDecimals),
                         page.Number(expected.front, kWidthDecimals),
                         page.Number(expected.side, kWidthDecimals)),
                Words(kPerspective)
                    .arg(page.Number(front, kWidthDecimals),
                         page.Number(d / (d - front), kFactorDecimals),
                         page.Number(d / (d - back), kFactorDecimals))};
    }

  private:
    const QString& Words(std::size_t text) const { return wording_.texts[text]; }

    QString Width(const SheetPage& page, int pixels) const {
        return SheetSkeleton::OnSheet(page, Words(SheetSkeleton::kLength), pixels);
    }

    const RotationWorksheetSettings& settings_;
    const RotationWorksheetWording& wording_;
    double speedRatio_;
    std::array<std::array<FaceWidths, sheet::kPicturesPerInstant>, sheet::kInstants> widths_;
    Raster rest_;
};

}  // namespace

QString RotationWorksheet::SolidTitle(BuiltInSolid solid) {
    return tr(kSolidTitles[static_cast<std::size_t>(solid)]);
}

RotationWorksheetWording RotationWorksheet::InstalledWording() {
    RotationWorksheetWording wording;
    SheetSkeleton::Install(wording.texts, wording.numbers, kTextSources,
                           [](const char* source) { return tr(source); });
    return wording;
}

ExportOutcome RotationWorksheet::Write(const RotationWorksheetSettings& settings,
                                       const std::filesystem::path& target) {
    const std::atomic<bool> never{false};
    return Write(settings, InstalledWording(), target, never);
}

ExportOutcome RotationWorksheet::Write(const RotationWorksheetSettings& settings,
                                       const RotationWorksheetWording& wording,
                                       const std::filesystem::path& target,
                                       const std::atomic<bool>& cancel) {
    if (settings.cameraDistance < MinimumCameraDistance(settings.solid)) {
        return {WriteFailure::Of(WriteFailure::Kind::kInvalidSettings)};
    }
    RotationContent content(settings, wording);
    return SheetSkeleton::Write({settings.objectTitle, settings.speedPosition,
                                 settings.cameraDistance, settings.view, settings.sampling},
                                wording.texts, wording.numbers, content, target, cancel);
}

}  // namespace relcam
