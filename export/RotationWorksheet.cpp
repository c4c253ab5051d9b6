/*
 * Makes a two-page worksheet on the apparent turn of a fast solid: pictures to measure, then their
 * solutions. Write checks the settings and the target, picks the shifts with RotationInstants,
 * traces each picture and measures its face widths, and only then lets SheetPage draw. Both pages
 * read the same Instants array, so the solutions belong to the very frames that are printed. The
 * texts come in as one wording, whose placeholders fix the order in which numbers are passed. The
 * expected values are computed separately, from the solid's edges and the speed.
 */
#include "export/RotationWorksheet.h"

#include <QPainter>
#include <cmath>
#include <numbers>
#include <optional>
#include <utility>
#include <vector>

#include "export/RotationInstants.h"
#include "export/SheetPage.h"
#include "fileio/FileWriter.h"
#include "imaging/ApparentPositionModel.h"
#include "imaging/RenderState.h"
#include "simulation/Controls.h"
#include "solid/SolidRenderer.h"
#include "solid/SolidRestPicture.h"

namespace relcam {

namespace {

using namespace sheet;

// Each list adds up to 1, so that the table fills its width, and has one share per cell of the
// rows drawn with it.
constexpr std::array kStudentColumns{0.16, 0.3, 0.3, 0.24};        // shares of kLeftWidth
constexpr std::array kTeacherColumns{0.27, 0.17, 0.2, 0.2, 0.16};  // shares of the body

// Decimals of the printed numbers. kWidthDecimals serves the solid's size and the expected widths,
// which are compared with counted columns and so are rounded to whole pixels.
constexpr int kGammaDecimals = 3;
constexpr int kAngleDecimals = 1;
constexpr int kWidthDecimals = 0;
constexpr int kFactorDecimals = 2;
constexpr int kMillimetreDecimals = 1;
constexpr double kDegrees = 180.0 / std::numbers::pi;

// The texts of the pages, in RotationWorksheetWording::texts's order.
enum Text : std::size_t {
    // These values index both kTextSources and a wording's texts, so a new text must be put at the
    // same place in both lists.
    kDocumentTitle,
    kHeading,
    kNameAndDate,
    kSettings,
    kObject,
    kSpeed,
    kGamma,
    kDistance,
    kPointsSampling,
    kAreaSampling,
    kSize,
    kRestHeading,
    kScale,
    kScaleUnit,
    kTaskHeading,
    kTask,
    kRowMark,
    kColumnMark,
    kPicture,
    kFrontInPicture,
    kSideInPicture,
    kAngleInPicture,
    kQuestions,
    kApproachingInstant,
    kAbreastInstant,
    kRecedingInstant,
    kInstantTime,
    kApproachingPhase,
    kAbreastPhase,
    kRecedingPhase,
    kCannotBeShown,
    kNotInRun,
    kCameraView,
    kContractionView,
    kLightTravelView,
    kFooter,
    kSolutionsHeading,
    kSolutionsScale,
    kInstantColumn,
    kFrontColumn,
    kSideColumn,
    kAngleColumn,
    kWidth,
    kInstantShort,
    kNotShown,
    kMeaningHeading,
    kCameraExpected,
    kLightTravelExpected,
    kContractionExpected,
    kPerspective,
    kCurved,
    kTextCount
};
// Guards the number only. The order of the two lists has to be kept by hand, and a source left out
// would leave a null pointer at the end of kTextSources.
static_assert(kTextCount == kRotationWorksheetTexts, "one source for every text of the pages");

// Marked for translation here, translated by InstalledWording.
constexpr std::array<const char*, kTextCount> kTextSources = {
    QT_TRANSLATE_NOOP("relcam::RotationWorksheet", "relcam – Arbeitsblatt"),
    QT_TRANSLATE_NOOP("relcam::RotationWorksheet",
                      "Die scheinbare Drehung eines schnellen Körpers"),
    QT_TRANSLATE_NOOP("relcam::RotationWorksheet",
                      "Name: ____________________   Datum: __________"),
    QT_TRANSLATE_NOOP("relcam::RotationWorksheet", "Einstellungen"),
    QT_TRANSLATE_NOOP("relcam::RotationWorksheet", "Körper: %1"),
    QT_TRANSLATE_NOOP("relcam::RotationWorksheet", "Geschwindigkeit: v/c = %1"),
    QT_TRANSLATE_NOOP("relcam::RotationWorksheet", "Lorentz-Faktor: γ = %1"),
    QT_TRANSLATE_NOOP("relcam::RotationWorksheet", "Abstand der Kamera: d = %1 Pixel"),
    QT_TRANSLATE_NOOP("relcam::RotationWorksheet", "Bilder: ein Lichtstrahl je Pixel"),
    QT_TRANSLATE_NOOP("relcam::RotationWorksheet",
                      "Bilder: geglättet (jedes Pixel mittelt 16 Lichtstrahlen)"),
    QT_TRANSLATE_NOOP("relcam::RotationWorksheet",
                      "Größe in Ruhe: %1 × %2 × %3 Pixel (Länge × Höhe × Tiefe)"),
    QT_TRANSLATE_NOOP("relcam::RotationWorksheet", "Der Körper in Ruhe, von vorn"),
    QT_TRANSLATE_NOOP("relcam::RotationWorksheet", "Maßstab aller Bilder"),
    QT_TRANSLATE_NOOP("relcam::RotationWorksheet", "Pixel"),
    QT_TRANSLATE_NOOP("relcam::RotationWorksheet", "Aufgabe"),
    QT_TRANSLATE_NOOP("relcam::RotationWorksheet",
                      "Miss in Bild 2a in der Zeile der Kamera, die an den Bildrändern markiert "
                      "ist, die Breite b_v der Vorderseite und die Breite b_s der sichtbaren "
                      "hinteren Seitenfläche. Ein Würfel, der um den Winkel φ gedreht ist, zeigt "
                      "von vorn b_v = e·cos φ und b_s = e·sin φ: bestimme φ aus tan φ = b_s / b_v. "
                      "Miss ebenso in den anderen Bildern."),
    QT_TRANSLATE_NOOP("relcam::RotationWorksheet", "Zeile der Kamera"),
    QT_TRANSLATE_NOOP("relcam::RotationWorksheet", "Stelle der Kamera"),
    QT_TRANSLATE_NOOP("relcam::RotationWorksheet", "Bild"),
    QT_TRANSLATE_NOOP("relcam::RotationWorksheet", "Vorderseite b_v (mm)"),
    QT_TRANSLATE_NOOP("relcam::RotationWorksheet", "hintere Seitenfläche b_s (mm)"),
    QT_TRANSLATE_NOOP("relcam::RotationWorksheet", "Winkel φ"),
    QT_TRANSLATE_NOOP("relcam::RotationWorksheet",
                      "Vergleiche φ mit arcsin(v/c). Welche Fläche zeigt das Bild nur mit "
                      "Lorentz-Kontraktion? Warum sieht die Kamera eine Fläche, die von ihr "
                      "abgewandt ist?"),
    QT_TRANSLATE_NOOP("relcam::RotationWorksheet",
                      "Der Körper erscheint, bevor er die Kamera erreicht"),
    QT_TRANSLATE_NOOP("relcam::RotationWorksheet", "Der Körper erscheint mittig vor der Kamera"),
    QT_TRANSLATE_NOOP("relcam::RotationWorksheet",
                      "Der Körper erscheint, nachdem er die Kamera passiert hat"),
    QT_TRANSLATE_NOOP("relcam::RotationWorksheet", "Verschiebung %1 Pixel, Kamerazeit t = %2"),
    QT_TRANSLATE_NOOP("relcam::RotationWorksheet", "Bevor der Körper die Kamera erreicht"),
    QT_TRANSLATE_NOOP("relcam::RotationWorksheet", "Mittig vor der Kamera"),
    QT_TRANSLATE_NOOP("relcam::RotationWorksheet", "Nachdem der Körper die Kamera passiert hat"),
    QT_TRANSLATE_NOOP("relcam::RotationWorksheet", "In diesem Lauf nicht zu zeigen"),
    QT_TRANSLATE_NOOP("relcam::RotationWorksheet",
                      "Bei keiner Verschiebung von %1 bis %2 zeigt das obere Bild den Körper "
                      "so."),
    QT_TRANSLATE_NOOP("relcam::RotationWorksheet", "Kamerabild (Lichtlaufzeit und Kontraktion)"),
    QT_TRANSLATE_NOOP("relcam::RotationWorksheet", "nur Lorentz-Kontraktion"),
    QT_TRANSLATE_NOOP("relcam::RotationWorksheet", "nur Lichtlaufzeit"),
    QT_TRANSLATE_NOOP("relcam::RotationWorksheet",
                      "relcam – was eine Kamera von Objekten nahe der Lichtgeschwindigkeit "
                      "aufnimmt"),
    QT_TRANSLATE_NOOP("relcam::RotationWorksheet", "Lösungen für die Lehrkraft"),
    QT_TRANSLATE_NOOP("relcam::RotationWorksheet",
                      "Gemessen in der Zeile der Kamera der gedruckten Bilder: jede Spalte "
                      "zählt zu der Fläche, die ihr Lichtstrahl trifft; 1 mm auf dem Blatt "
                      "sind %1 Pixel."),
    QT_TRANSLATE_NOOP("relcam::RotationWorksheet", "Zeitpunkt"),
    QT_TRANSLATE_NOOP("relcam::RotationWorksheet", "Vorderseite b_v"),
    QT_TRANSLATE_NOOP("relcam::RotationWorksheet", "hintere Seitenfläche b_s"),
    QT_TRANSLATE_NOOP("relcam::RotationWorksheet", "φ aus tan φ = b_s / b_v"),
    QT_TRANSLATE_NOOP("relcam::RotationWorksheet", "%1 Pixel = %2 mm"),
    QT_TRANSLATE_NOOP("relcam::RotationWorksheet", "Verschiebung %1, t = %2"),
    QT_TRANSLATE_NOOP("relcam::RotationWorksheet", "nicht zu zeigen"),
    QT_TRANSLATE_NOOP("relcam::RotationWorksheet", "Was die Messung zeigt"),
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
    QT_TRANSLATE_NOOP("relcam::RotationWorksheet",
                      "Eine Kugel hat keine ebenen Flächen zum Messen: ihr Umriss bleibt im "
                      "Kamerabild rund. Ihre Drehung zeigt das Gradnetz: der rote Meridian, "
                      "der in Ruhe zur Kamera zeigt, erscheint in Bewegungsrichtung verschoben: "
                      "die Kamera sieht mehr von der Seite, die der Bewegung abgewandt ist."),
};

// Indexed by the value of BuiltInSolid, so the titles must stand in the order of that enumeration.
constexpr std::array<const char*, kBuiltInSolids.size()> kSolidTitles = {
    QT_TRANSLATE_NOOP("relcam::RotationWorksheet", "Würfel"),
    QT_TRANSLATE_NOOP("relcam::RotationWorksheet", "Globus"),
    QT_TRANSLATE_NOOP("relcam::RotationWorksheet", "Pfosten"),
};

// Returns a reference into `wording`, which must outlive it. Callers that fill placeholders do so
// with arg, which returns a new string and leaves the stored text unchanged.
const QString& Words(const RotationWorksheetWording& wording, Text text) {
    return wording.texts[text];
}

const QString& ViewTitle(const RotationWorksheetWording& wording, ViewKind view) {
    switch (view) {
        case ViewKind::kContraction:
            return Words(wording, kContractionView);
        case ViewKind::kLightTravel:
            return Words(wording, kLightTravelView);
        case ViewKind::kCamera:
            break;
    }
    return Words(wording, kCameraView);
}

// Picks a sentence on where the solid appears when the instant can be shown, and the bare name of
// the phase when it can't, so that the heading promises no picture that is missing.
Text Caption(PassPhase phase, bool shown) {
    switch (phase) {
        case PassPhase::kApproaching:
            return shown ? kApproachingInstant : kApproachingPhase;
        case PassPhase::kAbreast:
            return shown ? kAbreastInstant : kAbreastPhase;
        case PassPhase::kReceding:
            break;
    }
    return shown ? kRecedingInstant : kRecedingPhase;
}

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
        // Other shapes have no flat face to compare with, and RotationInstants::Widths leaves them
        // out as well. A box from -50 to 50 in both i and z adds 100 to each sum.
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
    // In the text %1 stands for the angle, %2 for the front and %3 for the side, in whatever order
    // the sentence uses them. The widths are in pixels.
    Text text;
    double angle;  // degrees
    double front;
    double side;
};

// For beta = 0.6 and edges of 100, gamma is 1.25: contraction gives 0 degrees, 80 and 0; light
// travel 31.0 degrees, 100 and 60; the camera view 36.9 degrees, 80 and 60. Only in the camera
// view do the squares of front and side add up to that of the edge, as for a body that is turned
// and not stretched. beta must stay below 1, where gamma has no finite value.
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

// One frame and what was measured in it. `view` is set even when the instant can't be shown, as
// the solutions still name the picture; `frame` and `widths` then keep their defaults.
struct PrintedPicture {
    ViewKind view = ViewKind::kCamera;
    Raster frame;
    FaceWidths widths;
};

// `pictures` holds the chosen view first and its partner second, the same order as the upper and
// lower image by which the instant was chosen.
struct PrintedInstant {
    PassPhase phase = PassPhase::kApproaching;
    PassInstant instant;
    std::array<PrintedPicture, kPicturesPerInstant> pictures;
};

using Instants = std::array<PrintedInstant, kInstants>;

// Both pages print these lines, so they state the same settings in the same order. The speed ratio
// is passed in because the settings hold only a position, which Write converts once.
std::array<QString, 6> SettingLines(const RotationWorksheetSettings& settings,
                                    const RotationWorksheetWording& wording, const SheetPage& page,
                                    double speedRatio) {
    const RestPoint low = settings.solid.Low();
    const RestPoint high = settings.solid.High();
    return {
        Words(wording, kObject).arg(settings.objectTitle),
        Words(wording, kSpeed).arg(page.Number(speedRatio, controls::kSpeedDecimals)),
        Words(wording, kGamma).arg(page.Number(LorentzFactor(speedRatio), kGammaDecimals)),
        Words(wording, kDistance).arg(page.Number(settings.cameraDistance)),
        Words(wording, kSize)
            .arg(page.Number(high.i - low.i, kWidthDecimals),
                 page.Number(high.y - low.y, kWidthDecimals),
                 page.Number(high.z - low.z, kWidthDecimals)),
        Words(wording, settings.sampling == Sampling::kArea ? kAreaSampling : kPointsSampling),
    };
}

// tan(phi) = side / front, in degrees; nothing without a front face.
std::optional<double> MeasuredAngle(const FaceWidths& widths) {
    // atan2 would give 90 degrees for a side face without a front and 0 for no face at all, and
    // neither is a measurement. With 80 front columns and 60 trailing ones the result is 36.9
    // degrees.
    if (widths.front == 0) return std::nullopt;
    return std::atan2(static_cast<double>(widths.trailing), widths.front) * kDegrees;
}

// Fills the left column from top to bottom, with `y` as the running position in millimetres, and
// then draws the pictures. Each block starts where the one before it ended, so a block that is
// added or removed must move `y` by its own height.
void DrawStudentsPage(SheetPage& page, const RotationWorksheetSettings& settings,
                      const RotationWorksheetWording& wording, double speedRatio,
                      const Raster& rest, const Instants& instants) {
    page.Header(Words(wording, kHeading), Words(wording, kNameAndDate));
    double y = kBodyTop;
    page.Text(kMargin, y, kLeftWidth, kHeadingHeight, kHeadingPoints, true,
              Words(wording, kSettings));
    y += kHeadingHeight;
    for (const QString& line : SettingLines(settings, wording, page, speedRatio)) {
        page.Text(kMargin, y, kLeftWidth, kLineHeight, kTextPoints, false, line);
        y += kLineHeight;
    }
    y += kSectionGap;
    page.Text(kMargin, y, kLeftWidth, kHeadingHeight, kHeadingPoints, true,
              Words(wording, kRestHeading));
    y += kHeadingHeight;
    page.Picture(kRestLeft, y, rest);
    page.ScaleBar(Words(wording, kScale), Words(wording, kScaleUnit),
                  kRestLeft + kRestWidthMm + kScaleBarGap, y + kRestHeightMm - kLineHeight);
    y += kRestHeightMm + kSectionGap;

    page.Text(kMargin, y, kLeftWidth, kHeadingHeight, kHeadingPoints, true,
              Words(wording, kTaskHeading));
    y += kHeadingHeight;
    // Text gets a fixed height, while Paragraph and MarkLegend return the height to move on by,
    // since a translated text may need more lines.
    y += page.Paragraph(kMargin, y, kLeftWidth, kTextPoints, false, Words(wording, kTask));
    y += page.MarkLegend(y, Words(wording, kRowMark), Words(wording, kColumnMark)) + kSectionGap;

    SheetTable<kStudentColumns.size()> table(page, kMargin, y, kLeftWidth, kStudentColumns);
    table.Row({Words(wording, kPicture), Words(wording, kFrontInPicture),
               Words(wording, kSideInPicture), Words(wording, kAngleInPicture)},
              true);
    for (int instant = 0; instant < kInstants; ++instant) {
        const bool shown = instants[static_cast<std::size_t>(instant)].instant.Shown();
        // An empty cell is left for the pupil to fill in; a dash marks a picture that isn't on the
        // sheet.
        const QString none = shown ? QString() : QStringLiteral("—");
        for (int picture = 0; picture < kPicturesPerInstant; ++picture) {
            table.Row({page.PictureName(instant, picture), none, none, none});
        }
    }
    y = table.Bottom() + kSectionGap;
    page.Paragraph(kMargin, y, kLeftWidth, kTextPoints, false, Words(wording, kQuestions));

    std::array<SheetInstant, kInstants> column;
    for (std::size_t index = 0; index < column.size(); ++index) {
        const PrintedInstant& printed = instants[index];
        SheetInstant& shown = column[index];
        shown.shown = printed.instant.Shown();
        shown.title = Words(wording, Caption(printed.phase, shown.shown));
        // Without a picture the entry gets a reason and the range of shifts that was searched;
        // `pictures` and `labels` stay as they were created.
        if (!shown.shown) {
            shown.detail = Words(wording, kCannotBeShown);
            shown.absence = Words(wording, kNotInRun)
                                .arg(page.Number(controls::kShiftMinimum),
                                     page.Number(controls::kShiftMaximum));
            continue;
        }
        shown.detail =
            Words(wording, kInstantTime)
                .arg(page.Number(printed.instant.shift), page.Number(printed.instant.cameraTime));
        for (std::size_t picture = 0; picture < shown.pictures.size(); ++picture) {
            // Only a pointer to the frame is kept, so the raster isn't copied, and `instants` must
            // live until the column has been drawn.
            shown.pictures[picture] = &printed.pictures[picture].frame;
            shown.labels[picture] = ViewTitle(wording, printed.pictures[picture].view);
        }
    }
    page.InstantColumn(column);
    page.Footer(Words(wording, kFooter));
}

// Repeats the settings in one paragraph, lists the measured widths of each printed picture, and
// ends with the values to expect. The measured numbers come from the stored widths, so nothing is
// traced here.
void DrawTeachersPage(SheetPage& page, const RotationWorksheetSettings& settings,
                      const RotationWorksheetWording& wording, double speedRatio,
                      const Instants& instants) {
    page.Header(Words(wording, kSolutionsHeading), Words(wording, kDocumentTitle));
    const double width = kPageWidth - 2 * kMargin;
    double y = kBodyTop;
    QString settingsLine;
    for (const QString& line : SettingLines(settings, wording, page, speedRatio)) {
        settingsLine += (settingsLine.isEmpty() ? QString() : QStringLiteral("   ·   ")) + line;
    }
    y += page.Paragraph(kMargin, y, width, kTextPoints, false, settingsLine);
    y += page.Paragraph(kMargin, y, width, kTextPoints, false,
                        Words(wording, kSolutionsScale)
                            .arg(page.Number(1.0 / kMillimetresPerPixel, kMillimetreDecimals)));
    y += kSectionGap;

    // Gives a width both as counted and as a ruler on the printed page measures it: if a pixel
    // were 0.25 mm wide, 80 pixels would be 20 mm.
    const auto widthText = [&](int pixels) {
        return Words(wording, kWidth)
            .arg(page.Number(pixels),
                 page.Number(pixels * kMillimetresPerPixel, kMillimetreDecimals));
    };
    SheetTable<kTeacherColumns.size()> table(page, kMargin, y, width, kTeacherColumns);
    table.Row(
        {Words(wording, kPicture), Words(wording, kInstantColumn), Words(wording, kFrontColumn),
         Words(wording, kSideColumn), Words(wording, kAngleColumn)},
        true);
    const QString none = QStringLiteral("—");
    for (int index = 0; index < kInstants; ++index) {
        const PrintedInstant& printed = instants[static_cast<std::size_t>(index)];
        for (int picture = 0; picture < kPicturesPerInstant; ++picture) {
            const PrintedPicture& shown = printed.pictures[static_cast<std::size_t>(picture)];
            const QString name = page.PictureName(index, picture) + QStringLiteral("  ") +
                                 ViewTitle(wording, shown.view);
            // The widths of a picture that wasn't traced are still 0 and would read like measured
            // results, so the row gets dashes.
            if (!printed.instant.Shown()) {
                table.Row({name, Words(wording, kNotShown), none, none, none});
                continue;
            }
            const std::optional<double> angle = MeasuredAngle(shown.widths);
            // The side cell shows the trailing face only, the one the angle is taken from; the
            // leading face, which Widths counts too, isn't printed.
            table.Row({name,
                       Words(wording, kInstantShort)
                           .arg(page.Number(printed.instant.shift),
                                page.Number(printed.instant.cameraTime)),
                       widthText(shown.widths.front), widthText(shown.widths.trailing),
                       angle ? page.Number(*angle, kAngleDecimals) + QStringLiteral("°") : none});
        }
    }
    y = table.Bottom() + kSectionGap;

    page.Text(kMargin, y, width, kHeadingHeight, kHeadingPoints, true,
              Words(wording, kMeaningHeading));
    y += kHeadingHeight;
    // A solid with at least one box gets two paragraphs, the expected widths and the error that
    // perspective adds; one without boxes gets the single text on curved surfaces.
    std::vector<QString> meanings;
    const BoxEdges edges = EdgesOf(settings.solid);
    if (edges.along > 0.0) {
        const Expectation expected = Expected(settings.view, speedRatio, edges);
        meanings.push_back(Words(wording, expected.text)
                               .arg(page.Number(expected.angle, kAngleDecimals),
                                    page.Number(expected.front, kWidthDecimals),
                                    page.Number(expected.side, kWidthDecimals)));
        // A point at depth z in front of the plane appears d/(d - z) times
        // its size there.
        const double d = settings.cameraDistance;
        // With d = 500, a front at 50 appears 500 / 450 = 1.11 times as wide, and a back at -50
        // appears 500 / 550 = 0.91 times. The divisors need a camera that stands in front of the
        // solid; Write has already turned down one nearer than MinimumCameraDistance.
        const double front = settings.solid.FrontDepth();
        const double back = settings.solid.Low().z;
        meanings.push_back(Words(wording, kPerspective)
                               .arg(page.Number(front, kWidthDecimals),
                                    page.Number(d / (d - front), kFactorDecimals),
                                    page.Number(d / (d - back), kFactorDecimals)));
    } else {
        meanings.push_back(Words(wording, kCurved));
    }
    for (const QString& meaning : meanings) {
        y += page.Paragraph(kMargin, y, width, kTextPoints, false, meaning) + kSectionGap / 2;
    }
    page.Footer(Words(wording, kFooter));
}

}  // namespace

