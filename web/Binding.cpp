// The module's exports: the run operations, one generic setter of the
// lesson's settings with one snapshot of them, the own picture's steps and
// the readings, as the window's handlers tell the lesson model. The page's core binding
// (page/core.mjs) calls them; web_start may suspend (a run) and is called
// as an async export, every other export returns before the page gets
// control back.
#include <emscripten/emscripten.h>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "export/RunShifts.h"
#include "imaging/ObjectFit.h"
#include "web/WebApp.h"
#include "web/WebRunPlot.h"
#include "web/WebSpacetime.h"

namespace {

relcam::WebApp& App() {
    static relcam::WebApp app;
    return app;
}

std::optional<relcam::WebApp::Surface> SurfaceFromIndex(int surface) {
    if (surface < 0 || surface >= relcam::WebApp::kSurfaceCount) return std::nullopt;
    return static_cast<relcam::WebApp::Surface>(surface);
}

// The spacetime diagram of the frame shown, as the page draws it.
relcam::WebSpacetime& Spacetime() {
    static relcam::WebSpacetime spacetime;
    return spacetime;
}

// The run plot of the run set, as the page draws it.
relcam::WebRunPlot& RunPlot() {
    static relcam::WebRunPlot plot;
    return plot;
}

// The text web_measurements made last.
std::string& MeasurementText() {
    static std::string text;
    return text;
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE std::uint8_t* web_staging(int bytes) {
    return App().Staging(static_cast<std::size_t>(bytes));
}

EMSCRIPTEN_KEEPALIVE int web_load_picture(int slot, int bytes) {
    return App().LoadPicture(slot, static_cast<std::size_t>(bytes)) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int web_create() {
    return App().Create() ? 1 : 0;
}

// The first showing of the simulation: the start frame.
EMSCRIPTEN_KEEPALIVE void web_activate() {
    App().Run().ResetSimulation();
}

EMSCRIPTEN_KEEPALIVE void web_start() {
    App().Lesson().StartRun();
}

// ▶: while idle it starts a run paused at its first frame and suspends
// like web_start (the page calls it as an async export then); during a run
// it returns at once.
EMSCRIPTEN_KEEPALIVE void web_step_forward() {
    App().Lesson().StepForward();
}

// ◀: returns at once; while idle it does nothing.
EMSCRIPTEN_KEEPALIVE void web_step_back() {
    App().Run().StepBack();
}

// A setting by its index in the description's `settings` (lesson/Setting.h):
// speed, distance, step width, view, comparison, its view, sampling,
// Tempo, zoom, language, object, solid; the model clamps the value. A
// change shows at once while no run plays.
EMSCRIPTEN_KEEPALIVE void web_set(int setting, int value) {
    App().Set(setting, value);
}

// A value typed into a box: its UTF-8 text of `bytes` bytes in the staging
// buffer (web_staging), the field by its index in the description's
// `typed.fields`; the control's value, or -1 - the refusal's index in
// `typed.refusals`.
EMSCRIPTEN_KEEPALIVE int web_read_typed(int field, int bytes) {
    return bytes < 0 ? -1 : App().ReadTyped(field, static_cast<std::size_t>(bytes));
}

// Every setting's value by its index, refreshed on each call.
EMSCRIPTEN_KEEPALIVE const double* web_settings() {
    return App().Settings();
}

EMSCRIPTEN_KEEPALIVE void web_pause() {
    App().Run().Pause();
}

EMSCRIPTEN_KEEPALIVE void web_continue() {
    App().Run().Continue();
}

EMSCRIPTEN_KEEPALIVE void web_reset() {
    App().Run().ResetButton();
}

EMSCRIPTEN_KEEPALIVE void web_compute() {
    App().Run().ComputeAtShift();
}

// An own picture: room for its file (null beyond the file size limit),
// the checks before any decoder (a pointer to the fields of
// OwnPicture::kCheckFieldNames), then the decoded pixels in tiles, fitted.
EMSCRIPTEN_KEEPALIVE std::uint8_t* web_own_file(double bytes) {
    return bytes < 0 ? nullptr : App().Own().File(static_cast<std::size_t>(bytes));
}

EMSCRIPTEN_KEEPALIVE const double* web_check_own_file() {
    return App().Own().Check();
}

// The same checks on a picture a drawing embeds; the room holds its href.
EMSCRIPTEN_KEEPALIVE const double* web_check_embedded_picture() {
    return App().Own().CheckEmbedded();
}

EMSCRIPTEN_KEEPALIVE int web_fitted_width(int width, int height) {
    return relcam::ObjectFit::FittedSize(width, height).width;
}

EMSCRIPTEN_KEEPALIVE int web_fitted_height(int width, int height) {
    return relcam::ObjectFit::FittedSize(width, height).height;
}

EMSCRIPTEN_KEEPALIVE int web_begin_own_picture(int width, int height) {
    return App().Own().Begin(width, height) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE std::uint8_t* web_own_picture_tile(int bytes) {
    return bytes < 0 ? nullptr : App().Own().Tile(static_cast<std::size_t>(bytes));
}

EMSCRIPTEN_KEEPALIVE int web_add_own_picture_tile(int left, int top, int width, int height) {
    return App().Own().AddTile(left, top, width, height) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int web_finish_own_picture() {
    return App().Own().Finish() ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int web_choose_own_picture() {
    return App().ChooseOwnPicture() ? 1 : 0;
}

// The pictures the page's painter draws frames with, as 0xAARRGGBB words:
// 0 the background, 1 the object picture.
EMSCRIPTEN_KEEPALIVE const relcam::Raster::Word* web_picture_words(int which) {
    return which == 0 ? App().Background().Words() : App().ObjectPicture().Words();
}

EMSCRIPTEN_KEEPALIVE const std::uint8_t* web_surface(int surface) {
    const auto which = SurfaceFromIndex(surface);
    return which ? App().PrepareSurface(*which) : nullptr;
}

// The readings' fields (ReadingField), which the two calls below fill in:
// the frame a surface shows ("frame" or "comparison") read back at frame
// points (column, row; pixel centres at whole numbers), NaN where a value
// is missing.
EMSCRIPTEN_KEEPALIVE const double* web_reading() {
    return App().Reading();
}

EMSCRIPTEN_KEEPALIVE void web_read_point(int surface, double column, double row) {
    if (const auto which = SurfaceFromIndex(surface)) App().ReadPoint(*which, {column, row});
}

EMSCRIPTEN_KEEPALIVE void web_read_ruler(int surface, double fromColumn, double fromRow,
                                         double toColumn, double toRow) {
    if (const auto which = SurfaceFromIndex(surface)) {
        App().ReadRuler(*which, {fromColumn, fromRow}, {toColumn, toRow});
    }
}

// The column index abreast of the camera in the frame a surface shows; NaN
// without one.
EMSCRIPTEN_KEEPALIVE double web_column_abreast(int surface) {
    const auto which = SurfaceFromIndex(surface);
    return which ? App().ColumnAbreast(*which) : std::numeric_limits<double>::quiet_NaN();
}

// 1 when the object appears to have passed the camera in that frame.
EMSCRIPTEN_KEEPALIVE int web_appears_past_camera(int surface) {
    const auto which = SurfaceFromIndex(surface);
    return which && App().AppearsPastCamera(*which) ? 1 : 0;
}

// 1 when the object has passed the camera's foot point in the lab at that
// frame's camera time: no column of it is abreast any more.
EMSCRIPTEN_KEEPALIVE int web_passed_camera_in_lab(int surface) {
    const auto which = SurfaceFromIndex(surface);
    return which && App().PassedCameraInLab(*which) ? 1 : 0;
}

// The guided lessons (lesson/LessonGuide.h): begin one by its index in the
// description's `lessons.list` (it sets the settings and resets the run, so
// the page calls it while no run is active or from the run's event pump),
// leave it, and the lesson shown (-1 for none) and its step by its index in
// `lessons.steps`. A lesson's run is the ordinary web_start.
EMSCRIPTEN_KEEPALIVE void web_lesson_begin(int lesson) {
    App().Guide().Begin(lesson);
}

EMSCRIPTEN_KEEPALIVE void web_lesson_leave() {
    App().Guide().Leave();
}

EMSCRIPTEN_KEEPALIVE int web_lesson() {
    return App().Guide().Lesson().value_or(-1);
}

EMSCRIPTEN_KEEPALIVE int web_lesson_step() {
    return static_cast<int>(App().Guide().Step());
}

EMSCRIPTEN_KEEPALIVE const double* web_status() {
    return App().Status();
}

// The run's measurements on the camera's row (LessonModel::MeasurementCsv)
// for the speed, distance, view and step width set, as CSV text that
// web_measurements_text points to until the next call; its length in
// bytes, or -1 while a solid is the object.
EMSCRIPTEN_KEEPALIVE int web_measurements() {
    const relcam::LessonModel& lesson = App().Lesson();
    std::optional<std::string> csv =
        lesson.MeasurementCsv(relcam::RunShifts::ForStepWidth(lesson.Settings().stepWidth));
    if (!csv) return -1;
    MeasurementText() = std::move(*csv);
    return static_cast<int>(MeasurementText().size());
}

EMSCRIPTEN_KEEPALIVE const char* web_measurements_text() {
    return MeasurementText().data();
}

// The spacetime diagram of the frame shown (WebSpacetime): its fields by
// the description's `spacetime.fields`, refreshed on each call.
EMSCRIPTEN_KEEPALIVE const double* web_spacetime() {
    return Spacetime().Update(App().Lesson());
}

// The object column whose world line passes through the event (X, t) of
// the diagram last filled in (web_spacetime), NaN off the object.
EMSCRIPTEN_KEEPALIVE double web_spacetime_column(double position, double time) {
    const std::optional<double> column = Spacetime().Diagram().ColumnAt({position, time});
    return column ? *column : std::numeric_limits<double>::quiet_NaN();
}

// Dragging the instant to lab time t: the run's shift nearest to it in
// the frame shown's speed, shown as the manual shift shows it
// (LessonModel::ShowShift).
EMSCRIPTEN_KEEPALIVE void web_spacetime_drag(double time) {
    Spacetime().Update(App().Lesson());
    App().Lesson().ShowShift(Spacetime().Diagram().ShiftNearest(time));
}

// The run plot of the run the settings give (WebRunPlot): its fields by the
// description's `runPlot.fields`, the rows after them; computed again when
// speed, distance or step width changed. Valid until the next call.
EMSCRIPTEN_KEEPALIVE const double* web_run_plot() {
    return RunPlot().Update(App().Lesson());
}

// A press or drag at camera time t in the run plot: the run's frame
// nearest to it, shown as the manual shift shows it.
EMSCRIPTEN_KEEPALIVE void web_run_plot_drag(double time) {
    RunPlot().Update(App().Lesson());
    App().Lesson().ShowShift(RunPlot().Plot().ShiftNearest(time));
}

EMSCRIPTEN_KEEPALIVE int web_frame_is_expected() {
    return App().FrameIsExpected() ? 1 : 0;
}

}  // extern "C"
