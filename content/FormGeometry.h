#pragma once

#include <array>

// The fixed geometry, colours and fonts of the main window, in plain
// standard C++ so that the window (which converts them to Qt types) and the
// browser page (which receives them as data, see ContentJson) share them.
// Positions are Left, Top in pixels relative to the parent's client area;
// sizes are Width x Height. Nothing is anchored: a maximised window keeps
// this layout in its top-left corner.
namespace relcam::form {

struct Rect {
    int left;
    int top;
    int width;
    int height;
};
struct Point {
    int left;
    int top;
};
struct Size {
    int width;
    int height;
};
// 8 bits a channel.
struct Rgb {
    int red;
    int green;
    int blue;
};

// Window, in its normal (not maximised) state.
inline constexpr Rect kForm{114, 201, 1220, 906};

// Colours.
inline constexpr Rgb kDarkGrey{75, 75, 75};
inline constexpr Rgb kPanelGrey{60, 60, 60};
inline constexpr Rgb kGray{128, 128, 128};
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kBlack{0, 0, 0};
// The background of a value box whose typed value is refused.
inline constexpr Rgb kRefusedValue{255, 208, 208};
// The two lines of an etched group-box frame: the highlight lies one
// pixel lower right of the shadow.
inline constexpr Rgb kEtchShadow{160, 160, 160};
inline constexpr Rgb kEtchHighlight{255, 255, 255};

// Font family of the layout and the character heights in pixels: 11 is
// 8 points and 13 is 10 points at 96 dpi.
inline constexpr char kFontFamily[] = "MS Sans Serif";
inline constexpr int kSmallFontPixels = 11;
inline constexpr int kLargeFontPixels = 13;

// Hidden holders of the five object pictures.
inline constexpr Rect kImage3{856, 360, 410, 300};
inline constexpr Rect kImage4{872, 384, 410, 300};
inline constexpr Rect kImage5{856, 400, 410, 300};
inline constexpr Rect kImage6{848, 544, 410, 300};
inline constexpr Rect kImage7{856, 456, 410, 300};

// Command buttons on Panel5; "Pause" and "Weiter" share one place.
inline constexpr Rect kPanel5{252, 336, 137, 297};
inline constexpr Size kCommandButtonSize{75, 25};
inline constexpr Point kButton1{30, 32};
inline constexpr Point kButton4{30, 72};
inline constexpr Point kButton3 = kButton4;
inline constexpr Point kButton5{30, 112};
inline constexpr Point kButton2{30, 192};
inline constexpr Point kButton6{30, 152};
// One frame back and forward ("◀", "▶"), under "Ende".
inline constexpr Rect kStepBackButton{30, 240, 36, 25};
inline constexpr Rect kStepForwardButton{69, 240, 36, 25};
// Presentation mode, under them.
inline constexpr Rect kPresentationButton{10, 268, 117, 25};

// Frame view: a 1500 x 300 scroll area, shown from column 150 at start so
// that the camera's foot point (column 1150) and the region to its left
// are in view.
inline constexpr Rect kScrollBox1{0, 8, 1200, 321};
inline constexpr Rect kFrameArea{0, 0, 1500, 300};
inline constexpr int kInitialFrameScroll = 150;

// Rest view with the object picture and the camera dot. The dot's circle
// box is the control shrunk by the pen width's half on each side.
inline constexpr Rect kPanel6{396, 336, 809, 300};
inline constexpr Rect kImage2{0, 0, 410, 300};
inline constexpr Rect kShape1{404, 146, 10, 10};
inline constexpr int kShapePenWidth = 5;
inline constexpr Rect kLabel5{384, 128, 47, 16};
// While an own picture loads: a notice over the middle of the rest view
// naming the file, with a button that cancels the load.
inline constexpr Rect kLoadingNotice{55, 110, 300, 80};
inline constexpr Rect kLoadingLabel{8, 8, 284, 32};
inline constexpr Rect kLoadingCancel{112, 46, 75, 25};

// Settings.
inline constexpr Rect kGroupBox1{4, 336, 241, 105};
inline constexpr Rect kGroupBox2{4, 448, 241, 57};
inline constexpr Rect kGroupBox3{4, 512, 241, 57};
inline constexpr Rect kGroupBox4{4, 576, 241, 57};
// Left edge of a group box caption over the frame line.
inline constexpr int kGroupCaptionLeft = 8;

inline constexpr Rect kRadioButton1{16, 28, 113, 17};
inline constexpr Rect kRadioButton2{16, 52, 81, 17};
inline constexpr Rect kRadioButton8{136, 28, 97, 17};
inline constexpr Rect kRadioButton9{16, 76, 113, 17};
inline constexpr Rect kRadioButton10{136, 52, 97, 17};

inline constexpr Rect kSettingScrollBar{10, 26, 169, 12};
inline constexpr Rect kSettingEdit{192, 23, 41, 19};

inline constexpr Size kStepButtonSize{33, 17};
inline constexpr Point kRadioButton3{16, 26};
inline constexpr Point kRadioButton4{64, 26};
inline constexpr Point kRadioButton5{104, 26};
inline constexpr Point kRadioButton6{144, 26};
inline constexpr Point kRadioButton7{184, 26};

// Moving the object by hand.
inline constexpr Rect kPanel2{4, 640, 801, 65};
inline constexpr Rect kLabel2{16, 22, 166, 16};
inline constexpr Rect kButton8{632, 19, 137, 25};
inline constexpr Rect kScrollBar3{192, 25, 417, 12};
// The hand-set shift as a number, under the right end of its bar.
inline constexpr Rect kShiftEdit{568, 41, 41, 19};

// Info panel, covering the whole working area at start.
inline constexpr Rect kPanel1{0, 8, 1209, 697};
inline constexpr Rect kImage8{24, 32, 775, 600};
inline constexpr Rect kLabel1{808, 664, 145, 16};
inline constexpr Rect kButton7{808, 600, 89, 33};
// Turns the info page to its second part (solids and their apparent
// rotation) and back.
inline constexpr Rect kInfoPartButton{808, 560, 160, 25};
// The guided lessons and the teachers' page, right of the info picture.
inline constexpr Rect kLessonList{808, 32, 320, 300};

// Views and readouts, in the free area right of the fixed layout, and the
// comparison frame view below it; a window on a 1920 x 1080 screen shows
// both frame views at once.
inline constexpr Rect kViewGroup{1213, 8, 300, 321};
inline constexpr Rect kViewChoice1{12, 26, 280, 20};
inline constexpr int kViewChoiceSpacing = 24;
inline constexpr Rect kComparisonCheck{12, 104, 280, 20};
inline constexpr Rect kComparisonChoice{30, 128, 262, 24};
inline constexpr Rect kOwnPictureButton{12, 162, 137, 25};
inline constexpr Rect kSaveButton{155, 162, 137, 25};
inline constexpr Rect kRunExportButton{12, 192, 137, 25};
inline constexpr Rect kWorksheetButton{155, 192, 137, 25};
inline constexpr Rect kZoomLabel{12, 232, 140, 20};
// The magnification's buttons "−", "1×", "+" beside it, and slow motion.
inline constexpr Rect kZoomOutButton{156, 230, 40, 24};
inline constexpr Rect kZoomResetButton{200, 230, 44, 24};
inline constexpr Rect kZoomInButton{248, 230, 40, 24};
inline constexpr Rect kTempoLabel{12, 266, 70, 20};
inline constexpr Rect kTempoChoice{86, 264, 90, 24};
// Area sampling on or off, beside the Tempo.
inline constexpr Rect kSamplingCheck{186, 266, 108, 20};
// The sky view (directions) instead of the plane of the path, below them,
// clear of the group's lower edge.
inline constexpr Rect kProjectionCheck{12, 292, 280, 20};
inline constexpr Rect kReadoutGroup{1213, 336, 300, 297};
inline constexpr int kReadoutTop = 30;
inline constexpr int kReadoutSpacing = 30;
inline constexpr int kReadoutLabelLeft = 12;
inline constexpr int kReadoutLabelWidth = 170;
inline constexpr int kReadoutValueLeft = 190;
inline constexpr int kReadoutValueWidth = 96;
inline constexpr int kReadoutHeight = 20;
// A readout that may take two lines grows by this above and below its row
// (two lines of the small type), still clear of its neighbours.
inline constexpr int kTwoLineReadoutGrowth = 4;
// The ruler's reading is longer than a value column: it takes the row
// under its caption, across the group.
inline constexpr Rect kRulerReadout{12, 270, 274, 20};
// "Erklärungen": shows what the readouts and the frame's marks mean over
// the rest view; on the group's top edge, right of its caption.
inline constexpr Rect kExplanationsButton{186, 2, 106, 20};
// A frame view's caption over its top left corner while both frame views
// show, and the note under the frame at the end of a run; both lie on the
// view, over the frame.
inline constexpr Point kFrameCaption{4, 4};
inline constexpr Point kRunEndNote{4, 272};
inline constexpr int kNoteMargin = 3;
inline constexpr Rgb kNoteColour{255, 242, 176};
inline constexpr Rect kComparisonBox{0, 712, 1200, 302};
// The language switch, under the readouts.
inline constexpr Rect kLanguageGroup{1213, 640, 300, 65};
inline constexpr Rect kLanguageChoice1{16, 30, 120, 20};
inline constexpr int kLanguageChoiceSpacing = 140;

// Solid objects, under the language switch beside the comparison view:
// three choices. The note that the camera is too close for the one chosen
// stands under the distance bar, in its group (kGroupBox3).
inline constexpr Rect kSolidGroup{1213, 712, 300, 122};
inline constexpr Rect kSolidChoice1{16, 26, 130, 20};
inline constexpr int kSolidChoiceSpacing = 22;
inline constexpr Rect kSolidNote{10, 40, 225, 16};

// "Raumzeit-Diagramm": opens the spacetime diagram of the camera's row in a
// window of its own, under the solids.
inline constexpr Rect kSpacetimeCheck{1225, 842, 288, 20};
// "Lauf als Kurve": the run plotted against the camera time, in a window
// of its own, under it.
inline constexpr Rect kRunPlotCheck{1225, 866, 288, 20};

// Magnifications of the frame views for a projector, nearest neighbour
// (the window and the page step through the same list).
inline constexpr std::array kZoomFactors{1.0, 1.5, 2.0, 3.0};

// Scroll-bar steps (ranges: simulation/Controls.h): one unit for an arrow,
// ten for a click beside the slider.
inline constexpr int kSmallStep = 1;
inline constexpr int kLargeStep = 10;

}  // namespace relcam::form
