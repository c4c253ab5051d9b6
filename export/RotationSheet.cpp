/*
 * Turns a solid's traced pictures into the cells and explanations of the rotation worksheet.
 * RotationSheet::Draw checks the camera's distance, puts the solid's own task into a copy of the
 * wording and hands a RotationContent to SheetSkeleton::Draw, which works through the Content
 * interface. RotationContent::Draw stores what it reads off each picture in readings_ and anyCut_;
 * Measured and Meanings only read these, so they give real values only after the pictures are
 * drawn. LimitOf supplies the far-camera values that the explanations quote beside the readings.
 * Texts are found by their position in one array, which ties the Text enum to the order of
 * kTextSources.
 */
#include "export/RotationSheet.h"

#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "export/RotationInstants.h"
#include "export/SheetPage.h"
#include "export/SheetWords.h"
#include "imaging/ApparentPositionModel.h"
#include "imaging/Geometry.h"
#include "imaging/RenderState.h"
#include "simulation/Controls.h"
#include "solid/SolidRenderer.h"
#include "solid/SolidRestPicture.h"

namespace relcam {

namespace {

using sheet::SheetPage;
using sheet::SheetWords;

// The texts are marked for the window's translations (lupdate reads this
// file); the program translates them where it takes a sheet's wording.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

// The shares add up to 1, so widening one column means narrowing another. There is one share more
// than StudentsTable has headings.
constexpr std::array kStudentColumns{0.16, 0.3, 0.3, 0.24};               // shares of kLeftWidth
// These add up to 1 as well. There are two shares more than TeachersTable has headings and
// Measured has cells, both of which number four.
constexpr std::array kTeacherColumns{0.21, 0.13, 0.16, 0.16, 0.1, 0.24};  // shares of the body

constexpr int kAngleDecimals = 1;
constexpr int kWidthDecimals = 0;
constexpr int kOffsetDecimals = 1;
constexpr int kFactorDecimals = 2;
constexpr int kMillimetreDecimals = 1;  // as the sheet prints every length
// Factor from radians to degrees; Meanings divides by it to get back to radians for std::tan.
constexpr double kDegrees = 180.0 / std::numbers::pi;

// The sheet's own texts, after those of every sheet (SheetSkeleton::Text),
// in RotationWorksheetWording::texts's order.
enum Text : std::size_t {
    // Counting goes on where the shared texts stop, so one index type reaches both the shared
    // texts and these in the same array.
    kSize = SheetSkeleton::kTexts,
    kFrontInPicture,
    kSideInPicture,
    kAngleInPicture,
    kFrontColumn,
    kSideColumn,
    kAngleColumn,
    kExactColumn,
    kCutWidth,
    kExactFaces,
    kCameraLimit,
    kLightTravelLimit,
    kContractionLimit,
    kPostsSums,
    kPostsTask,
    kGlobeTask,
    kGlobeQuestions,
    kOutlineInPicture,
    kMeridianInPicture,
    kGlobeAngleInPicture,
    kOutlineColumn,
    kMeridianColumn,
    kGlobeAngleColumn,
    kExactGlobe,
    kGlobeCameraLimit,
    kGlobeLightTravelLimit,
    kGlobeContractionLimit,
    kDifference,
    kCutMeaning,
    kOutsideFrame,
    kTextCount
};
// Catches an enumerator added without raising the count in the header. It cannot see a wrong
// order, and a source left out of kTextSources still compiles: the array's last entry is then a
// null pointer. New texts therefore need the same place in both lists.
static_assert(kTextCount == kRotationWorksheetTexts, "one source for every text of the pages");

// The texts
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
            "von fern b_v = e·cos φ und b_s = e·sin φ: bestimme φ aus tan φ = b_s / b_v. "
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
        QT_TRANSLATE_NOOP("relcam::RotationWorksheet", "exakt erwartet"),
        QT_TRANSLATE_NOOP("relcam::RotationWorksheet", "mindestens %1 Pixel = %2 mm"),
        QT_TRANSLATE_NOOP("relcam::RotationWorksheet", "b_v = %1, b_s = %2 Pixel, φ = %3"),
        QT_TRANSLATE_NOOP(
            "relcam::RotationWorksheet",
            "Grenzfall eines Körpers, der klein gegen den Abstand der Kamera ist und mittig "
            "vor ihr erscheint, im Kamerabild: die Lorentz-Kontraktion verkürzt die "
            "Vorderseite auf e/γ = %1 Pixel; die Lichtlaufzeit deckt die hintere "
            "Seitenfläche auf, βe = %2 Pixel: ihr Licht, das zugleich mit dem der Vorderseite "
            "ankommt, ist früher ausgesandt worden, als der Körper noch weiter zurück war. "
            "Verkürzte Vorderseite und aufgedeckte Seitenfläche zusammen sehen aus wie der "
            "ruhende Körper, um φ = arcsin β = %3° gedreht."),
        QT_TRANSLATE_NOOP(
            "relcam::RotationWorksheet",
            "Grenzfall eines Körpers, der klein gegen den Abstand der Kamera ist und mittig "
            "vor ihr erscheint, nur mit Lichtlaufzeit, ohne Kontraktion: Vorderseite e = %1 "
            "Pixel, hintere Seitenfläche βe = %2 Pixel; das sieht aus wie der Körper um "
            "φ = arctan β = %3° gedreht und dabei in Bewegungsrichtung um √(1 + β²) = %4 "
            "gestreckt."),
        QT_TRANSLATE_NOOP(
            "relcam::RotationWorksheet",
            "Grenzfall eines Körpers, der klein gegen den Abstand der Kamera ist und mittig "
            "vor ihr erscheint, nur mit Lorentz-Kontraktion (die Form im Labor zu einer "
            "Zeit): die Vorderseite ist e/γ = %1 Pixel breit, eine Seitenfläche ist nicht zu "
            "sehen (%2 Pixel), φ = %3°: verkürzt, nicht gedreht. Neben der Mitte zeigt die "
            "gewöhnliche Perspektive auch die der Kamera zugewandte Seitenfläche."),
        QT_TRANSLATE_NOOP(
            "relcam::RotationWorksheet",
            "Alle Breiten sind Summen über die %1 Pfosten (je e = %2 Pixel breit und tief), "
            "die Werte des Grenzfalls also %1-mal die eines Pfostens. Das gilt, solange kein "
            "Pfosten die hintere Seitenfläche seines Nachbarn verdeckt, im Grenzfall solange "
            "die Tiefe mal tan φ kleiner ist als die Lücke: hier %3 gegen %4 Pixel."),
        QT_TRANSLATE_NOOP(
            "relcam::RotationWorksheet",
            "Miss in Bild 2a in der Zeile der Kamera, die an den Bildrändern markiert ist, die "
            "Breiten der Vorderseiten aller Pfosten und zähle sie zusammen (b_v), ebenso die "
            "Breiten der sichtbaren hinteren Seitenflächen (b_s). Ein Pfosten, der um den "
            "Winkel φ gedreht ist, zeigt von fern e·cos φ und e·sin φ, alle zusammen ebenso "
            "im Verhältnis: bestimme φ aus tan φ = b_s / b_v. Miss ebenso in den anderen "
            "Bildern."),
        QT_TRANSLATE_NOOP(
            "relcam::RotationWorksheet",
            "Miss in Bild 2a in der Zeile der Kamera, die an den Bildrändern markiert ist, die "
            "Breite b des Umrisses der Kugel und den Abstand s des roten Meridians von der "
            "Mitte des Umrisses (in Bewegungsrichtung positiv). Eine Kugel, die um den Winkel "
            "ψ gedreht ist, zeigt von fern ihren Meridian s = (b/2)·sin ψ neben der Mitte: "
            "bestimme ψ aus sin ψ = 2s / b. Miss ebenso in den anderen Bildern."),
        QT_TRANSLATE_NOOP("relcam::RotationWorksheet",
                          "Vergleiche ψ mit arcsin(v/c). Wo erscheint der rote Meridian nur mit "
                          "Lorentz-Kontraktion? Warum sieht die Kamera Teile der Kugel, die in "
                          "Ruhe von ihr abgewandt sind?"),
        QT_TRANSLATE_NOOP("relcam::RotationWorksheet", "Umriss b (mm)"),
        QT_TRANSLATE_NOOP("relcam::RotationWorksheet", "Meridian s (mm)"),
        QT_TRANSLATE_NOOP("relcam::RotationWorksheet", "Winkel ψ"),
        QT_TRANSLATE_NOOP("relcam::RotationWorksheet", "Umriss b"),
        QT_TRANSLATE_NOOP("relcam::RotationWorksheet", "Meridian s"),
        QT_TRANSLATE_NOOP("relcam::RotationWorksheet", "ψ aus sin ψ = 2s / b"),
        QT_TRANSLATE_NOOP("relcam::RotationWorksheet", "b = %1, s = %2 Pixel, ψ = %3"),
        QT_TRANSLATE_NOOP(
            "relcam::RotationWorksheet",
            "Grenzfall einer Kugel, die klein gegen den Abstand der Kamera ist und mittig vor "
            "ihr erscheint, im Kamerabild: der Umriss ist b = 2r = %1 Pixel breit, der rote "
            "Meridian, der in Ruhe zur Kamera zeigt, erscheint s = βr = %2 Pixel neben der "
            "Mitte, in Bewegungsrichtung: die Kugel sieht aus wie um ψ = arcsin β = %3° "
            "gedreht. Die Lichtlaufzeit deckt die Seite auf, die der Bewegung abgewandt ist; "
            "mit der Kontraktion zusammen bleibt der Umriss dabei 2r breit."),
        QT_TRANSLATE_NOOP(
            "relcam::RotationWorksheet",
            "Grenzfall einer Kugel, die klein gegen den Abstand der Kamera ist und mittig vor "
            "ihr erscheint, nur mit Lichtlaufzeit, ohne Kontraktion: der Umriss ist "
            "b = 2r·√(1 + β²) = %1 Pixel breit, der rote Meridian erscheint s = βr = %2 Pixel "
            "neben der Mitte: gedreht um ψ = arctan β = %3° und gestreckt."),
        QT_TRANSLATE_NOOP(
            "relcam::RotationWorksheet",
            "Grenzfall einer Kugel, die klein gegen den Abstand der Kamera ist und mittig vor "
            "ihr erscheint, nur mit Lorentz-Kontraktion: der Umriss ist b = 2r/γ = %1 Pixel "
            "breit, der rote Meridian liegt in der Mitte (s = %2 Pixel), ψ = %3°: verkürzt, "
            "nicht gedreht."),
        QT_TRANSLATE_NOOP(
            "relcam::RotationWorksheet",
            "Die exakten Werte der letzten Spalte kommen aus demselben Strahlenmodell wie die "
            "Bilder, für den Abstand und den Zeitpunkt jedes Bildes. Sie weichen vom Grenzfall "
            "ab, so weit der Körper nicht klein gegen seinen Abstand ist: in Bild %1 füllt er "
            "%2° des Blickfelds, und die Strahlen zu seinen Kanten laufen unter verschiedenen "
            "Winkeln (gewöhnliche Perspektive); in den Bildern 1 und 3 sieht die Kamera ihn "
            "zudem schräg. Je ferner die Kamera, desto näher kommen die Werte dem Grenzfall. "
            "Eine Messung in ganzen Pixeln kann an jeder Fläche um ein Pixel von der exakten "
            "Breite abweichen."),
        QT_TRANSLATE_NOOP("relcam::RotationWorksheet",
                          "„mindestens“: die Fläche reicht über den Bildrand hinaus; dieses Bild "
                          "zeigt nicht ihre ganze Breite, ein Winkel daraus hätte keine "
                          "Bedeutung. Die letzte Spalte gibt die ganze Breite."),
        QT_TRANSLATE_NOOP("relcam::RotationWorksheet", "außerhalb des Bildes"),
};

// SolidTitleSource indexes this by the value of BuiltInSolid, so the titles must keep that enum's
// order.
constexpr std::array<const char*, kBuiltInSolids.size()> kSolidTitles = {
    QT_TRANSLATE_NOOP("relcam::RotationWorksheet", "Würfel"),
    QT_TRANSLATE_NOOP("relcam::RotationWorksheet", "Globus"),
    QT_TRANSLATE_NOOP("relcam::RotationWorksheet", "Pfosten"),
};

// What a solid offers to measure: a globe (its first part a sphere) its
// outline and meridian; boxes their front and trailing faces, summed over
// the boxes where there are several.
enum class Measure { kFaces, kSummedFaces, kGlobe };

// Only the first part's shape and the number of parts decide, so a sphere in front makes the solid
// a globe whatever follows it. The solid must have at least one part.
Measure MeasureOf(const SolidObject& solid) {
    const auto parts = solid.Parts();
    if (parts.front().shape == SolidShape::kSphere) return Measure::kGlobe;
    return parts.size() > 1 ? Measure::kSummedFaces : Measure::kFaces;
}

// The edges of the solid's boxes: along the motion (the front faces'
// widths at rest) and in depth (the side faces' widths), summed over the
// boxes; for a globe its diameter.
struct Edges {
    double along = 0.0;
    double depth = 0.0;
};

// Five posts, each 20 wide and 20 deep, give 100 along and 100 in depth. The limits scale with
// these sums, so they can be set against widths that are summed over the posts too.
Edges EdgesOf(const SolidObject& solid) {
    Edges edges;
    for (const SolidPart& part : solid.Parts()) {
        edges.along += part.high.i - part.low.i;
        edges.depth += part.high.z - part.low.z;
    }
    return edges;
}

// The far-camera limit: a solid small against its distance, its image
// centred on the camera's foot point. The rays to it run at right angles
// to the motion in the lab; in the rest frame at tan(phi) = a beta to the
// front normal (a = gamma, or 1 for light travel; no delay in the
// contraction view), and the frame shows the rest-frame view along them
// scaled by 1/(a cos phi) across them: a lab point appears at
// X = i/a - beta z (+ const). So a box's front face e appears e/a, its
// trailing face beta e; a sphere of radius r spans 2r sqrt(1/a^2 + beta^2)
// with its front meridian beta r from the middle, toward the motion.
struct Limit {
    // Picks the sentence that Meanings fills. first, second and angle go into its places %1, %2
    // and %3 in that order, which the texts of all views and both kinds of solid share.
    Text text;
    double angle;    // degrees
    double first;    // front face, or the globe's outline
    double second;   // trailing face, or the meridian's offset
    double stretch;  // sqrt(1 + beta^2), light travel only
};

// Example for the camera view with beta = 0.6 and a box of edge 100: gamma is 1.25, so the front
// is 80 and the trailing face 60 wide, and arcsin 0.6 = 36.9 degrees is also the angle whose
// tangent is 60 / 80. A globe of diameter 100 keeps its outline of 100 and shows the meridian 30
// from the middle, where 2 * 30 / 100 gives the same angle. beta must stay below 1 for gamma to be
// finite.
Limit LimitOf(ViewKind view, double beta, const Edges& edges, bool globe) {
    const double gamma = LorentzFactor(beta);
    // Half the summed length is a radius only for a globe; the box branches do not use it.
    const double radius = edges.along / 2;
    const double stretch = std::sqrt(1 + beta * beta);
    switch (view) {
        // No delay, so no side is uncovered: at beta = 0.6 an edge of 100 shrinks to 80, while the
        // second width and the angle stay 0.
        case ViewKind::kContraction:
            return globe ? Limit{kGlobeContractionLimit, 0.0, 2 * radius / gamma, 0.0, 1.0}
                         : Limit{kContractionLimit, 0.0, edges.along / gamma, 0.0, 1.0};
        // Without contraction a front of 100 stays 100 and the trailing face shows 60 at beta =
        // 0.6, which gives arctan 0.6 = 31.0 degrees. The stretch is the square root of 1.36,
        // about 1.17; a globe's outline of 100 grows to about 117 by it.
        case ViewKind::kLightTravel:
            return globe ? Limit{kGlobeLightTravelLimit, std::atan(beta) * kDegrees,
                                 2 * radius * stretch, beta * radius, stretch}
                         : Limit{kLightTravelLimit, std::atan(beta) * kDegrees, edges.along,
                                 beta * edges.depth, stretch};
        case ViewKind::kCamera:
            break;
    }
    return globe ? Limit{kGlobeCameraLimit, std::asin(beta) * kDegrees, 2 * radius, beta * radius,
                         1.0}
                 : Limit{kCameraLimit, std::asin(beta) * kDegrees, edges.along / gamma,
                         beta * edges.depth, 1.0};
}

// tan(phi) = side / front, in degrees; nothing without a front face.
std::optional<double> FaceAngle(double front, double side) {
    // std::atan2 would return 0 for two zero widths and 90 degrees for a side without a front, and
    // both would look like measured angles. A front of 80 with a side of 60 gives 36.9 degrees.
    if (front <= 0.0) return std::nullopt;
    return std::atan2(side, front) * kDegrees;
}

// sin(psi) = 2s / b, in degrees; nothing without a meridian or an outline.
std::optional<double> GlobeAngle(const GlobeReading& reading) {
    if (!reading.meridianOffset || reading.outline.columns <= 0.0) return std::nullopt;
    const double sine = 2 * *reading.meridianOffset / reading.outline.columns;
    // std::asin is NaN beyond 1 in size, so such a ratio counts as no angle.
    if (std::abs(sine) > 1.0) return std::nullopt;
    return std::asin(sine) * kDegrees;
}

// What the teacher's table gives for one picture: as measured in its
// pixel columns, and exactly.
struct Reading {
    // Draw fills either the two face members or the two globe members, depending on the solid's
    // measure; the other pair keeps its zeros and must not be read.
    FaceWidths faces;
    ExactFaceWidths exactFaces;
    GlobeReading globe;
    GlobeReading exactGlobe;
    // Stays 0 for a picture that was not drawn, which is how Shown tells it from the others.
    double viewAngle = 0.0;  // degrees the solid's image fills on the camera's row
};

// The angle between the camera's rays to the ends of what the row shows,
// in degrees: the rays through plane points X = 1150 - x at distance d.
double ViewAngle(const std::vector<RowSegment>& segments, int distance) {
    // The segments run toward growing columns and so toward falling X: the last one's end has the
    // smallest X and the first one's start the largest. Columns 1050..1250 at distance 1000 give X
    // from -100 to 100 and 2 * arctan 0.1 = 11.4 degrees. Gaps between posts and columns outside
    // the frame are included.
    if (segments.empty()) return 0.0;
    const double near = geometry::kCameraColumn - segments.back().to;
    const double far = geometry::kCameraColumn - segments.front().from;
    return (std::atan2(far, distance) - std::atan2(near, distance)) * kDegrees;
}

// The rotation worksheet's part of the sheet: the solid traced by its
// renderer, and what can be measured on it along the camera's row, as the
// printed pixels show it and exactly.
class RotationContent final : public SheetSkeleton::Content {
  public:
    RotationContent(const RotationWorksheetSettings& settings,
                    const RotationWorksheetWording& wording)
        : settings_(settings),
          wording_(wording),
          measure_(MeasureOf(settings.solid)),
          speedRatio_(controls::SpeedRatioForPosition(settings.speedPosition)) {}

