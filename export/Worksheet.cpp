/*
 * Makes the printed worksheet: a students' page with pictures to measure and a teacher's page with
 * the solutions. Write checks its input, chooses the instants of the pass, renders two views of
 * each and measures the object along the camera's row. Only then does it pass the two page
 * drawings to SheetPage, which encodes them and writes the file. Both drawings read the same
 * settings, wording and rendered instants, so the names, numbers and pictures on the two pages
 * agree. The wording is a parameter, which separates looking up translations from rendering and
 * drawing.
 */
#include "export/Worksheet.h"

#include <QFont>
#include <QLocale>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "assets/RasterImage.h"
#include "content/ObjectCatalogue.h"
#include "export/CameraRowLength.h"
#include "export/SheetPage.h"
#include "export/WorksheetInstants.h"
#include "fileio/FileWriter.h"
#include "imaging/ApparentPositionModel.h"
#include "imaging/FrameRenderer.h"
#include "imaging/Geometry.h"
#include "imaging/RenderState.h"
#include "simulation/Controls.h"

namespace relcam {

namespace {

using namespace sheet;
using Page = SheetPage;
// The column count comes from the arrays of shares below. A row with more cells does not compile;
// one with fewer gets empty cells at its end.
template <std::size_t kColumns>
using Table = SheetTable<kColumns>;

// The students' table and the teacher's.
constexpr std::array kStudentColumns{0.2, 0.35, 0.45};               // shares of kLeftWidth
// The shares of a table add up to 1, here 0.27 + 0.17 + 0.23 + 0.11 + 0.22, so that its cells fill
// the given width exactly. A changed share has to be made up for in another column.
constexpr std::array kTeacherColumns{0.27, 0.17, 0.23, 0.11, 0.22};  // shares of the body

constexpr int kGammaDecimals = 3;
constexpr int kRatioDecimals = 2;
// Used for lengths in millimetres and also for the pixels per millimetre in the teacher's scale
// line.
constexpr int kMillimetreDecimals = 1;

// The texts of the pages, in WorksheetWording::texts's order.
enum Text : std::size_t {
    // The enumerators are used directly as indices, both into kTextSources and into
    // WorksheetWording::texts. A new text therefore needs its enumerator and its source at the
    // same position, and the texts after it shift in both lists alike.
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
    kRestHeading,
    kScale,
    kScaleUnit,
    kTaskHeading,
    kTask,
    kRowMark,
    kColumnMark,
    kPicture,
    kLengthInPicture,
    kRatio,
    kAtRest,
    kQuestions,
    kApproachingInstant,
    kAbreastInstant,
    kRecedingInstant,
    // Takes the shift as %1 and the camera's time as %2, as does kInstantShort on the teacher's
    // page.
    kInstantTime,
    kApproachingPhase,
    kAbreastPhase,
    kRecedingPhase,
    kCannotBeShown,
    // This text and the next take the same two arguments, the smallest and the largest shift, so
    // AbsenceText can fill either one the same way.
    kNotInRun,
    kOutsideFrame,
    kCameraView,
    kContractionView,
    kLightTravelView,
    kFooter,
    kSolutionsHeading,
    kSolutionsScale,
    kInstantColumn,
    kLengthColumn,
    kRatioColumn,
    kExpectedColumn,
    // This text and the next both take pixels as %1 and millimetres as %2; the teacher's table
    // picks one of them by whether the span is cut.
    kLength,
    kCutLength,
    kNoLength,
    kInstantShort,
    kNotShown,
    kMeaningHeading,
    kContractionMeaning,
    // Takes its factors in the order approaching, receding, abreast, which is not the order of the
    // phases on the page; kLightTravelMeaning does the same.
    kCameraMeaning,
    kLightTravelMeaning,
    kOnThePath,
    kBesideThePath,
    kCutMeaning,
    kNoRowMeaning,
    kSamplingMeaning,
    kTextCount
};
// InstalledWording fills texts up to kTextCount, so the count here and the wording's have to
// agree. The check compares counts; that the order matches is up to whoever edits the lists.
static_assert(kTextCount == kWorksheetTexts, "one source for every text of the pages");

// Marked for translation here, translated by InstalledWording.
constexpr std::array<const char*, kTextCount> kTextSources = {
    QT_TRANSLATE_NOOP("relcam::Worksheet", "relcam – Arbeitsblatt"),
    QT_TRANSLATE_NOOP("relcam::Worksheet", "Was eine Kamera von einem schnellen Objekt aufnimmt"),
    QT_TRANSLATE_NOOP("relcam::Worksheet", "Name: ____________________   Datum: __________"),
    QT_TRANSLATE_NOOP("relcam::Worksheet", "Einstellungen"),
    QT_TRANSLATE_NOOP("relcam::Worksheet", "Objekt: %1"),
    QT_TRANSLATE_NOOP("relcam::Worksheet", "Geschwindigkeit: v/c = %1"),
    QT_TRANSLATE_NOOP("relcam::Worksheet", "Lorentz-Faktor: γ = %1"),
    QT_TRANSLATE_NOOP("relcam::Worksheet", "Abstand der Kamera: %1 Pixel"),
    QT_TRANSLATE_NOOP("relcam::Worksheet",
                      "Bilder: einzelne Punkte (Lücken, wo das Objekt gestreckt ist)"),
    QT_TRANSLATE_NOOP("relcam::Worksheet",
                      "Bilder: lückenlos (jedes Pixel mittelt, was seine Breite sieht)"),
    QT_TRANSLATE_NOOP("relcam::Worksheet", "Das Objekt in Ruhe"),
    QT_TRANSLATE_NOOP("relcam::Worksheet", "Maßstab aller Bilder"),
    QT_TRANSLATE_NOOP("relcam::Worksheet", "Pixel"),
    QT_TRANSLATE_NOOP("relcam::Worksheet", "Aufgabe"),
    QT_TRANSLATE_NOOP("relcam::Worksheet",
                      "Miss in jedem Bild die Länge des Objekts in der Zeile der Kamera, die "
                      "an den Bildrändern markiert ist: in den anderen Zeilen erscheint das "
                      "Objekt verbogen. Teile jede Länge durch die Länge in Ruhe."),
    QT_TRANSLATE_NOOP("relcam::Worksheet", "Zeile der Kamera"),
    QT_TRANSLATE_NOOP("relcam::Worksheet", "Stelle der Kamera"),
    QT_TRANSLATE_NOOP("relcam::Worksheet", "Bild"),
    QT_TRANSLATE_NOOP("relcam::Worksheet", "Länge im Bild (mm)"),
    QT_TRANSLATE_NOOP("relcam::Worksheet", "Verhältnis zur Länge in Ruhe"),
    QT_TRANSLATE_NOOP("relcam::Worksheet", "in Ruhe"),
    QT_TRANSLATE_NOOP("relcam::Worksheet",
                      "Welche Bilder zeigen die Lorentz-Kontraktion, das Verhältnis 1/γ? Wie "
                      "verändert die Lichtlaufzeit die Länge, bevor das Objekt die Kamera "
                      "erreicht, auf ihrer Höhe und danach?"),
    QT_TRANSLATE_NOOP("relcam::Worksheet", "Das Objekt erscheint, bevor es die Kamera erreicht"),
    QT_TRANSLATE_NOOP("relcam::Worksheet", "Die Mitte erscheint auf Höhe der Kamera"),
    QT_TRANSLATE_NOOP("relcam::Worksheet",
                      "Das Objekt erscheint, nachdem es die Kamera passiert hat"),
    QT_TRANSLATE_NOOP("relcam::Worksheet", "Verschiebung %1 Pixel, Kamerazeit t = %2"),
    QT_TRANSLATE_NOOP("relcam::Worksheet", "Bevor das Objekt die Kamera erreicht"),
    QT_TRANSLATE_NOOP("relcam::Worksheet", "Auf Höhe der Kamera"),
    QT_TRANSLATE_NOOP("relcam::Worksheet", "Nachdem das Objekt die Kamera passiert hat"),
    QT_TRANSLATE_NOOP("relcam::Worksheet", "In diesem Lauf nicht zu zeigen"),
    QT_TRANSLATE_NOOP("relcam::Worksheet",
                      "Bei keiner Verschiebung von %1 bis %2 erscheint das Objekt im oberen "
                      "Bild so."),
    QT_TRANSLATE_NOOP("relcam::Worksheet",
                      "Bei keiner Verschiebung von %1 bis %2 zeigen beide Bilder das Objekt "
                      "so: während es oben so erscheint, liegt es in einem der Bilder "
                      "(fast) ganz außerhalb."),
    QT_TRANSLATE_NOOP("relcam::Worksheet", "Kamerabild (Lichtlaufzeit und Kontraktion)"),
    QT_TRANSLATE_NOOP("relcam::Worksheet", "nur Lorentz-Kontraktion"),
    QT_TRANSLATE_NOOP("relcam::Worksheet", "nur Lichtlaufzeit"),
    QT_TRANSLATE_NOOP("relcam::Worksheet",
                      "relcam – was eine Kamera von Objekten nahe der Lichtgeschwindigkeit "
                      "aufnimmt"),
    QT_TRANSLATE_NOOP("relcam::Worksheet", "Lösungen für die Lehrkraft"),
    QT_TRANSLATE_NOOP("relcam::Worksheet",
                      "Gemessen in der Zeile der Kamera der gedruckten Bilder; 1 mm auf dem "
                      "Blatt sind %1 Pixel."),
    QT_TRANSLATE_NOOP("relcam::Worksheet", "Zeitpunkt"),
    QT_TRANSLATE_NOOP("relcam::Worksheet", "Länge im Bild"),
    QT_TRANSLATE_NOOP("relcam::Worksheet", "Verhältnis"),
    QT_TRANSLATE_NOOP("relcam::Worksheet", "für eine Kamera auf der Bahn"),
    QT_TRANSLATE_NOOP("relcam::Worksheet", "%1 Pixel = %2 mm"),
    QT_TRANSLATE_NOOP("relcam::Worksheet", "mindestens %1 Pixel = %2 mm"),
    QT_TRANSLATE_NOOP("relcam::Worksheet", "nichts in der Zeile der Kamera"),
    QT_TRANSLATE_NOOP("relcam::Worksheet", "Verschiebung %1, t = %2"),
    QT_TRANSLATE_NOOP("relcam::Worksheet", "nicht zu zeigen"),
    QT_TRANSLATE_NOOP("relcam::Worksheet", "Was die Verhältnisse zeigen"),
    QT_TRANSLATE_NOOP("relcam::Worksheet",
                      "Nur Lorentz-Kontraktion: zu einer Zeit des Labors gemessen ist das "
                      "bewegte Objekt um den Faktor γ kürzer, in jedem Bild und bei jedem "
                      "Abstand: Verhältnis 1/γ = %1."),
    QT_TRANSLATE_NOOP("relcam::Worksheet",
                      "Kamerabild: Licht, das zugleich ankommt, war verschieden lange "
                      "unterwegs. Bevor das Objekt die Kamera erreicht, erscheint es "
                      "gestreckt, für eine Kamera auf seiner Bahn um √((1+β)/(1−β)) = %1; "
                      "danach gestaucht, um √((1−β)/(1+β)) = %2; mit der Mitte auf Höhe der "
                      "Kamera halb gestreckt, halb gestaucht, zusammen γ = %3. Die "
                      "Lichtlaufzeit verdeckt die Kontraktion."),
    QT_TRANSLATE_NOOP("relcam::Worksheet",
                      "Nur Lichtlaufzeit, ohne Kontraktion: für eine Kamera auf der Bahn "
                      "gestreckt um 1/(1−β) = %1, gestaucht um 1/(1+β) = %2, auf Höhe der "
                      "Kamera zusammen γ² = %3."),
    QT_TRANSLATE_NOOP("relcam::Worksheet",
                      "Die Kamera steht auf der Bahn (Abstand 0): bevor das Objekt sie "
                      "erreicht und nachdem es sie passiert hat, sind die gemessenen "
                      "Verhältnisse diese Faktoren, bis auf ein Pixel an jedem Ende; auf Höhe "
                      "der Kamera ist es γ, wenn das Gezeichnete in dieser Zeile gleich weit "
                      "zu beiden Seiten der Mitte reicht."),
    QT_TRANSLATE_NOOP("relcam::Worksheet",
                      "Die Kamera steht %1 Pixel neben der Bahn: nahe der Kamera sind "
                      "Streckung und Stauchung schwächer, und weit neben der Bahn zeigt das "
                      "Bild auf Höhe der Kamera fast die kontrahierte Länge; die gemessenen "
                      "Verhältnisse gelten für die gezeigte Stelle."),
    QT_TRANSLATE_NOOP("relcam::Worksheet",
                      "„mindestens“: das Objekt reicht über den Bildrand hinaus, seine ganze "
                      "Länge zeigt dieses Bild nicht."),
    QT_TRANSLATE_NOOP("relcam::Worksheet",
                      "Das Objekt hat in der Zeile der Kamera nichts Gezeichnetes, dort gibt "
                      "es keine Länge zu messen: ein Bild mit einer Linie in dieser Zeile "
                      "eignet sich besser."),
    QT_TRANSLATE_NOOP("relcam::Worksheet",
                      "Einzelne Punkte: wo das Objekt gestreckt ist, liegen Lücken zwischen "
                      "seinen Spalten; die Länge reicht von Ende zu Ende."),
};

// Returns a reference into the wording, which has to outlive its use. Filling in a placeholder
// with arg makes a new string, so the wording itself stays unchanged and can serve both pages.
const QString& Words(const WorksheetWording& wording, Text text) {
    return wording.texts[text];
}

// There is no default case, so a compiler that warns about unhandled enumerators points here when
// a view is added. The camera's case leaves the switch for the last return, which gives every path
// a value; the phase switches below are built the same way.
const QString& ViewTitle(const WorksheetWording& wording, ViewKind view) {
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

// What the physics gives for the length along the camera's row over the
// length at rest, for a camera on the object's path (distance 0), where
// the apparent position is linear in the object's column on each side of
// the camera: approaching X = w / (1 - beta), receding X = w / (1 + beta)
// with w = i / gamma (with contraction) or i (without); abreast half the
// object each way.
struct Expectation {
    // Points to a string literal, so nobody has to free it. It holds characters beyond ASCII and
    // is turned into a QString with fromUtf8.
    const char* formula;
    double value;
};

// Beta has to lie below 1, since 1 - beta is a divisor. For beta = 0.6, gamma is 1.25 and
// contraction alone gives 0.8. The camera view gives 2 approaching, 1.25 abreast and 0.5 receding;
// light travel alone gives 2.5, 1.5625 and 0.625, each larger by the factor gamma. The abreast
// value is the mean of the other two, as half the object lies on either side.
Expectation Expected(ViewKind view, PassPhase phase, double beta) {
    const double gamma = LorentzFactor(beta);
    // Without light travel the ratio is the same in all phases, so the phase is not looked at.
    if (view == ViewKind::kContraction) {
        return {"1/γ", 1.0 / gamma};
    }
    const bool contracted = view == ViewKind::kCamera;
    switch (phase) {
        case PassPhase::kApproaching:
            return contracted ? Expectation{"√((1+β)/(1−β))", std::sqrt((1 + beta) / (1 - beta))}
                              : Expectation{"1/(1−β)", 1 / (1 - beta)};
        case PassPhase::kAbreast:
            return contracted ? Expectation{"γ", gamma} : Expectation{"γ²", gamma * gamma};
        case PassPhase::kReceding:
            break;
    }
    return contracted ? Expectation{"√((1−β)/(1+β))", std::sqrt((1 - beta) / (1 + beta))}
                      : Expectation{"1/(1+β)", 1 / (1 + beta)};
}

// One printed picture of an instant and what the program measures in it.
struct PrintedPicture {
    // Set for missing instants as well, because the teacher's table names their pictures too.
    ViewKind view = ViewKind::kCamera;
    // Rendered only when the instant is shown. The students' page points to this raster instead of
    // copying it, so it has to stay in place until the page is drawn.
    Raster frame;
    // Measured in the frame above with the state it was rendered with; left at its default for a
    // missing instant and not read then.
    RowSpan span;
};

// One instant: its phase, the shift and time or why it is missing, and
// when shown its two pictures (the chosen view, then its partner).
struct PrintedInstant {
    PassPhase phase = PassPhase::kApproaching;
    PassInstant instant;
    std::array<PrintedPicture, kPicturesPerInstant> pictures;
};

// The captions and both tables take the name from the same SheetPage method, so "2b" in the
// solutions is the picture labelled "2b" on the students' page.
QString PictureName(const Page& page, int instant, int picture) {
    return page.PictureName(instant, picture);
}

// Captions for shown instants: they state that the object appears this way, so a missing instant
// takes its title from PhaseName instead.
const QString& InstantCaption(const WorksheetWording& wording, PassPhase phase) {
    switch (phase) {
        case PassPhase::kApproaching:
            return Words(wording, kApproachingInstant);
        case PassPhase::kAbreast:
            return Words(wording, kAbreastInstant);
        case PassPhase::kReceding:
            break;
    }
    return Words(wording, kRecedingInstant);
}

// The neutral name of a phase, which claims nothing about what the run shows; it is the heading of
// an instant that is missing.
const QString& PhaseName(const WorksheetWording& wording, PassPhase phase) {
    switch (phase) {
        case PassPhase::kApproaching:
            return Words(wording, kApproachingPhase);
        case PassPhase::kAbreast:
            return Words(wording, kAbreastPhase);
        case PassPhase::kReceding:
            break;
    }
    return Words(wording, kRecedingPhase);
}

// Meant for an instant that is not shown. Any absence other than kNotInRun gets the text about the
// object lying outside the frame.
QString AbsenceText(const WorksheetWording& wording, const Page& page,
                    PassInstant::Absence absence) {
    const Text text = absence == PassInstant::Absence::kNotInRun ? kNotInRun : kOutsideFrame;
    return Words(wording, text)
        .arg(page.Number(controls::kShiftMinimum), page.Number(controls::kShiftMaximum));
}

// The settings, one per line, as both pages name them.
std::array<QString, 5> SettingLines(const WorksheetSettings& settings,
                                    const WorksheetWording& wording, const Page& page,
                                    double speedRatio) {
    // The strings are made once per page, in the order they are printed: the students' page puts
    // each on its own line, the teacher's joins them into one paragraph. Another setting needs the
    // array's size raised as well.
    return {
        Words(wording, kObject).arg(settings.objectTitle),
        Words(wording, kSpeed).arg(page.Number(speedRatio, controls::kSpeedDecimals)),
        Words(wording, kGamma).arg(page.Number(LorentzFactor(speedRatio), kGammaDecimals)),
        Words(wording, kDistance).arg(page.Number(settings.cameraDistance)),
        Words(wording, settings.sampling == Sampling::kArea ? kAreaSampling : kPointsSampling),
    };
}

void DrawHeader(Page& page, const QString& heading, const QString& right) {
    page.Header(heading, right);
}

void DrawFooter(Page& page, const WorksheetWording& wording) {
    page.Footer(Words(wording, kFooter));
}

// The left column is laid out from top to bottom: y is the top of the next block and grows by the
// height of the one just drawn. A translation with a longer task text thus pushes the legend, the
// table and the questions down. The right column does not depend on y.
void DrawStudentsPage(Page& page, const WorksheetSettings& settings,
                      const WorksheetWording& wording, double speedRatio,
                      const std::array<PrintedInstant, kInstants>& instants) {
    DrawHeader(page, Words(wording, kHeading), Words(wording, kNameAndDate));

    // The left column: settings, the rest picture and the scale, the task
    // and the table.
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
    // Picture draws the object at the same millimetres per pixel as the frames, which is what
    // allows lengths taken with a ruler to be divided by each other. kRestLeft leaves room for the
    // row mark left of it.
    page.Picture(kRestLeft, y, *settings.objectPicture);
    // The y passed is that of the bar, and its numbers hang below it. Standing one line above the
    // picture's lower edge, the bar has them end about level with that edge.
    page.ScaleBar(Words(wording, kScale), Words(wording, kScaleUnit),
                  kRestLeft + kRestWidthMm + kScaleBarGap, y + kRestHeightMm - kLineHeight);
    y += kRestHeightMm + kSectionGap;

    page.Text(kMargin, y, kLeftWidth, kHeadingHeight, kHeadingPoints, true,
              Words(wording, kTaskHeading));
    y += kHeadingHeight;
    // The height is known only once the text is broken into lines, so it comes from the call that
    // draws it.
    y += page.Paragraph(kMargin, y, kLeftWidth, kTextPoints, false, Words(wording, kTask));
    y += page.MarkLegend(y, Words(wording, kRowMark), Words(wording, kColumnMark)) + kSectionGap;

    Table<kStudentColumns.size()> table(page, kMargin, y, kLeftWidth, kStudentColumns);
    table.Row({Words(wording, kPicture), Words(wording, kLengthInPicture), Words(wording, kRatio)},
              true);
    // Comes first because the length at rest is the divisor of the ratios below; its cells are
    // left for the students to fill in.
    table.Row({Words(wording, kAtRest), QString(), QString()});
    for (int instant = 0; instant < kInstants; ++instant) {
        const PrintedInstant& printed = instants[static_cast<std::size_t>(instant)];
        for (int picture = 0; picture < kPicturesPerInstant; ++picture) {
            // A missing instant keeps its two rows, with dashes where nothing can be measured. The
            // table therefore has the same height in all cases: 8 mm of header and seven rows of
            // 7.5 mm, 60.5 mm together.
            const QString none = printed.instant.Shown() ? QString() : QStringLiteral("—");
            table.Row({PictureName(page, instant, picture), none, none});
        }
    }
    y = table.Bottom() + kSectionGap;
    page.Paragraph(kMargin, y, kLeftWidth, kTextPoints, false, Words(wording, kQuestions));

    // The right column: the instants, each a caption and two pictures.
    std::array<SheetInstant, kInstants> column;
    for (std::size_t index = 0; index < column.size(); ++index) {
        const PrintedInstant& printed = instants[index];
        SheetInstant& shown = column[index];
        shown.shown = printed.instant.Shown();
        // The picture pointers stay null here; InstantColumn leaves them alone when shown is false
        // and prints the reason in the pictures' place.
        if (!shown.shown) {
            shown.title = PhaseName(wording, printed.phase);
            shown.detail = Words(wording, kCannotBeShown);
            shown.absence = AbsenceText(wording, page, printed.instant.absence);
            continue;
        }
        shown.title = InstantCaption(wording, printed.phase);
        shown.detail =
            Words(wording, kInstantTime)
                .arg(page.Number(printed.instant.shift), page.Number(printed.instant.cameraTime));
        for (std::size_t picture = 0; picture < shown.pictures.size(); ++picture) {
            // Borrowed from instants, which belongs to Write and outlives the drawing of this
            // page.
            shown.pictures[picture] = &printed.pictures[picture].frame;
            shown.labels[picture] = ViewTitle(wording, printed.pictures[picture].view);
        }
    }
    page.InstantColumn(column);
    DrawFooter(page, wording);
}

// One column over the full width between the margins, again with y moving down block by block. It
// sets the measured lengths beside the theory and then explains the ratios, with notes that depend
// on the settings and on what was measured.
void DrawTeachersPage(Page& page, const WorksheetSettings& settings,
                      const WorksheetWording& wording, double speedRatio, const RowSpan& atRest,
                      const std::array<PrintedInstant, kInstants>& instants) {
    DrawHeader(page, Words(wording, kSolutionsHeading), Words(wording, kDocumentTitle));
    const double width = kPageWidth - 2 * kMargin;
    double y = kBodyTop;
    QString settingsLine;
    for (const QString& line : SettingLines(settings, wording, page, speedRatio)) {
        // The separator goes before each line except the first, which is recognised by the text
        // still being empty.
        settingsLine += (settingsLine.isEmpty() ? QString() : QStringLiteral("   ·   ")) + line;
    }
    y += page.Paragraph(kMargin, y, width, kTextPoints, false, settingsLine);
    // Tells the teacher how many picture pixels one millimetre of paper stands for, the inverse of
    // the scale the pictures are drawn at.
    y += page.Paragraph(kMargin, y, width, kTextPoints, false,
                        Words(wording, kSolutionsScale)
                            .arg(page.Number(1.0 / kMillimetresPerPixel, kMillimetreDecimals)));
    y += kSectionGap;

    // A cut span runs into the frame's edge, so its pixels are a lower bound and the text says "at
    // least". An empty span has no length and gets words instead of 0 mm.
    const auto length = [&](const RowSpan& span) {
        if (span.Empty()) {
            return Words(wording, kNoLength);
        }
        return Words(wording, span.Cut() ? kCutLength : kLength)
            .arg(page.Number(span.Pixels()),
                 page.Number(span.Pixels() * kMillimetresPerPixel, kMillimetreDecimals));
    };
    // Without a length on either side there is no ratio, and the early return also keeps an empty
    // rest span from being the divisor. The cast avoids integer division: 150 pixels over 100 at
    // rest give 1.50, not 1. A cut span makes the ratio a lower bound too.
    const auto ratio = [&](const RowSpan& span) {
        if (span.Empty() || atRest.Empty()) {
            return QStringLiteral("—");
        }
        const QString value =
            page.Number(static_cast<double>(span.Pixels()) / atRest.Pixels(), kRatioDecimals);
        return span.Cut() ? QStringLiteral("≥ ") + value : value;
    };

    Table<kTeacherColumns.size()> table(page, kMargin, y, width, kTeacherColumns);
    table.Row(
        {Words(wording, kPicture), Words(wording, kInstantColumn), Words(wording, kLengthColumn),
         Words(wording, kRatioColumn), Words(wording, kExpectedColumn)},
        true);
    // The object at rest is its own reference, so its ratio is 1 without measuring, unless the
    // camera's row holds nothing to measure.
    table.Row({Words(wording, kAtRest), QString(), length(atRest),
               atRest.Empty() ? QStringLiteral("—") : QStringLiteral("1"), QString()});
    // Collected while the rows are drawn, to decide afterwards whether the note explaining "at
    // least" is needed.
    bool anyCut = false;
    for (int index = 0; index < kInstants; ++index) {
        const PrintedInstant& printed = instants[static_cast<std::size_t>(index)];
        for (int picture = 0; picture < kPicturesPerInstant; ++picture) {
            const PrintedPicture& shown = printed.pictures[static_cast<std::size_t>(picture)];
            const QString name = PictureName(page, index, picture) + QStringLiteral("  ") +
                                 ViewTitle(wording, shown.view);
            // Skips the row's measurements before they are read, since the span of a picture that
            // was not rendered says nothing.
            if (!printed.instant.Shown()) {
                table.Row({name, Words(wording, kNotShown), QStringLiteral("—"),
                           QStringLiteral("—"), QString()});
                continue;
            }
            anyCut = anyCut || shown.span.Cut();
            // Worked out for a camera on the path whatever distance is set, as the column's title
            // says. The notes below the table explain how a camera beside the path differs.
            const Expectation expected = Expected(shown.view, printed.phase, speedRatio);
            table.Row({name,
                       Words(wording, kInstantShort)
                           .arg(page.Number(printed.instant.shift),
                                page.Number(printed.instant.cameraTime)),
                       length(shown.span), ratio(shown.span),
                       QString::fromUtf8(expected.formula) + QStringLiteral(" = ") +
                           page.Number(expected.value, kRatioDecimals)});
        }
    }
    y = table.Bottom() + kSectionGap;

    page.Text(kMargin, y, width, kHeadingHeight, kHeadingPoints, true,
              Words(wording, kMeaningHeading));
    y += kHeadingHeight;
    const double gamma = LorentzFactor(speedRatio);
    // Takes the value from Expected with the decimals the table uses, so that a factor in the text
    // reads the same as in the last column.
    const auto factor = [&](ViewKind view, PassPhase phase) {
        return page.Number(Expected(view, phase, speedRatio).value, kRatioDecimals);
    };
    // The paragraph on contraction is included for every choice of view; what follows depends on
    // the settings and the measurements. The order here is the order in print.
    std::vector<QString> meanings{
        Words(wording, kContractionMeaning).arg(page.Number(1.0 / gamma, kRatioDecimals))};
    // Selects the paragraph on light travel: a sheet made for the contraction view gets the
    // camera's explanation, like one made for the camera view.
    const ViewKind upper =
        settings.view == ViewKind::kLightTravel ? ViewKind::kLightTravel : ViewKind::kCamera;
    // The text speaks of stretching, then of compression, then of both together, hence receding
    // before abreast. With beta = 0.6 the camera's factors read 2.00, 0.50 and 1.25.
    meanings.push_back(
        Words(wording, upper == ViewKind::kCamera ? kCameraMeaning : kLightTravelMeaning)
            .arg(factor(upper, PassPhase::kApproaching), factor(upper, PassPhase::kReceding),
                 factor(upper, PassPhase::kAbreast)));
    meanings.push_back(
        settings.cameraDistance == 0
            ? Words(wording, kOnThePath)
            : Words(wording, kBesideThePath).arg(page.Number(settings.cameraDistance)));
    // The remaining notes are added only where they apply, so that the page explains nothing the
    // reader cannot find in its table or pictures.
    if (anyCut) {
        meanings.push_back(Words(wording, kCutMeaning));
    }
    if (atRest.Empty()) {
        meanings.push_back(Words(wording, kNoRowMeaning));
    }
    if (settings.sampling == Sampling::kPoints) {
        meanings.push_back(Words(wording, kSamplingMeaning));
    }
    // Each paragraph advances y by its measured height and half a section gap, 1.5 mm, so a note
    // left out leaves no hole.
    for (const QString& meaning : meanings) {
        y += page.Paragraph(kMargin, y, width, kTextPoints, false, meaning) + kSectionGap / 2;
    }
    DrawFooter(page, wording);
}

}  // namespace

// A catalogue object gets its translated title. Anything else is taken as a path and shown by its
// file name: "pictures/train.png" becomes "train.png".
QString Worksheet::ObjectTitle(std::string_view object) {
    if (const auto index = ObjectCatalogue::IndexOf(object)) {
        return tr(ObjectCatalogue::kObjects[*index].title);
    }
    const std::filesystem::path path{std::string(object)};
    return QString::fromStdString(path.filename().string());
}

// Looks the texts up with the translators installed at the time of the call; the result is a
// snapshot that a later change of language does not alter.
WorksheetWording Worksheet::InstalledWording() {
    WorksheetWording wording;
    for (std::size_t text = 0; text < kTextCount; ++text) {
        wording.texts[text] = tr(kTextSources[text]);
    }
    // Without this a locale may group digits: in German 1150 would be printed as 1.150, easily
    // misread next to the decimal numbers on the sheet.
    wording.numbers.setNumberOptions(QLocale::OmitGroupSeparator);
    return wording;
}

// For callers that need no cancelling. The flag may be a local because the other overload has
// finished with it when it returns.
ExportOutcome Worksheet::Write(const WorksheetSettings& settings,
                               const std::filesystem::path& target) {
    const std::atomic<bool> never{false};
    return Write(settings, InstalledWording(), target, never);
}

// The steps are ordered so that a refusal comes before the costly work: settings and target first,
// then the pictures and their lengths, then the drawing and the file. It looks up no translation
// itself; its texts come from the wording it is given.
ExportOutcome Worksheet::Write(const WorksheetSettings& settings, const WorksheetWording& wording,
                               const std::filesystem::path& target,
                               const std::atomic<bool>& cancel) {
    const ExportOutcome cancelled{WriteFailure::Of(WriteFailure::Kind::kCancelled)};
    // Rendering, measuring and the students' page all dereference this pointer, so it is tested
    // before any of them.
    if (settings.objectPicture == nullptr) {
        return {WriteFailure::Of(WriteFailure::Kind::kInvalidSettings)};
    }
    // Asked before rendering, so that a target which is refused is reported without waiting for
    // the pictures.
    if (std::optional<WriteFailure> refusal =
            FileWriter::Check(target, FileWriter::Target::kFile)) {
        return {std::move(refusal)};
    }
    // From here on the calculations use v/c; the position of the speed control is not needed
    // again.
    const double speedRatio = controls::SpeedRatioForPosition(settings.speedPosition);

    // The pictures and their lengths first: rendering is the sheet's one
    // long step.
    const std::array<PassInstant, kInstants> chosen =
        WorksheetInstants(speedRatio).Choose(settings.cameraDistance, settings.view);
    // Has a fixed size and is filled completely before drawing starts, so pointers to its frames
    // stay valid while the pages are drawn.
    std::array<PrintedInstant, kInstants> instants;
    for (std::size_t index = 0; index < instants.size(); ++index) {
        PrintedInstant& printed = instants[index];
        // Phase and instant are paired by index alone, so kPassPhases and the result of Choose
        // have to be in the same order.
        printed.phase = kPassPhases[index];
        printed.instant = chosen[index];
        // The chosen view comes first and becomes picture "a" of each instant, its partner becomes
        // "b".
        const std::array<ViewKind, kPicturesPerInstant> views{
            settings.view, WorksheetInstants::Partner(settings.view)};
        for (std::size_t picture = 0; picture < views.size(); ++picture) {
            PrintedPicture& printedPicture = printed.pictures[picture];
            printedPicture.view = views[picture];
            if (!printed.instant.Shown()) {
                continue;
            }
            // Checked before each picture, at most six times. A picture already begun is finished
            // first, so a cancel waits for one rendering at the longest in this loop.
            if (cancel) {
                return cancelled;
            }
            RenderState state = RenderState::ForShift(speedRatio, settings.cameraDistance,
                                                      printed.instant.shift, views[picture]);
            // ForShift is not given the sampling, so it is set here, before the state is used for
            // both the rendering and the measuring.
            state.sampling = settings.sampling;
            printedPicture.frame = FreshFrame(*settings.objectPicture, state);
            // Gets the very state the frame was rendered with; a different shift, view or sampling
            // would not describe the picture being measured.
            printedPicture.span =
                CameraRowLength::OfFrame(printedPicture.frame, *settings.objectPicture, state);
        }
    }
    // The reference length for the ratios on the teacher's page. It may be empty, when the object
    // has nothing drawn in the camera's row, and that page handles the case.
    const RowSpan atRest = CameraRowLength::OfObject(*settings.objectPicture);
    // The last check before the pages are drawn; Page::Write looks at the flag once more, between
    // encoding and writing.
    if (cancel) {
        return cancelled;
    }

    // The drawings capture locals by reference. That holds because Page::Write runs both of them,
    // students' page first, before it returns.
    return Page::Write(
        Words(wording, kDocumentTitle), wording.numbers,
        [&](Page& page) { DrawStudentsPage(page, settings, wording, speedRatio, instants); },
        [&](Page& page) {
            DrawTeachersPage(page, settings, wording, speedRatio, atRest, instants);
        },
        target, cancel);
}

}  // namespace relcam
