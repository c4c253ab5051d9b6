/*
 * Supplies the picture-specific part of a worksheet: its wording, the frames to print, the lengths
 * measured in them and the ratios the physics predicts. PictureSheet::Draw checks the settings,
 * creates a PictureContent and passes it to SheetSkeleton::Draw, which lays out the sheet through
 * the Content interface. The content carries state between those calls: drawing a frame stores its
 * measured span, and fetching the rest picture stores the length at rest. The teacher's table, the
 * measured values and the explanations read that state, so they have to be asked for after the
 * pictures.
 */
#include "export/PictureSheet.h"

#include <cmath>
#include <optional>
#include <vector>

#include "export/CameraRowLength.h"
#include "export/SheetPage.h"
#include "export/SheetWords.h"
#include "export/WorksheetInstants.h"
#include "imaging/ApparentPositionModel.h"
#include "imaging/FrameRenderer.h"
#include "imaging/RenderState.h"
#include "simulation/Controls.h"

namespace relcam {

namespace {

using sheet::SheetPage;
using sheet::SheetWords;

// The texts are marked for the window's translations (lupdate reads this
// file); the program translates them where it takes a sheet's wording.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

// The students' table and the teacher's.
constexpr std::array kStudentColumns{0.2, 0.35, 0.45};               // shares of kLeftWidth
// The shares add up to 1. The last three columns hold length, ratio and expectation, in the order
// in which Measured returns them.
constexpr std::array kTeacherColumns{0.27, 0.17, 0.23, 0.11, 0.22};  // shares of the body

// Shared by measured and expected ratios, so the two can be compared digit for digit in the
// teacher's table.
constexpr int kRatioDecimals = 2;

// The sheet's own texts, after those of every sheet (SheetSkeleton::Text),
// in WorksheetWording::texts's order.
enum Text : std::size_t {
    // Numbering continues where the skeleton's texts end, because both index the same array,
    // WorksheetWording::texts. A new text needs its enumerator and its source string at the same
    // position, or every later text is swapped with its neighbour.
    kLengthInPicture = SheetSkeleton::kTexts,
    kRatio,
    kAtRest,
    kOutsideFrame,
    kLengthColumn,
    kRatioColumn,
    kExpectedColumn,
    kCutLength,
    kNoLength,
    kContractionMeaning,
    kCameraMeaning,
    kLightTravelMeaning,
    kOnThePath,
    kBesideThePath,
    kCutMeaning,
    kNoRowMeaning,
    kSamplingMeaning,
    kTextCount
};
// Compares the number of texts only; that the enumerators and the strings below are in the same
// order has to be kept by hand.
static_assert(kTextCount == kWorksheetTexts, "one source for every text of the pages");

// The texts
// every sheet words for itself, from SheetSkeleton::kHeading to
// kMeaningHeading, then the sheet's own.
constexpr std::array<const char*, kWorksheetTexts - SheetSkeleton::kSharedTexts> kTextSources = {
    QT_TRANSLATE_NOOP("relcam::Worksheet", "Was eine Kamera von einem schnellen Objekt aufnimmt"),
    QT_TRANSLATE_NOOP("relcam::Worksheet", "Objekt: %1"),
    QT_TRANSLATE_NOOP("relcam::Worksheet", "Abstand der Kamera: %1 Pixel"),
    QT_TRANSLATE_NOOP("relcam::Worksheet",
                      "Bilder: einzelne Punkte (Lücken, wo das Objekt gestreckt ist)"),
    QT_TRANSLATE_NOOP("relcam::Worksheet",
                      "Bilder: lückenlos (jedes Pixel mittelt, was seine Breite sieht)"),
    QT_TRANSLATE_NOOP("relcam::Worksheet", "Das Objekt in Ruhe"),
    QT_TRANSLATE_NOOP("relcam::Worksheet",
                      "Miss in jedem Bild die Länge des Objekts in der Zeile der Kamera, die "
                      "an den Bildrändern markiert ist: in den anderen Zeilen erscheint das "
                      "Objekt verbogen. Teile jede Länge durch die Länge in Ruhe."),
    QT_TRANSLATE_NOOP("relcam::Worksheet",
                      "Welche Bilder zeigen die Lorentz-Kontraktion, das Verhältnis 1/γ? Wie "
                      "verändert die Lichtlaufzeit die Länge, bevor das Objekt die Kamera "
                      "erreicht, auf ihrer Höhe und danach?"),
    QT_TRANSLATE_NOOP("relcam::Worksheet", "Das Objekt erscheint, bevor es die Kamera erreicht"),
    QT_TRANSLATE_NOOP("relcam::Worksheet", "Die Mitte erscheint auf Höhe der Kamera"),
    QT_TRANSLATE_NOOP("relcam::Worksheet",
                      "Das Objekt erscheint, nachdem es die Kamera passiert hat"),
    QT_TRANSLATE_NOOP("relcam::Worksheet", "Bevor das Objekt die Kamera erreicht"),
    QT_TRANSLATE_NOOP("relcam::Worksheet", "Auf Höhe der Kamera"),
    QT_TRANSLATE_NOOP("relcam::Worksheet", "Nachdem das Objekt die Kamera passiert hat"),
    QT_TRANSLATE_NOOP("relcam::Worksheet",
                      "Bei keiner Verschiebung von %1 bis %2 erscheint das Objekt im oberen "
                      "Bild so."),
    QT_TRANSLATE_NOOP("relcam::Worksheet",
                      "Gemessen in der Zeile der Kamera der gedruckten Bilder; 1 mm auf dem "
                      "Blatt sind %1 Pixel."),
    QT_TRANSLATE_NOOP("relcam::Worksheet", "Was die Verhältnisse zeigen"),
    QT_TRANSLATE_NOOP("relcam::Worksheet", "Länge im Bild (mm)"),
    QT_TRANSLATE_NOOP("relcam::Worksheet", "Verhältnis zur Länge in Ruhe"),
    QT_TRANSLATE_NOOP("relcam::Worksheet", "in Ruhe"),
    QT_TRANSLATE_NOOP("relcam::Worksheet",
                      "Bei keiner Verschiebung von %1 bis %2 zeigen beide Bilder das Objekt "
                      "so: während es oben so erscheint, liegt es in einem der Bilder "
                      "(fast) ganz außerhalb."),
    QT_TRANSLATE_NOOP("relcam::Worksheet", "Länge im Bild"),
    QT_TRANSLATE_NOOP("relcam::Worksheet", "Verhältnis"),
    QT_TRANSLATE_NOOP("relcam::Worksheet", "für eine Kamera auf der Bahn"),
    QT_TRANSLATE_NOOP("relcam::Worksheet", "mindestens %1 Pixel = %2 mm"),
    QT_TRANSLATE_NOOP("relcam::Worksheet", "nichts in der Zeile der Kamera"),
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

// What the physics gives for the length along the camera's row over the
// length at rest, for a camera on the object's path (distance 0), where
// the apparent position is linear in the object's column on each side of
// the camera: approaching X = w / (1 - beta), receding X = w / (1 + beta)
// with w = i / gamma (with contraction) or i (without); abreast half the
// object each way.
struct Expectation {
    // Points to a string literal, so it stays valid however long the value is kept.
    const char* formula;
    double value;
};

// Needs beta below 1, where 1 - beta does not vanish. For beta = 0.6, gamma is 1.25: contraction
// alone gives 0.8; the camera view gives 2 approaching, 1.25 abreast and 0.5 receding; light
// travel alone gives 2.5, 1.5625 and 0.625. Abreast is the mean of the other two, as half the
// object is stretched and half compressed: (2 + 0.5) / 2 = 1.25.
Expectation Expected(ViewKind view, PassPhase phase, double beta) {
    const double gamma = LorentzFactor(beta);
    // Without light travel time the ratio is the same in every phase, so the phase is not looked
    // at.
    if (view == ViewKind::kContraction) {
        return {"1/γ", 1.0 / gamma};
    }
    // Only the camera and light travel views get this far, so false means light travel without
    // contraction.
    const bool contracted = view == ViewKind::kCamera;
    switch (phase) {
        case PassPhase::kApproaching:
            return contracted ? Expectation{"√((1+β)/(1−β))", std::sqrt((1 + beta) / (1 - beta))}
                              : Expectation{"1/(1−β)", 1 / (1 - beta)};
        case PassPhase::kAbreast:
            return contracted ? Expectation{"γ", gamma} : Expectation{"γ²", gamma * gamma};
        // Receding is handled by the return after the switch, which gives every path a result.
        case PassPhase::kReceding:
            break;
    }
    return contracted ? Expectation{"√((1−β)/(1+β))", std::sqrt((1 - beta) / (1 + beta))}
                      : Expectation{"1/(1+β)", 1 / (1 + beta)};
}

// The picture worksheet's part of the sheet: the object's picture drawn
// by the frame renderer, and the lengths along the camera's row that
// CameraRowLength measures, with their ratios to the length at rest.
class PictureContent final : public SheetSkeleton::Content {
  public:
    // Keeps references to both arguments, which must outlive this object. The slider position is
    // turned into a speed ratio once, so that all expected values use the same beta.
    PictureContent(const WorksheetSettings& settings, const WorksheetWording& wording)
        : settings_(settings),
          wording_(wording),
          speedRatio_(controls::SpeedRatioForPosition(settings.speedPosition)) {}

    // The instants depend on the camera's distance and the chosen view as well as on the speed,
    // because these decide where the object appears.
    std::array<PassInstant, sheet::kInstants> Choose(double speedRatio) const override {
        return WorksheetInstants(speedRatio).Choose(settings_.cameraDistance, settings_.view);
    }

    // Measures the very raster it returns, so the teacher's lengths are those of the printed
    // picture and not of a separate computation. Always returns a frame.
    std::optional<Raster> Draw(std::size_t instant, std::size_t picture,
                               const RenderState& state) override {
        Raster frame = FreshFrame(*settings_.objectPicture, state);
        const RowSpan span = CameraRowLength::OfFrame(frame, *settings_.objectPicture, state);
        // Stays true once a single picture is cut; Meanings then explains the wording "at least"
        // once for the whole sheet.
        anyCut_ = anyCut_ || span.Cut();
        // Filed under the same two indices that Measured uses to look it up.
        spans_[instant][picture] = span;
        return frame;
    }

    // Also measures the length at rest, which Ratio, TeachersTable and Meanings depend on. Until
    // this has run, atRest_ is empty and they would report that nothing is drawn on the camera's
    // row. The returned reference is to the caller's picture, not a copy.
    const Raster& Rest() override {
        atRest_ = CameraRowLength::OfObject(*settings_.objectPicture);
        return *settings_.objectPicture;
    }

    // Returns an index into the texts, not the text itself. Every absence other than kOutsideFrame
    // is worded as not occurring in the run.
    std::size_t AbsenceText(PassInstant::Absence absence) const override {
        if (absence == PassInstant::Absence::kOutsideFrame) return kOutsideFrame;
        return SheetSkeleton::kNotInRun;
    }

    // The cells after the row label are left blank for the students to fill in, the ratio at rest
    // included.
    SheetSkeleton::Table StudentsTable() const override {
        return {{kStudentColumns.begin(), kStudentColumns.end()},
                {Words(kLengthInPicture), Words(kRatio)},
                {Words(kAtRest), "", ""}};
    }

    SheetSkeleton::Table TeachersTable(const SheetPage& page) const override {
        // The length at rest divided by itself is 1, so it is written directly; with nothing drawn
        // on the row there is no such ratio and a dash stands there. The last cell is blank
        // because no prediction is needed at rest.
        return {{kTeacherColumns.begin(), kTeacherColumns.end()},
                {Words(kLengthColumn), Words(kRatioColumn), Words(kExpectedColumn)},
                {Words(kAtRest), "", Length(page, atRest_), atRest_.Empty() ? "—" : "1", ""}};
    }

    // The three cells that follow the row's labels: length, ratio, and the expected ratio with its
    // formula.
    std::vector<std::string> Measured(const SheetPage& page, const SheetSkeleton::Printed& printed,
                                      std::size_t instant, std::size_t picture) const override {
        // An instant that is not shown has no picture to measure, so its span must not be read as
        // a result: dashes take the place of length and ratio, and no expectation is given.
        if (!printed.instant.Shown()) {
            return {"—", "—", ""};
        }
        const RowSpan& span = spans_[instant][picture];
        // Takes the view from the printed picture and not from the settings, since the pictures of
        // one instant may show different views. The value holds for a camera on the path, so a
        // measured ratio beside the path may differ from it.
        const Expectation expected = Expected(printed.views[picture], printed.phase, speedRatio_);
        return {
            Length(page, span), Ratio(page, span),
            expected.formula + std::string(" = ") + page.Number(expected.value, kRatioDecimals)};
    }

    // Paragraphs in reading order: contraction, the view with light travel time, the camera's
    // distance, and then those remarks that apply to this sheet.
    std::vector<std::string> Meanings(const SheetPage& page) const override {
        const double gamma = LorentzFactor(speedRatio_);
        // Uses the same function as the table's last column, so the numbers in the text and in the
        // table cannot drift apart.
        const auto factor = [&](ViewKind view, PassPhase phase) {
            return page.Number(Expected(view, phase, speedRatio_).value, kRatioDecimals);
        };
        std::vector<std::string> meanings{SheetWords::Arg(
            Words(kContractionMeaning), {page.Number(1.0 / gamma, kRatioDecimals)})};
        // Contraction already has its own paragraph above, so a setting of kContraction gets the
        // camera view's explanation here.
        const ViewKind upper =
            settings_.view == ViewKind::kLightTravel ? ViewKind::kLightTravel : ViewKind::kCamera;
        // The arguments follow the placeholders in the texts, not the order of the pass: %1
        // approaching, %2 receding, %3 abreast. At beta = 0.6 the camera text reads 2, 0.5 and
        // 1.25.
        meanings.push_back(SheetWords::Arg(
            Words(upper == ViewKind::kCamera ? kCameraMeaning : kLightTravelMeaning),
            {factor(upper, PassPhase::kApproaching), factor(upper, PassPhase::kReceding),
             factor(upper, PassPhase::kAbreast)}));
        // Distance 0 is the one case in which the expected factors describe the measured ratios
        // directly; any other distance is named in the text, with the warning that the effects are
        // weaker near the camera.
        meanings.push_back(
            settings_.cameraDistance == 0
                ? Words(kOnThePath)
                : SheetWords::Arg(Words(kBesideThePath), {page.Number(settings_.cameraDistance)}));
        // Complete only when all pictures have been drawn, since each Draw call may set the flag.
        if (anyCut_) {
            meanings.push_back(Words(kCutMeaning));
        }
        if (atRest_.Empty()) {
            meanings.push_back(Words(kNoRowMeaning));
        }
        // Gaps between columns occur only when single points are sampled, and the reader has to
        // know that the length runs across them.
        if (settings_.sampling == Sampling::kPoints) {
            meanings.push_back(Words(kSamplingMeaning));
        }
        return meanings;
    }

  private:
    // `text` may be one of the skeleton's enumerators or one of this sheet's, as both number the
    // same array.
    const std::string& Words(std::size_t text) const { return wording_.texts[text]; }

    std::string Length(const SheetPage& page, const RowSpan& span) const {
        // Comes before the wording for a length, so that a row with nothing drawn is described in
        // words and not printed as 0 pixels.
        if (span.Empty()) {
            return Words(kNoLength);
        }
        // For a cut span the visible pixels are only a lower bound, hence the wording "at least".
        return SheetSkeleton::OnSheet(
            page, span.Cut() ? Words(kCutLength) : Words(SheetSkeleton::kLength), span.Pixels());
    }

    std::string Ratio(const SheetPage& page, const RowSpan& span) const {
        // An empty rest span has 0 pixels, so this also keeps the division below from dividing by
        // zero.
        if (span.Empty() || atRest_.Empty()) {
            return "—";
        }
        // The cast is needed because both counts are integers: 150 pixels over 300 at rest would
        // otherwise give 0 and not 0.5.
        const std::string value =
            page.Number(static_cast<double>(span.Pixels()) / atRest_.Pixels(), kRatioDecimals);
        // Part of the object lies beyond the frame, so the true ratio can only be larger: 600
        // visible pixels over 300 at rest are shown as at least 2.
        return span.Cut() ? "≥ " + value : value;
    }

    const WorksheetSettings& settings_;
    const WorksheetWording& wording_;
    double speedRatio_;
    // Indexed by instant, then picture. Spans start out empty, so a picture that was never drawn
    // counts as having nothing on the row.
    std::array<std::array<RowSpan, sheet::kPicturesPerInstant>, sheet::kInstants> spans_;
    RowSpan atRest_;
    bool anyCut_ = false;  // some shown picture's object reaches beyond the frame
};

}  // namespace

// The span refers to a constant array that lives as long as the program, so it can be kept. The
// texts shared by all sheets are not among them: the first entry belongs to
// SheetSkeleton::kHeading.
std::span<const char* const> PictureSheet::Sources() {
    return kTextSources;
}

std::variant<sheet::SheetDrawing, WriteFailure> PictureSheet::Draw(
    const WorksheetSettings& settings, const WorksheetWording& wording,
    const std::atomic<bool>& cancel) {
    // Must come before the content is used, which dereferences the picture without checking it
    // again.
    if (settings.objectPicture == nullptr) {
        return WriteFailure::Of(WriteFailure::Kind::kInvalidSettings);
    }
    // Holds references to `settings` and `wording` and collects the measurements of this one
    // sheet, so a new one is made for each call and ends with it.
    PictureContent content(settings, wording);
    // From here the skeleton is in control and calls back into `content`; its result, a drawing or
    // a failure, is returned unchanged.
    return SheetSkeleton::Draw({settings.objectTitle, settings.speedPosition,
                                settings.cameraDistance, settings.view, settings.sampling},
                               wording.texts, wording.numbers, content, cancel);
}

}  // namespace relcam