    std::array<PassInstant, sheet::kInstants> Choose(double speedRatio) const override {
        // The settings' view is the upper picture, and it decides whether a phase is shown; the
        // partner view only helps to choose among shifts.
        return RotationInstants(settings_.solid, speedRatio)
            .Choose(settings_.cameraDistance, settings_.view);
    }

    // Draws one picture and stores its reading under the same two indices. Both use the same
    // RenderState, so the numbers in the tables belong to the picture beside them.
    std::optional<Raster> Draw(std::size_t instant, std::size_t picture,
                               const RenderState& state) override {
        Raster frame(geometry::kFrameWidth, geometry::kFrameHeight);
        // Returns before a reading is stored, so a frame that was not drawn leaves its entry at
        // zero and anyCut_ as it was.
        if (RenderSolidFrame(frame, settings_.solid, state) != SolidFrameOutcome::kDrawn) {
            return std::nullopt;
        }
        Reading& reading = readings_[instant][picture];
        // Taken from the continuous stretches and not from the pixels, so the angle is that of the
        // whole solid even where the frame cuts it.
        reading.viewAngle =
            ViewAngle(RotationInstants::Segments(settings_.solid, state), state.cameraDistance);
        // Each branch reads the picture twice: once in whole pixel columns, as a ruler on the
        // printed sheet would, and once exactly for the last column of the teacher's table.
        if (measure_ == Measure::kGlobe) {
            reading.globe = RotationInstants::MeasuredGlobe(settings_.solid, state);
            reading.exactGlobe = RotationInstants::ExactGlobe(settings_.solid, state);
        } else {
            reading.faces = RotationInstants::Widths(settings_.solid, state);
            reading.exactFaces = RotationInstants::ExactWidths(settings_.solid, state);
        }
        // Collects over all pictures and is not reset, so one cut picture is enough for Meanings
        // to add its sentence.
        anyCut_ = anyCut_ || Cut(reading);
        return frame;
    }