// Translated at each call, so the title follows the translation that is installed at that time.
QString RotationWorksheet::SolidTitle(BuiltInSolid solid) {
    return tr(kSolidTitles[static_cast<std::size_t>(solid)]);
}

// Translates the whole table into a value of its own, which the longer Write then uses without
// calling tr again. The texts of a sheet therefore stay the same while it is being written, even
// if the installed translation changes.
RotationWorksheetWording RotationWorksheet::InstalledWording() {
    RotationWorksheetWording wording;
    for (std::size_t text = 0; text < kTextCount; ++text) {
        wording.texts[text] = tr(kTextSources[text]);
    }
    // Without this a locale may print 1000 as 1.000, which reads like a decimal number next to the
    // other values.
    wording.numbers.setNumberOptions(QLocale::OmitGroupSeparator);
    return wording;
}

// For callers that need neither a wording of their own nor a way to stop. The flag is a local that
// stays false and lives until the longer Write has returned.
ExportOutcome RotationWorksheet::Write(const RotationWorksheetSettings& settings,
                                       const std::filesystem::path& target) {
    const std::atomic<bool> never{false};
    return Write(settings, InstalledWording(), target, never);
}

// Goes from quick checks to long work: the settings, the target, the choice of shifts, the frames,
// then the pages. The first step that fails ends it with its outcome. SheetPage::Write is called
// only once everything the pages show exists, so the drawing functions need no error path of their
// own. `cancel` is atomic, so another thread may set it while this runs.
ExportOutcome RotationWorksheet::Write(const RotationWorksheetSettings& settings,
                                       const RotationWorksheetWording& wording,
                                       const std::filesystem::path& target,
                                       const std::atomic<bool>& cancel) {
    const ExportOutcome cancelled{WriteFailure::Of(WriteFailure::Kind::kCancelled)};
    // Tested first because Choose would otherwise report each phase as absent, and the sheet would
    // come out without pictures instead of with an error.
    if (settings.cameraDistance < MinimumCameraDistance(settings.solid)) {
        return {WriteFailure::Of(WriteFailure::Kind::kInvalidSettings)};
    }
    // Asked before the tracing, so that an unusable target is reported at once and not after the
    // long step.
    if (std::optional<WriteFailure> refusal =
            FileWriter::Check(target, FileWriter::Target::kFile)) {
        return {std::move(refusal)};
    }
    const double speedRatio = controls::SpeedRatioForPosition(settings.speedPosition);

    // The pictures and their widths first: tracing is the sheet's one long
    // step.
    const auto chosen =
        RotationInstants(settings.solid, speedRatio).Choose(settings.cameraDistance, settings.view);
    Instants instants;
    for (std::size_t index = 0; index < instants.size(); ++index) {
        PrintedInstant& printed = instants[index];
        printed.phase = kPassPhases[index];
        printed.instant = chosen[index];
        // The shift was chosen by judging these two views together; with another pair the second
        // picture could show the solid cut off at an instant that was preferred for showing it
        // whole in both.
        const std::array<ViewKind, kPicturesPerInstant> views{
            settings.view, WorksheetInstants::Partner(settings.view)};
        for (std::size_t picture = 0; picture < views.size(); ++picture) {
            PrintedPicture& printedPicture = printed.pictures[picture];
            printedPicture.view = views[picture];
            if (!printed.instant.Shown()) continue;
            // Read before each frame is traced, so that a cancel during the tracing takes effect
            // once the current picture is finished.
            if (cancel) return cancelled;
            RenderState state = RenderState::ForShift(speedRatio, settings.cameraDistance,
                                                      printed.instant.shift, views[picture]);
            // Choose does without this setting: it traces one ray per column, so the instants are
            // the same for both kinds of sampling.
            state.sampling = settings.sampling;
            printedPicture.frame = Raster(kFrameWidth, kFrameHeight);
            // A single frame that isn't drawn ends the whole export, so no sheet is written with a
            // picture missing.
            if (RenderSolidFrame(printedPicture.frame, settings.solid, state) !=
                SolidFrameOutcome::kDrawn) {
                return {WriteFailure::Of(WriteFailure::Kind::kInvalidSettings)};
            }
            // Measured with the state the frame was drawn with, but with one ray per column. Under
            // area sampling the printed edges are blended, so a ruler may differ a little from
            // these counts.
            printedPicture.widths = RotationInstants::Widths(settings.solid, state);
        }
    }
    const Raster rest = SolidRestPicture(settings.solid);
    if (cancel) return cancelled;

    // The pages are passed as two callbacks, the pupils' page first, which capture the locals by
    // reference; the rasters they draw stay alive in `instants` and `rest` until this call
    // returns.
    return SheetPage::Write(
        Words(wording, kDocumentTitle), wording.numbers,
        [&](SheetPage& page) {
            DrawStudentsPage(page, settings, wording, speedRatio, rest, instants);
        },
        [&](SheetPage& page) { DrawTeachersPage(page, settings, wording, speedRatio, instants); },
        target, cancel);
}

}  // namespace relcam
