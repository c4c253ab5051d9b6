/*
 * Builds a two-page worksheet, one page for students and one with solutions, around a Content
 * object that supplies the instants, pictures, tables and explanations. Draw is the entry: it has
 * the content choose the instants, stores their pictures in instants_, fetches the rest picture
 * and only then lays out both pages from that state. The page methods are const and walk down the
 * page with a running `y` that is advanced by the height of what was placed. Cancelling, or a
 * picture that cannot be drawn, ends the work with a failure before a page exists.
 */
#include "export/SheetSkeleton.h"

#include <utility>

#include "export/SheetWords.h"
#include "imaging/ApparentPositionModel.h"
#include "simulation/Controls.h"

namespace relcam {

namespace {

using namespace sheet;

// The texts are marked for the window's translations (lupdate reads this
// file); the program translates them where it takes a sheet's wording.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

constexpr int kGammaDecimals = 3;
constexpr int kMillimetreDecimals = 1;

// SharedSources hands these out by position alone, so their order has to agree with the text
// indices the pages use, such as kHeading and kFooter. An entry too many does not compile; one too
// few leaves a null pointer at the end. SheetWords::Arg fills in %1 and %2.
constexpr std::array<const char*, SheetSkeleton::kSharedTexts> kSharedSources = {
    QT_TRANSLATE_NOOP("relcam::SheetSkeleton", "relcam – Arbeitsblatt"),
    QT_TRANSLATE_NOOP("relcam::SheetSkeleton", "Name: ____________________   Datum: __________"),
    QT_TRANSLATE_NOOP("relcam::SheetSkeleton", "Einstellungen"),
    QT_TRANSLATE_NOOP("relcam::SheetSkeleton", "Geschwindigkeit: v/c = %1"),
    QT_TRANSLATE_NOOP("relcam::SheetSkeleton", "Lorentz-Faktor: γ = %1"),
    QT_TRANSLATE_NOOP("relcam::SheetSkeleton", "Maßstab aller Bilder"),
    QT_TRANSLATE_NOOP("relcam::SheetSkeleton", "Pixel"),
    QT_TRANSLATE_NOOP("relcam::SheetSkeleton", "Aufgabe"),
    QT_TRANSLATE_NOOP("relcam::SheetSkeleton", "Zeile der Kamera"),
    QT_TRANSLATE_NOOP("relcam::SheetSkeleton", "Stelle der Kamera"),
    QT_TRANSLATE_NOOP("relcam::SheetSkeleton", "Bild"),
    QT_TRANSLATE_NOOP("relcam::SheetSkeleton", "Verschiebung %1 Pixel, Kamerazeit t = %2"),
    QT_TRANSLATE_NOOP("relcam::SheetSkeleton", "In diesem Lauf nicht zu zeigen"),
    QT_TRANSLATE_NOOP("relcam::SheetSkeleton", "Kamerabild (Lichtlaufzeit und Kontraktion)"),
    QT_TRANSLATE_NOOP("relcam::SheetSkeleton", "nur Lorentz-Kontraktion"),
    QT_TRANSLATE_NOOP("relcam::SheetSkeleton", "nur Lichtlaufzeit"),
    QT_TRANSLATE_NOOP("relcam::SheetSkeleton",
                      "relcam – was eine Kamera von Objekten nahe der Lichtgeschwindigkeit "
                      "aufnimmt"),
    QT_TRANSLATE_NOOP("relcam::SheetSkeleton", "Lösungen für die Lehrkraft"),
    QT_TRANSLATE_NOOP("relcam::SheetSkeleton", "Zeitpunkt"),
    QT_TRANSLATE_NOOP("relcam::SheetSkeleton", "Verschiebung %1, t = %2"),
    QT_TRANSLATE_NOOP("relcam::SheetSkeleton", "nicht zu zeigen"),
    QT_TRANSLATE_NOOP("relcam::SheetSkeleton", "%1 Pixel = %2 mm"),
};

// The caption of an instant: what its upper picture shows, or while it is
// missing the phase it would show.
SheetSkeleton::Text Caption(PassPhase phase, bool shown) {
    // A shown approaching instant gets kApproachingInstant, a missing one kApproachingPhase.
    // kReceding leaves the switch for the last return, which gives every path a value.
    switch (phase) {
        case PassPhase::kApproaching:
            return shown ? SheetSkeleton::kApproachingInstant : SheetSkeleton::kApproachingPhase;
        case PassPhase::kAbreast:
            return shown ? SheetSkeleton::kAbreastInstant : SheetSkeleton::kAbreastPhase;
        case PassPhase::kReceding:
            break;
    }
    return shown ? SheetSkeleton::kRecedingInstant : SheetSkeleton::kRecedingPhase;
}

// `first` followed by `rest`: a table's row or header.
std::vector<std::string> Cells(std::vector<std::string> first,
                               const std::vector<std::string>& rest) {
    first.insert(first.end(), rest.begin(), rest.end());
    return first;
}

}  // namespace

std::vector<std::string> SheetSkeleton::Content::MoreSettings(const SheetPage&) const {
    return {};
}

std::size_t SheetSkeleton::Content::AbsenceText(PassInstant::Absence) const {
    // One wording for whatever reason; an override can tell the reasons apart by the argument,
    // which is unnamed here because it is not used.
    return kNotInRun;
}

std::span<const char* const> SheetSkeleton::SharedSources() {
    return kSharedSources;
}

std::string SheetSkeleton::OnSheet(const SheetPage& page, const std::string& words, int pixels) {
    return SheetWords::Arg(words, {page.Number(pixels), page.Number(pixels * kMillimetresPerPixel,
                                                                    kMillimetreDecimals)});
}

// speedRatio_ is worked out once from the settings' position, so that the pictures and the printed
// v/c and γ rest on the same value.
SheetSkeleton::SheetSkeleton(const Settings& settings, std::span<const std::string> texts,
                             Content& content)
    : settings_(settings),
      texts_(texts),
      content_(content),
      speedRatio_(controls::SpeedRatioForPosition(settings.speedPosition)) {}

std::variant<SheetDrawing, WriteFailure> SheetSkeleton::Draw(const Settings& settings,
                                                             std::span<const std::string> texts,
                                                             SheetNumbers numbers, Content& content,
                                                             const std::atomic<bool>& cancel) {
    const WriteFailure cancelled = WriteFailure::Of(WriteFailure::Kind::kCancelled);
    SheetSkeleton sheet(settings, texts, content);

    // The pictures and what the sheet measures in them first: drawing them
    // is the sheet's one long step.
    const std::array<PassInstant, kInstants> chosen = content.Choose(sheet.speedRatio_);
    for (std::size_t index = 0; index < sheet.instants_.size(); ++index) {
        Printed& printed = sheet.instants_[index];
        // Set for missing instants too: their captions need the phase, and the teachers' table
        // names both views even where no picture exists.
        printed.phase = kPassPhases[index];
        printed.instant = chosen[index];
        // The upper picture takes the chosen view, the lower one its partner; this order also
        // decides which is "a" and which "b".
        printed.views = {settings.view, WorksheetInstants::Partner(settings.view)};
        if (!printed.instant.Shown()) continue;
        for (std::size_t picture = 0; picture < printed.views.size(); ++picture) {
            // Asked before each picture, so a cancel waits for no more than the picture being
            // drawn.
            if (cancel) return cancelled;
            RenderState state =
                RenderState::ForShift(sheet.speedRatio_, settings.cameraDistance,
                                      printed.instant.shift, printed.views[picture]);
            // ForShift is not given the sampling, so it has to be set before the state is drawn.
            state.sampling = settings.sampling;
            std::optional<Raster> frame = content.Draw(index, picture, state);
            if (!frame) return WriteFailure::Of(WriteFailure::Kind::kInvalidSettings);
            printed.frames[picture] = std::move(*frame);
        }
    }
    // Only a pointer is kept, so the content's rest picture has to stay in place until both pages
    // are drawn.
    sheet.rest_ = &content.Rest();
    if (cancel) return cancelled;

    SheetDrawing drawing(sheet.Words(kDocumentTitle));
    SheetPage page(drawing, numbers);
    // Has to come before the page's first operation; the same `page` object then serves both
    // pages.
    drawing.NewPage();
    sheet.DrawStudentsPage(page);
    drawing.NewPage();
    sheet.DrawTeachersPage(page);
    return drawing;
}

const std::string& SheetSkeleton::ViewTitle(ViewKind view) const {
    switch (view) {
        case ViewKind::kContraction:
            return Words(kContractionView);
        case ViewKind::kLightTravel:
            return Words(kLightTravelView);
        case ViewKind::kCamera:
            break;
    }
    return Words(kCameraView);
}

// The settings, one per line, as both pages name them.
std::vector<std::string> SheetSkeleton::SettingLines(const SheetPage& page) const {
    // Both pages print the lines in this order, the content's own ones before the sampling. For
    // v/c = 0.8 the third line gives γ = 1/√(1 - 0.64) = 1.6667 with three places, as 1.667.
    std::vector<std::string> lines{
        SheetWords::Arg(Words(kObject), {settings_.objectTitle}),
        SheetWords::Arg(Words(kSpeed), {page.Number(speedRatio_, controls::kSpeedDecimals)}),
        SheetWords::Arg(Words(kGamma), {page.Number(LorentzFactor(speedRatio_), kGammaDecimals)}),
        SheetWords::Arg(Words(kDistance), {page.Number(settings_.cameraDistance)}),
    };
    for (std::string& line : content_.MoreSettings(page)) {
        lines.push_back(std::move(line));
    }
    lines.push_back(Words(settings_.sampling == Sampling::kArea ? kAreaSampling : kPointsSampling));
    return lines;
}

std::array<SheetInstant, kInstants> SheetSkeleton::InstantColumn(const SheetPage& page) const {
    std::array<SheetInstant, kInstants> column;
    for (std::size_t index = 0; index < column.size(); ++index) {
        const Printed& printed = instants_[index];
        SheetInstant& shown = column[index];
        shown.shown = printed.instant.Shown();
        shown.title = Words(Caption(printed.phase, shown.shown));
        // A missing instant keeps null picture pointers, which SheetPage::InstantColumn does not
        // touch while `shown` is false. The absence text gets the limits of the shift as its
        // values.
        if (!shown.shown) {
            shown.detail = Words(kCannotBeShown);
            shown.absence = SheetWords::Arg(
                Words(content_.AbsenceText(printed.instant.absence)),
                {page.Number(controls::kShiftMinimum), page.Number(controls::kShiftMaximum)});
            continue;
        }
        shown.detail = SheetWords::Arg(
            Words(kInstantTime),
            {page.Number(printed.instant.shift), page.Number(printed.instant.cameraTime)});
        for (std::size_t picture = 0; picture < shown.pictures.size(); ++picture) {
            // Points into instants_, so the column must not outlive this skeleton.
            shown.pictures[picture] = &printed.frames[picture];
            shown.labels[picture] = ViewTitle(printed.views[picture]);
        }
    }
    return column;
}

// The left column grows downwards with `y`, while the instants and the footer have fixed places.
// `y` is not compared with the page's end, so the left parts have to be short enough to end above
// the footer.
void SheetSkeleton::DrawStudentsPage(SheetPage& page) const {
    page.Header(Words(kHeading), Words(kNameAndDate));

    // The left column: settings, the rest picture and the scale, the task
    // and the table.
    double y = kBodyTop;
    page.Text(kMargin, y, kLeftWidth, kHeadingHeight, kHeadingPoints, true, Words(kSettings));
    y += kHeadingHeight;
    for (const std::string& line : SettingLines(page)) {
        page.Text(kMargin, y, kLeftWidth, kLineHeight, kTextPoints, false, line);
        y += kLineHeight;
    }
    y += kSectionGap;
    page.Text(kMargin, y, kLeftWidth, kHeadingHeight, kHeadingPoints, true, Words(kRestHeading));
    y += kHeadingHeight;
    page.Picture(kRestLeft, y, *rest_);
    // With the bar one line height above the picture's bottom, the boxes of its numbers end just
    // 0.3 mm below that edge.
    page.ScaleBar(Words(kScale), Words(kScaleUnit), kRestLeft + kRestWidthMm + kScaleBarGap,
                  y + kRestHeightMm - kLineHeight);
    // Counts on a rest picture kObjectHeight pixels high; Picture itself goes by the raster's own
    // size.
    y += kRestHeightMm + kSectionGap;

    page.Text(kMargin, y, kLeftWidth, kHeadingHeight, kHeadingPoints, true, Words(kTaskHeading));
    y += kHeadingHeight;
    y += page.Paragraph(kMargin, y, kLeftWidth, kTextPoints, false, Words(kTask));
    y += page.MarkLegend(y, Words(kRowMark), Words(kColumnMark)) + kSectionGap;

    // A row for each picture, to fill in; a dash where it is missing.
    const Table columns = content_.StudentsTable();
    SheetTable table(page, kMargin, y, kLeftWidth, columns.shares);
    table.Row(Cells({Words(kPicture)}, columns.headings), true);
    if (!columns.atRest.empty()) table.Row(columns.atRest);
    for (int instant = 0; instant < kInstants; ++instant) {
        const bool shown = instants_[static_cast<std::size_t>(instant)].instant.Shown();
        // As many cells as columns, the first then overwritten with the name. With four columns a
        // missing instant gives "2a" and three dashes, a shown one "2a" and three blanks.
        std::vector<std::string> cells(columns.shares.size(), shown ? "" : "—");
        for (int picture = 0; picture < kPicturesPerInstant; ++picture) {
            cells.front() = page.PictureName(instant, picture);
            table.Row(cells);
        }
    }
    y = table.Bottom() + kSectionGap;
    page.Paragraph(kMargin, y, kLeftWidth, kTextPoints, false, Words(kQuestions));

    // The right column: the instants, each a caption and two pictures.
    page.InstantColumn(InstantColumn(page));
    page.Footer(Words(kFooter));
}

// This page has no column of instants, so its parts use the full 277 mm between the margins.
void SheetSkeleton::DrawTeachersPage(SheetPage& page) const {
    page.Header(Words(kSolutionsHeading), Words(kDocumentTitle));
    const double width = kPageWidth - 2 * kMargin;
    double y = kBodyTop;
    std::string settingsLine;
    for (const std::string& line : SettingLines(page)) {
        settingsLine += (settingsLine.empty() ? "" : "   ·   ") + line;
    }
    y += page.Paragraph(kMargin, y, width, kTextPoints, false, settingsLine);
    // The inverse of the scale: how many pixels make up one millimetre on paper.
    y += page.Paragraph(
        kMargin, y, width, kTextPoints, false,
        SheetWords::Arg(Words(kSolutionsScale),
                        {page.Number(1.0 / kMillimetresPerPixel, kMillimetreDecimals)}));
    y += kSectionGap;

    const Table columns = content_.TeachersTable(page);
    SheetTable table(page, kMargin, y, width, columns.shares);
    // Two cells lead each row here, so the content's shares must cover two columns more than its
    // headings; SheetTable::Row reads a cell for each share with at(), which throws where one is
    // lacking.
    table.Row(Cells({Words(kPicture), Words(kInstantColumn)}, columns.headings), true);
    if (!columns.atRest.empty()) table.Row(columns.atRest);
    for (int index = 0; index < kInstants; ++index) {
        const Printed& printed = instants_[static_cast<std::size_t>(index)];
        for (int picture = 0; picture < kPicturesPerInstant; ++picture) {
            const auto at = static_cast<std::size_t>(picture);
            const std::string name =
                page.PictureName(index, picture) + "  " + ViewTitle(printed.views[at]);
            const std::string instant =
                printed.instant.Shown() ? SheetWords::Arg(Words(kInstantShort),
                                                          {page.Number(printed.instant.shift),
                                                           page.Number(printed.instant.cameraTime)})
                                        : Words(kNotShown);
            // Measured is called for missing instants too, where `printed` holds no drawn frames,
            // and its cells must fill all columns after the first two.
            table.Row(Cells({name, instant},
                            content_.Measured(page, printed, static_cast<std::size_t>(index), at)));
        }
    }
    y = table.Bottom() + kSectionGap;

    page.Text(kMargin, y, width, kHeadingHeight, kHeadingPoints, true, Words(kMeaningHeading));
    y += kHeadingHeight;
    for (const std::string& meaning : content_.Meanings(page)) {
        // The returned height covers all lines of the explanation; 1.5 mm more part it from the
        // next.
        y += page.Paragraph(kMargin, y, width, kTextPoints, false, meaning) + kSectionGap / 2;
    }
    page.Footer(Words(kFooter));
}

}  // namespace relcam