    const Raster& Rest() override {
        // Kept in a member because the method returns a reference, which a local picture would not
        // outlive. A further call overwrites the picture behind that reference.
        rest_ = SolidRestPicture(settings_.solid);
        return rest_;
    }

    std::vector<std::string> MoreSettings(const SheetPage& page) const override {
        const RestPoint low = settings_.solid.Low();
        const RestPoint high = settings_.solid.High();
        // The order is that of the text's places: length along i, height along y, depth along z.
        // The extent is the whole solid's, so for posts it includes the gaps, unlike the sums in
        // EdgesOf.
        return {SheetWords::Arg(Words(kSize), {page.Number(high.i - low.i, kWidthDecimals),
                                               page.Number(high.y - low.y, kWidthDecimals),
                                               page.Number(high.z - low.z, kWidthDecimals)})};
    }

    // Posts share the die's headings, since b_v and b_s are the same quantities summed over the
    // posts; only a globe needs headings of its own.
    SheetSkeleton::Table StudentsTable() const override {
        const bool globe = measure_ == Measure::kGlobe;
        return {{kStudentColumns.begin(), kStudentColumns.end()},
                {Words(globe ? kOutlineInPicture : kFrontInPicture),
                 Words(globe ? kMeridianInPicture : kSideInPicture),
                 Words(globe ? kGlobeAngleInPicture : kAngleInPicture)},
                {}};
    }

