#pragma once

#include <QtGui/qrgb.h>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <array>

// The fixed geometry, colours and fonts of the main window. Positions are
// Left, Top in pixels relative to the parent's client area; sizes are
// Width x Height. Nothing is anchored: a maximised window keeps this layout
// in its top-left corner.
namespace relcam::layout {

// Window, in its normal (not maximised) state.
inline constexpr QRect kForm{114, 201, 1220, 906};

// Colours.
inline constexpr QRgb kDarkGrey = qRgb(75, 75, 75);
inline constexpr QRgb kPanelGrey = qRgb(60, 60, 60);
inline constexpr QRgb kGray = qRgb(128, 128, 128);
inline constexpr QRgb kWhite = qRgb(255, 255, 255);
inline constexpr QRgb kBlack = qRgb(0, 0, 0);
// The two lines of an etched group-box frame: the highlight lies one
// pixel lower right of the shadow.
inline constexpr QRgb kEtchShadow = qRgb(160, 160, 160);
inline constexpr QRgb kEtchHighlight = qRgb(255, 255, 255);

// Font family of the layout and the character heights in pixels: 11 is
// 8 points and 13 is 10 points at 96 dpi.
inline constexpr char kFontFamily[] = "MS Sans Serif";
inline constexpr int kSmallFontPixels = 11;
inline constexpr int kLargeFontPixels = 13;

// Hidden holders of the five object pictures.
inline constexpr QRect kImage3{856, 360, 410, 300};
inline constexpr QRect kImage4{872, 384, 410, 300};
inline constexpr QRect kImage5{856, 400, 410, 300};
inline constexpr QRect kImage6{848, 544, 410, 300};
inline constexpr QRect kImage7{856, 456, 410, 300};

// Command buttons on Panel5; "Pause" and "Weiter" share one place.
inline constexpr QRect kPanel5{252, 336, 137, 297};
inline constexpr QSize kCommandButtonSize{75, 25};
inline constexpr QPoint kButton1{30, 32};
inline constexpr QPoint kButton4{30, 72};
inline constexpr QPoint kButton3 = kButton4;
inline constexpr QPoint kButton5{30, 112};
inline constexpr QPoint kButton2{30, 192};
inline constexpr QPoint kButton6{30, 152};

// Frame view: a 1500 x 300 scroll area, shown from column 150 at start so
// that the camera's foot point (column 1150) and the region to its left
// are in view.
inline constexpr QRect kScrollBox1{0, 8, 1200, 321};
inline constexpr QRect kFrameArea{0, 0, 1500, 300};
inline constexpr int kInitialFrameScroll = 150;

// Rest view with the object picture and the camera dot. The dot's circle
// box is the control shrunk by the pen width's half on each side.
inline constexpr QRect kPanel6{396, 336, 809, 300};
inline constexpr QRect kImage2{0, 0, 410, 300};
inline constexpr QRect kShape1{404, 146, 10, 10};
inline constexpr int kShapePenWidth = 5;
inline constexpr QRect kLabel5{384, 128, 47, 16};

// Settings.
inline constexpr QRect kGroupBox1{4, 336, 241, 105};
inline constexpr QRect kGroupBox2{4, 448, 241, 57};
inline constexpr QRect kGroupBox3{4, 512, 241, 57};
inline constexpr QRect kGroupBox4{4, 576, 241, 57};
// Left edge of a group box caption over the frame line.
inline constexpr int kGroupCaptionLeft = 8;

inline constexpr QRect kRadioButton1{16, 28, 113, 17};
inline constexpr QRect kRadioButton2{16, 52, 81, 17};
inline constexpr QRect kRadioButton8{136, 28, 97, 17};
inline constexpr QRect kRadioButton9{16, 76, 113, 17};
inline constexpr QRect kRadioButton10{136, 52, 97, 17};

inline constexpr QRect kSettingScrollBar{10, 26, 169, 12};
inline constexpr QRect kSettingEdit{192, 23, 41, 19};

inline constexpr QSize kStepButtonSize{33, 17};
inline constexpr QPoint kRadioButton3{16, 26};
inline constexpr QPoint kRadioButton4{64, 26};
inline constexpr QPoint kRadioButton5{104, 26};
inline constexpr QPoint kRadioButton6{144, 26};
inline constexpr QPoint kRadioButton7{184, 26};

// Moving the object by hand.
inline constexpr QRect kPanel2{4, 640, 801, 65};
inline constexpr QRect kLabel2{16, 22, 166, 16};
inline constexpr QRect kButton8{632, 19, 137, 25};
inline constexpr QRect kScrollBar3{192, 25, 417, 12};

// Info panel, covering the whole working area at start.
inline constexpr QRect kPanel1{0, 8, 1209, 697};
inline constexpr QRect kImage8{24, 32, 775, 600};
inline constexpr QRect kLabel1{808, 664, 145, 16};
inline constexpr QRect kButton7{808, 600, 89, 33};

// Views and readouts, in the free area right of the fixed layout, and the
// comparison frame view below it; a window on a 1920 x 1080 screen shows
// both frame views at once.
inline constexpr QRect kViewGroup{1213, 8, 300, 321};
inline constexpr QRect kViewChoice1{12, 26, 280, 20};
inline constexpr int kViewChoiceSpacing = 24;
inline constexpr QRect kComparisonCheck{12, 104, 280, 20};
inline constexpr QRect kComparisonChoice{30, 128, 262, 24};
inline constexpr QRect kOwnPictureButton{12, 166, 137, 25};
inline constexpr QRect kSaveButton{155, 166, 137, 25};
inline constexpr QRect kRunExportButton{12, 198, 137, 25};
inline constexpr QRect kWorksheetButton{155, 198, 137, 25};
inline constexpr QRect kZoomLabel{12, 240, 280, 20};
inline constexpr QRect kReadoutGroup{1213, 336, 300, 297};
inline constexpr int kReadoutTop = 30;
inline constexpr int kReadoutSpacing = 30;
inline constexpr int kReadoutLabelLeft = 12;
inline constexpr int kReadoutLabelWidth = 170;
inline constexpr int kReadoutValueLeft = 190;
inline constexpr int kReadoutValueWidth = 96;
inline constexpr int kReadoutHeight = 20;
inline constexpr QRect kComparisonBox{0, 712, 1200, 302};
// The language switch, under the readouts.
inline constexpr QRect kLanguageGroup{1213, 640, 300, 65};
inline constexpr QRect kLanguageChoice1{16, 30, 120, 20};
inline constexpr int kLanguageChoiceSpacing = 140;

// Magnifications of the frame views for a projector, nearest neighbour.
inline constexpr std::array kZoomFactors{1.0, 1.5, 2.0, 3.0};

// Scroll-bar steps (ranges: simulation/Controls.h): one unit for an arrow,
// ten for a click beside the slider.
inline constexpr int kSmallStep = 1;
inline constexpr int kLargeStep = 10;

}  // namespace relcam::layout
