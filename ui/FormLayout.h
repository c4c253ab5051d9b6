/*
 * Turns the plain position, size and colour structs of namespace form into Qt values while
 * compiling. Four small converters do the work; below them each constant passes the form constant
 * of the same name through the fitting converter, or straight across where it is a bare number,
 * the font name or the zoom table. No number is written here, so a position or colour is changed
 * in content/FormGeometry.h and arrives by recompiling. The constants are read-only and share no
 * state, so there is no order of calls to keep.
 */
#pragma once

#include <QtGui/qrgb.h>
#include <QPoint>
#include <QRect>
#include <QSize>

#include "content/FormGeometry.h"

// The window's geometry, colours and fonts (content/FormGeometry.h, shared
// with the browser page) as the Qt types the window places its controls by.
namespace relcam::layout {

// The four-number QRect constructor takes a corner and a size, not two corners. QRect::right() and
// bottom() then name the last pixel inside: left 10 and width 33 give right() 42, and a control
// placed flush beside it starts at 43, which is left + width.
constexpr QRect ToRect(form::Rect rect) {
    return QRect(rect.left, rect.top, rect.width, rect.height);
}
// Left becomes x and top becomes y. Both are plain numbers, so swapping them would still compile
// and only show as a misplaced control.
constexpr QPoint ToPoint(form::Point point) {
    return QPoint(point.left, point.top);
}
// A size carries no position; it has to be joined with a point before it describes a place in the
// window.
constexpr QSize ToSize(form::Size size) {
    return QSize(size.width, size.height);
}
// qRgb sets the alpha byte to 0xFF, so a converted colour is always opaque: red 1, green 2, blue 3
// become 0xFF010203. It keeps the low eight bits of a channel, so a value of 256 would wrap to 0
// instead of stopping at 255.
constexpr QRgb ToRgb(form::Rgb colour) {
    return qRgb(colour.red, colour.green, colour.blue);
}

// Copies the pointer, not the text. A constexpr pointer can only refer to static storage, so it
// stays valid for the whole run.
inline constexpr const char* kFontFamily = form::kFontFamily;
// `auto` keeps the table's own type, so FrameZoom can ask for its size() and index it by zoom
// step. The order matters: step 0 is the one Reset returns to and the one shown without a vertical
// scroll bar, and the last entry is where zooming in stops.
inline constexpr auto kZoomFactors = form::kZoomFactors;

// `inline` gives the program one object per constant however many sources include this header, and
// constexpr fills it before any code runs, so even the initialiser of another static object may
// read it.
inline constexpr QRect kForm = ToRect(form::kForm);
inline constexpr QRgb kDarkGrey = ToRgb(form::kDarkGrey);
inline constexpr QRgb kPanelGrey = ToRgb(form::kPanelGrey);
inline constexpr QRgb kGray = ToRgb(form::kGray);
inline constexpr QRgb kWhite = ToRgb(form::kWhite);
inline constexpr QRgb kBlack = ToRgb(form::kBlack);
inline constexpr QRgb kRefusedValue = ToRgb(form::kRefusedValue);
inline constexpr QRgb kEtchShadow = ToRgb(form::kEtchShadow);
inline constexpr QRgb kEtchHighlight = ToRgb(form::kEtchHighlight);
inline constexpr int kSmallFontPixels = form::kSmallFontPixels;
inline constexpr int kLargeFontPixels = form::kLargeFontPixels;
inline constexpr QRect kImage3 = ToRect(form::kImage3);
inline constexpr QRect kImage4 = ToRect(form::kImage4);
inline constexpr QRect kImage5 = ToRect(form::kImage5);
inline constexpr QRect kImage6 = ToRect(form::kImage6);
inline constexpr QRect kImage7 = ToRect(form::kImage7);
inline constexpr QRect kPanel5 = ToRect(form::kPanel5);
// The buttons that follow are points, not rectangles: a point fixes the top-left corner alone, and
// the extent has to come from a size such as this one.
inline constexpr QSize kCommandButtonSize = ToSize(form::kCommandButtonSize);
inline constexpr QPoint kButton1 = ToPoint(form::kButton1);
inline constexpr QPoint kButton4 = ToPoint(form::kButton4);
inline constexpr QPoint kButton3 = ToPoint(form::kButton3);
inline constexpr QPoint kButton5 = ToPoint(form::kButton5);
inline constexpr QPoint kButton2 = ToPoint(form::kButton2);
inline constexpr QPoint kButton6 = ToPoint(form::kButton6);
inline constexpr QRect kScrollBox1 = ToRect(form::kScrollBox1);
// FrameZoom multiplies this width and height by the zoom factor to size the surfaces that show the
// frame, so they count frame pixels at factor 1. A change here changes how far the picture is
// stretched and where the marker and the columns kept in view fall.
inline constexpr QRect kFrameArea = ToRect(form::kFrameArea);
inline constexpr int kInitialFrameScroll = form::kInitialFrameScroll;
inline constexpr QRect kPanel6 = ToRect(form::kPanel6);
inline constexpr QRect kImage2 = ToRect(form::kImage2);
inline constexpr QRect kShape1 = ToRect(form::kShape1);
inline constexpr int kShapePenWidth = form::kShapePenWidth;
inline constexpr QRect kLabel5 = ToRect(form::kLabel5);
inline constexpr QRect kZoomOutButton = ToRect(form::kZoomOutButton);
inline constexpr QRect kZoomResetButton = ToRect(form::kZoomResetButton);
inline constexpr QRect kZoomInButton = ToRect(form::kZoomInButton);
inline constexpr QRect kTempoLabel = ToRect(form::kTempoLabel);
inline constexpr QRect kTempoChoice = ToRect(form::kTempoChoice);
inline constexpr QRect kSamplingCheck = ToRect(form::kSamplingCheck);
inline constexpr QRect kProjectionCheck = ToRect(form::kProjectionCheck);
inline constexpr QRect kStepBackButton = ToRect(form::kStepBackButton);
inline constexpr QRect kStepForwardButton = ToRect(form::kStepForwardButton);
inline constexpr QRect kPresentationButton = ToRect(form::kPresentationButton);
inline constexpr QRect kLoadingNotice = ToRect(form::kLoadingNotice);
inline constexpr QRect kLoadingLabel = ToRect(form::kLoadingLabel);
inline constexpr QRect kLoadingCancel = ToRect(form::kLoadingCancel);
inline constexpr QRect kGroupBox1 = ToRect(form::kGroupBox1);
inline constexpr QRect kGroupBox2 = ToRect(form::kGroupBox2);
inline constexpr QRect kGroupBox3 = ToRect(form::kGroupBox3);
inline constexpr QRect kGroupBox4 = ToRect(form::kGroupBox4);
inline constexpr int kGroupCaptionLeft = form::kGroupCaptionLeft;
inline constexpr QRect kRadioButton1 = ToRect(form::kRadioButton1);
inline constexpr QRect kRadioButton2 = ToRect(form::kRadioButton2);
inline constexpr QRect kRadioButton8 = ToRect(form::kRadioButton8);
inline constexpr QRect kRadioButton9 = ToRect(form::kRadioButton9);
inline constexpr QRect kRadioButton10 = ToRect(form::kRadioButton10);
inline constexpr QRect kSettingScrollBar = ToRect(form::kSettingScrollBar);
inline constexpr QRect kSettingEdit = ToRect(form::kSettingEdit);
inline constexpr QSize kStepButtonSize = ToSize(form::kStepButtonSize);
// Corners only, as for the command buttons above; the radio buttons before these are full
// rectangles and need no separate size.
inline constexpr QPoint kRadioButton3 = ToPoint(form::kRadioButton3);
inline constexpr QPoint kRadioButton4 = ToPoint(form::kRadioButton4);
inline constexpr QPoint kRadioButton5 = ToPoint(form::kRadioButton5);
inline constexpr QPoint kRadioButton6 = ToPoint(form::kRadioButton6);
inline constexpr QPoint kRadioButton7 = ToPoint(form::kRadioButton7);
inline constexpr QRect kPanel2 = ToRect(form::kPanel2);
inline constexpr QRect kLabel2 = ToRect(form::kLabel2);
inline constexpr QRect kButton8 = ToRect(form::kButton8);
inline constexpr QRect kScrollBar3 = ToRect(form::kScrollBar3);
inline constexpr QRect kShiftEdit = ToRect(form::kShiftEdit);
inline constexpr QRect kPanel1 = ToRect(form::kPanel1);
inline constexpr QRect kImage8 = ToRect(form::kImage8);
inline constexpr QRect kLabel1 = ToRect(form::kLabel1);
inline constexpr QRect kButton7 = ToRect(form::kButton7);
inline constexpr QRect kInfoPartButton = ToRect(form::kInfoPartButton);
inline constexpr QRect kLessonList = ToRect(form::kLessonList);
inline constexpr QRect kExplanationsButton = ToRect(form::kExplanationsButton);
inline constexpr QRect kViewGroup = ToRect(form::kViewGroup);
inline constexpr QRect kViewChoice1 = ToRect(form::kViewChoice1);
// One rectangle and a spacing describe the whole row of choices, so a choice can be added without
// a new constant here, as long as the surrounding group has room for it. The solid and language
// choices further down follow the same pattern.
inline constexpr int kViewChoiceSpacing = form::kViewChoiceSpacing;
inline constexpr QRect kComparisonCheck = ToRect(form::kComparisonCheck);
inline constexpr QRect kComparisonChoice = ToRect(form::kComparisonChoice);
inline constexpr QRect kOwnPictureButton = ToRect(form::kOwnPictureButton);
inline constexpr QRect kSaveButton = ToRect(form::kSaveButton);
inline constexpr QRect kRunExportButton = ToRect(form::kRunExportButton);
inline constexpr QRect kWorksheetButton = ToRect(form::kWorksheetButton);
inline constexpr QRect kZoomLabel = ToRect(form::kZoomLabel);
inline constexpr QRect kReadoutGroup = ToRect(form::kReadoutGroup);
// The readouts have no rectangles of their own: a common top, spacing and height and two columns,
// each a left edge and a width, stand for them. The label column ends at kReadoutLabelLeft +
// kReadoutLabelWidth, which should not pass kReadoutValueLeft, or labels would run into values.
inline constexpr int kReadoutTop = form::kReadoutTop;
inline constexpr int kReadoutSpacing = form::kReadoutSpacing;
inline constexpr int kReadoutLabelLeft = form::kReadoutLabelLeft;
inline constexpr int kReadoutLabelWidth = form::kReadoutLabelWidth;
inline constexpr int kReadoutValueLeft = form::kReadoutValueLeft;
inline constexpr int kReadoutValueWidth = form::kReadoutValueWidth;
inline constexpr int kReadoutHeight = form::kReadoutHeight;
inline constexpr int kTwoLineReadoutGrowth = form::kTwoLineReadoutGrowth;
inline constexpr QRect kRulerReadout = ToRect(form::kRulerReadout);
// Points, because only the corner of these texts is fixed here; their extent is not.
inline constexpr QPoint kFrameCaption = ToPoint(form::kFrameCaption);
inline constexpr QPoint kRunEndNote = ToPoint(form::kRunEndNote);
inline constexpr int kNoteMargin = form::kNoteMargin;
// Opaque like the other colours, since ToRgb has no alpha to pass on; a translucent note would
// need its alpha set where it is painted.
inline constexpr QRgb kNoteColour = ToRgb(form::kNoteColour);
inline constexpr QRect kComparisonBox = ToRect(form::kComparisonBox);
inline constexpr QRect kSolidGroup = ToRect(form::kSolidGroup);
inline constexpr QRect kSpacetimeCheck = ToRect(form::kSpacetimeCheck);
inline constexpr QRect kRunPlotCheck = ToRect(form::kRunPlotCheck);
inline constexpr QRect kSolidChoice1 = ToRect(form::kSolidChoice1);
inline constexpr int kSolidChoiceSpacing = form::kSolidChoiceSpacing;
inline constexpr QRect kSolidNote = ToRect(form::kSolidNote);
inline constexpr QRect kLanguageGroup = ToRect(form::kLanguageGroup);
inline constexpr QRect kLanguageChoice1 = ToRect(form::kLanguageChoice1);
inline constexpr int kLanguageChoiceSpacing = form::kLanguageChoiceSpacing;
inline constexpr int kSmallStep = form::kSmallStep;
inline constexpr int kLargeStep = form::kLargeStep;

}  // namespace relcam::layout