    // The order of the headings is a contract with Measured, which returns its four cells in the
    // same order: first width, second width or offset, angle, exact values.
    SheetSkeleton::Table TeachersTable(const SheetPage&) const override {
        const bool globe = measure_ == Measure::kGlobe;
        return {{kTeacherColumns.begin(), kTeacherColumns.end()},
                {Words(globe ? kOutlineColumn : kFrontColumn),
                 Words(globe ? kMeridianColumn : kSideColumn),
                 Words(globe ? kGlobeAngleColumn : kAngleColumn), Words(kExactColumn)},
                {}};
    }

    std::vector<std::string> Measured(const SheetPage& page, const SheetSkeleton::Printed& printed,
                                      std::size_t instant, std::size_t picture) const override {
        const std::string none = "—";
        // An instant without a picture has a reading of zeros, which would print as measured
        // widths of 0. Dashes fill its cells before the reading is looked at.
        if (!printed.instant.Shown()) {
            return {none, none, none, none};
        }
        const Reading& reading = readings_[instant][picture];
        // The one place where a missing angle becomes a dash, for both kinds of solid.
        const auto angle = [&](std::optional<double> degrees) {
            return degrees ? Angle(page, *degrees) : none;
        };
        if (measure_ == Measure::kGlobe) {
            const GlobeReading& measured = reading.globe;
            const GlobeReading& exact = reading.exactGlobe;
            // Gives the offset in pixels alone, for the exact cell; the measured cell uses Offset,
            // which adds the millimetres.
            const auto offset = [&](const GlobeReading& globe) {
                return globe.meridianOffset ? page.Number(*globe.meridianOffset, kOffsetDecimals)
                                            : none;
            };
            const std::string exactCell =
                SheetWords::Arg(Words(kExactGlobe),
                                {page.Number(exact.outline.columns, kWidthDecimals), offset(exact),
                                 angle(exact.outline.cut ? std::nullopt : GlobeAngle(exact))});
            // MeasuredGlobe sets columns from a whole number of pixels, so the cast loses nothing.
            // No angle is formed from a cut outline, because both its width and its middle would
            // be those of the visible rest.
            return {Width(page, static_cast<int>(measured.outline.columns), measured.outline.cut),
                    measured.meridianOffset ? Offset(page, *measured.meridianOffset) : none,
                    angle(measured.outline.cut ? std::nullopt : GlobeAngle(measured)), exactCell};
        }
        const FaceWidths& measured = reading.faces;
        const ExactFaceWidths& exact = reading.exactFaces;
        // Taken from the exact faces because pixel counts cannot tell a face that ends at the
        // frame's edge from one that goes on beyond it.
        const bool cut = exact.front.cut || exact.trailing.cut;
        // Given even when the frame cuts a face, because the exact widths also count the columns
        // outside it.
        const std::optional<double> exactAngle =
            FaceAngle(exact.front.columns, exact.trailing.columns);
        // The measured angle is withheld as soon as one face is cut. With a front of 80 and only
        // 30 of a trailing face of 60 in the frame, the widths would give 20.6 degrees instead of
        // 36.9.
        return {Width(page, measured.front, exact.front.cut),
                Width(page, measured.trailing, exact.trailing.cut),
                angle(cut ? std::nullopt : FaceAngle(measured.front, measured.trailing)),
                SheetWords::Arg(
                    Words(kExactFaces),
                    {page.Number(exact.front.columns, kWidthDecimals),
                     page.Number(exact.trailing.columns, kWidthDecimals), angle(exactAngle)})};
    }

