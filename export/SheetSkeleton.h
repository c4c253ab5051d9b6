#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "export/SheetDrawing.h"
#include "export/SheetPage.h"
#include "export/WorksheetInstants.h"
#include "fileio/WriteFailure.h"
#include "imaging/Raster.h"
#include "imaging/RenderState.h"
#include "imaging/Sampling.h"
#include "imaging/ViewKind.h"

namespace relcam {

// What every worksheet is made of, whatever it measures: two A4 landscape
// pages in the look of SheetPage, drawn as a SheetDrawing that each edition
// writes into its PDF.
//
// The students' page: title, the settings, the rest picture, a scale bar,
// the task, a table with a row for each printed picture and the questions;
// beside them three instants of the pass, each a pair of the chosen view
// above and WorksheetInstants::Partner below, or in its place why the run
// cannot show it.
//
// The teacher's page: the settings in one paragraph, the sheet's scale, a
// table with a row for each printed picture (its name and view, its
// instant, then what the sheet measures in it) and what the measurements
// show.
//
// A sheet plugs its Content in: the instants it chooses, its pictures and
// what it measures in them, its tables' columns and its explanations.
// Every text is UTF-8.
class SheetSkeleton {
  public:
    // The texts every sheet has, in the first places of its wording. Those
    // up to kSharedTexts read alike on every sheet and are translated in
    // the context "relcam::SheetSkeleton" (SharedSources); the rest up to
    // kTexts each sheet words for
    // what it shows, in its own context, and its own texts follow.
    enum Text : std::size_t {
        kDocumentTitle,
        kNameAndDate,
        kSettings,
        kSpeed,
        kGamma,
        kScale,
        kScaleUnit,
        kTaskHeading,
        kRowMark,
        kColumnMark,
        kPicture,
        kInstantTime,
        kCannotBeShown,
        kCameraView,
        kContractionView,
        kLightTravelView,
        kFooter,
        kSolutionsHeading,
        kInstantColumn,
        kInstantShort,
        kNotShown,
        kLength,
        kSharedTexts,
        kHeading = kSharedTexts,
        kObject,
        kDistance,
        kPointsSampling,
        kAreaSampling,
        kRestHeading,
        kTask,
        kQuestions,
        kApproachingInstant,
        kAbreastInstant,
        kRecedingInstant,
        kApproachingPhase,
        kAbreastPhase,
        kRecedingPhase,
        kNotInRun,
        kSolutionsScale,
        kMeaningHeading,
        kTexts
    };

    // The words and the number format of one sheet, in one language: the
    // sheet's source texts (German) translated by the edition that writes
    // it, taken before the sheet is drawn so that a sheet drawn on another
    // thread stays in one language when the user switches meanwhile.
    // `Sheet` keeps the sheets' wordings apart.
    template <class Sheet, std::size_t kCount>
    struct Wording {
        std::array<std::string, kCount> texts;
        sheet::SheetNumbers numbers;
    };

    // What every sheet's settings say besides its object.
    struct Settings {
        std::string objectTitle;
        int speedPosition = 0;                  // v/c in hundredths
        int cameraDistance = 0;                 // pixels
        ViewKind view = ViewKind::kCamera;      // the upper picture of each instant
        Sampling sampling = Sampling::kPoints;  // how every picture is drawn
    };

    // A table of the sheet: its columns' shares of its width, the headings
    // of the sheet's own columns (those after the picture's name, on the
    // teacher's page after its instant too) and, where the sheet has one,
    // the row of the object at rest, every cell of it.
    struct Table {
        std::vector<double> shares;
        std::vector<std::string> headings;
        std::vector<std::string> atRest;  // empty: no such row
    };

    // One instant as printed: its phase, its shift and camera time or why
    // it is missing, the views of its pictures (the chosen one, then its
    // partner) and, when shown, the pictures.
    struct Printed {
        PassPhase phase = PassPhase::kApproaching;
        PassInstant instant;
        std::array<ViewKind, sheet::kPicturesPerInstant> views{};
        std::array<Raster, sheet::kPicturesPerInstant> frames;
    };

    // What a sheet puts into the skeleton. Write asks for the instants
    // first, then draws each shown picture, then the object at rest; the
    // rest while the pages are drawn.
    class Content {
      public:
        virtual ~Content() = default;

        // For each phase of kPassPhases the instant that the pass at
        // `speedRatio` shows, at the settings' distance and view.
        virtual std::array<PassInstant, sheet::kInstants> Choose(double speedRatio) const = 0;
        // Picture `picture` of instant `instant` drawn in `state`, measured
        // for the teacher's page; nothing where the settings cannot be
        // drawn.
        virtual std::optional<Raster> Draw(std::size_t instant, std::size_t picture,
                                           const RenderState& state) = 0;
        // The object at rest, at the sheet's scale, measured too.
        virtual const Raster& Rest() = 0;

        // The lines of the settings after the camera's distance.
        virtual std::vector<std::string> MoreSettings(const sheet::SheetPage& page) const;
        // The text (a Text or one of the sheet's own) that says why no
        // instant will do, with the shifts' range for %1 and %2.
        virtual std::size_t AbsenceText(PassInstant::Absence absence) const;
        virtual Table StudentsTable() const = 0;
        virtual Table TeachersTable(const sheet::SheetPage& page) const = 0;
        // The teacher's cells for picture `picture` of `printed`, the
        // `instant`th, after its name and instant, whether shown or not.
        virtual std::vector<std::string> Measured(const sheet::SheetPage& page,
                                                  const Printed& printed, std::size_t instant,
                                                  std::size_t picture) const = 0;
        // The paragraphs under the teacher's table.
        virtual std::vector<std::string> Meanings(const sheet::SheetPage& page) const = 0;
    };

    // The source texts of those up to kSharedTexts, in Text's order.
    static std::span<const char* const> SharedSources();

    // `words` ("%1 Pixel = %2 mm") with `pixels` and their millimetres on
    // the sheet.
    static std::string OnSheet(const sheet::SheetPage& page, const std::string& words, int pixels);

    // The sheet with `content`, its texts `texts` (kTexts and the sheet's
    // own): two pages, titled kDocumentTitle. A failure of kind
    // kInvalidSettings where the content cannot draw a picture;
    // `cancel` may be set from any thread: the sheet is given up before its
    // next picture, with kCancelled.
    static std::variant<sheet::SheetDrawing, WriteFailure> Draw(const Settings& settings,
                                                                std::span<const std::string> texts,
                                                                sheet::SheetNumbers numbers,
                                                                Content& content,
                                                                const std::atomic<bool>& cancel);

  private:
    SheetSkeleton(const Settings& settings, std::span<const std::string> texts, Content& content);

    const std::string& Words(std::size_t text) const { return texts_[text]; }
    const std::string& ViewTitle(ViewKind view) const;
    std::vector<std::string> SettingLines(const sheet::SheetPage& page) const;
    std::array<sheet::SheetInstant, sheet::kInstants> InstantColumn(
        const sheet::SheetPage& page) const;
    void DrawStudentsPage(sheet::SheetPage& page) const;
    void DrawTeachersPage(sheet::SheetPage& page) const;

    const Settings& settings_;
    std::span<const std::string> texts_;
    Content& content_;
    double speedRatio_;
    std::array<Printed, sheet::kInstants> instants_;
    const Raster* rest_ = nullptr;
};

}  // namespace relcam