    // Puts the paragraphs together in a fixed order: the limit for the view, the note on sums for
    // posts, the difference from the limit, and the meaning of a cut width. The last three appear
    // only where they apply.
    std::vector<std::string> Meanings(const SheetPage& page) const override {
        const bool globe = measure_ == Measure::kGlobe;
        const Edges edges = EdgesOf(settings_.solid);
        const Limit limit = LimitOf(settings_.view, speedRatio_, edges, globe);
        std::string limitText =
            SheetWords::Arg(Words(limit.text), {page.Number(limit.first, kWidthDecimals),
                                                page.Number(limit.second, kWidthDecimals),
                                                page.Number(limit.angle, kAngleDecimals)});
        // The stretch is passed on its own because only this text has a fourth place. The globe's
        // text for the same view contains the stretch in its outline's width instead.
        if (limit.text == kLightTravelLimit) {
            limitText = SheetWords::Arg(limitText, {page.Number(limit.stretch, kFactorDecimals)});
        }
        std::vector<std::string> meanings{limitText};
        // This measure implies at least two parts, so parts[1] exists.
        if (measure_ == Measure::kSummedFaces) {
            const auto parts = settings_.solid.Parts();
            const SolidPart& first = parts[0];
            const double depth = first.high.z - first.low.z;
            // The first post and the gap after it stand for all, which presumes equal posts,
            // evenly spaced and listed in the order of growing i.
            const double gap = parts[1].low.i - first.high.i;
            // The third and fourth values are compared in the text: a post 20 deep at tan(phi) =
            // 0.75 covers 15 pixels behind it, so a gap wider than that leaves the neighbour's
            // trailing face visible. In the contraction view the angle is 0 and so is the covered
            // width.
            meanings.push_back(SheetWords::Arg(
                Words(kPostsSums),
                {page.Number(static_cast<int>(parts.size())),
                 page.Number(first.high.i - first.low.i, kWidthDecimals),
                 page.Number(depth * std::tan(limit.angle / kDegrees), kWidthDecimals),
                 page.Number(gap, kWidthDecimals)}));
        }
        const std::optional<Picked> shown = Shown();
        // With no picture shown there is no angle to quote, and the paragraph is left out.
        if (shown) {
            meanings.push_back(SheetWords::Arg(Words(kDifference),
                                               {page.PictureName(shown->instant, 0),
                                                page.Number(shown->viewAngle, kWholeDegrees)}));
        }
        if (anyCut_) meanings.push_back(Words(kCutMeaning));
        return meanings;
    }

    // The solid's own task and questions in place of the die's.
    static void Reword(RotationWorksheetWording& wording, const SolidObject& solid) {
        // The wording arrives with the die's task and questions in the shared places, so a single
        // box needs no change. The replacements are copied over those places because the sheet
        // takes the texts from there; the sources at kPostsTask, kGlobeTask and kGlobeQuestions
        // stay where they are.
        switch (MeasureOf(solid)) {
            case Measure::kFaces:
                return;
            case Measure::kSummedFaces:
                // Posts get their own task, which asks for sums, but keep the die's questions, as
                // these speak of faces in general.
                wording.texts[SheetSkeleton::kTask] = wording.texts[kPostsTask];
                return;
            case Measure::kGlobe:
                break;
        }
        wording.texts[SheetSkeleton::kTask] = wording.texts[kGlobeTask];
        wording.texts[SheetSkeleton::kQuestions] = wording.texts[kGlobeQuestions];
    }

  private:
    static constexpr int kWholeDegrees = 0;

    struct Picked {
        int instant;
        double viewAngle;
    };

    // The upper picture the difference is shown on: the one abreast of the
    // camera, else the first shown.
    std::optional<Picked> Shown() const {
        // The place of the abreast phase in kPassPhases, which is also the order of readings_.
        // Reordering the phases would need a change here.
        constexpr std::size_t kAbreast = 1;
        std::optional<Picked> picked;
        for (std::size_t instant = 0; instant < readings_.size(); ++instant) {
            const double angle = readings_[instant][0].viewAngle;
            if (angle <= 0.0) continue;
            // The first picture found is kept until the abreast one replaces it, and a later one
            // does not. With all three shown the result is instant 1; with only 0 and 2 it is 0.
            if (!picked || instant == kAbreast) {
                picked = Picked{static_cast<int>(instant), angle};
            }
        }
        return picked;
    }

    // Looks only at the members that Draw fills for this measure.
    bool Cut(const Reading& reading) const {
        return measure_ == Measure::kGlobe
                   ? reading.exactGlobe.outline.cut
                   : reading.exactFaces.front.cut || reading.exactFaces.trailing.cut;
    }

    // The index is not checked. It may come from SheetSkeleton's texts or from this file's Text,
    // as both count through the same array.
    const std::string& Words(std::size_t text) const { return wording_.texts[text]; }

    std::string Angle(const SheetPage& page, double degrees) const {
        return page.Number(degrees, kAngleDecimals) + "°";
    }

    // A meridian's offset, whole or half pixels, and its millimetres.
    std::string Offset(const SheetPage& page, double pixels) const {
        // Formatted here and not by SheetSkeleton::OnSheet as in Width, because an offset may be a
        // half pixel such as 14.5. A negative offset keeps its sign in both units.
        return SheetWords::Arg(
            Words(SheetSkeleton::kLength),
            {page.Number(pixels, kOffsetDecimals),
             page.Number(pixels * sheet::kMillimetresPerPixel, kMillimetreDecimals)});
    }

    std::string Width(const SheetPage& page, int pixels, bool cut) const {
        // A cut face without a column in the frame gets words, as a lower bound of 0 pixels would
        // say nothing. A face that is merely not visible is not cut and prints as a length of 0.
        if (cut && pixels == 0) return Words(kOutsideFrame);
        // Both names are converted to std::size_t because they belong to different enums, and the
        // conditional needs one common type.
        return SheetSkeleton::OnSheet(
            page, Words(cut ? std::size_t{kCutWidth} : std::size_t{SheetSkeleton::kLength}),
            pixels);
    }

    // The settings and the wording are held by reference and must outlive this object; in
    // RotationSheet::Draw both last until the skeleton has returned.
    const RotationWorksheetSettings& settings_;
    const RotationWorksheetWording& wording_;
    Measure measure_;
    double speedRatio_;
    // Indexed by instant, then by picture, where 0 is the upper one. The braces start every
    // reading at zero, which Shown relies on for pictures that are never drawn.
    std::array<std::array<Reading, sheet::kPicturesPerInstant>, sheet::kInstants> readings_{};
    bool anyCut_ = false;  // some shown picture's measured face or outline reaches beyond the frame
    Raster rest_;
};

}  // namespace

// The span refers to an array with static storage, so it stays valid for the whole run of the
// program.
std::span<const char* const> RotationSheet::Sources() {
    return kTextSources;
}

// Returns the German source text, not its translation. The value is used as an index without a
// check, so it must name a built-in solid.
const char* RotationSheet::SolidTitleSource(BuiltInSolid solid) {
    return kSolidTitles[static_cast<std::size_t>(solid)];
}

std::variant<sheet::SheetDrawing, WriteFailure> RotationSheet::Draw(
    const RotationWorksheetSettings& settings, const RotationWorksheetWording& wording,
    const std::atomic<bool>& cancel) {
    // Checked first so that too small a distance is reported as a failure. RotationInstants would
    // merely mark every instant as absent, and the result would be a sheet without pictures.
    if (settings.cameraDistance < MinimumCameraDistance(settings.solid)) {
        return WriteFailure::Of(WriteFailure::Kind::kInvalidSettings);
    }
    // The caller's wording is const and holds the texts for every solid, so the solid's task goes
    // into a copy.
    RotationWorksheetWording solidWording = wording;
    // Must come before the skeleton is called, which gets the texts from this same copy. The
    // content refers to it too, so both see the same words.
    RotationContent::Reword(solidWording, settings.solid);
    RotationContent content(settings, solidWording);
    // The copy and the content are locals that live through this call. The cancel flag is passed
    // on as it is, since the drawing loop belongs to the skeleton.
    return SheetSkeleton::Draw({settings.objectTitle, settings.speedPosition,
                                settings.cameraDistance, settings.view, settings.sampling},
                               solidWording.texts, solidWording.numbers, content, cancel);
}

}  // namespace relcam
