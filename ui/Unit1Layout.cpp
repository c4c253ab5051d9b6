// The creation of the window's controls: geometry, colours and start
// values. Their texts are set in Unit1Texts.cpp, what they do is in
// Unit1.cpp.

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QVBoxLayout>
#include <iterator>
#include <utility>

#include "assets/PictureSet.h"
#include "simulation/Controls.h"
#include "ui/ControlFactory.h"
#include "ui/DisplayFormat.h"
#include "ui/ExplanationPanel.h"
#include "ui/FocusRing.h"
#include "ui/FormLayout.h"
#include "ui/GroupBox.h"
#include "ui/LessonList.h"
#include "ui/PaintBox.h"
#include "ui/PictureBox.h"
#include "ui/Shape.h"
#include "ui/Unit1.h"

namespace relcam {

namespace {

using Factory = ControlFactory;

// The step group's buttons are RadioButton3 to RadioButton7, one for each
// step width in rising order.
constexpr int kFirstStepButtonNumber = 3;

}  // namespace

// Each step takes its parents from the steps before it: first the working area, then the panels on
// it, then the controls inside them. The area can be measured only when its controls have their
// places, and the presentation and the compact layout come last because they are handed finished
// controls.
void TForm1::CreateControls() {
    CreateWorkingArea();
    QWidget* const area = workingArea_->widget();
    // A local set that is emptied as the method goes on: each raster moves into the control or the
    // page table that keeps it, so none may be read again after its std::move. Only the bike is
    // used twice. Image3 therefore gets it without a move, and Image2 takes it further down.
    PictureSet pictures = PictureSet::LoadEmbedded();
    Image3 = Factory::Picture(area, u"Image3", layout::kImage3, pictures.bike);
    Image4 = Factory::Picture(area, u"Image4", layout::kImage4, std::move(pictures.car));
    Image5 = Factory::Picture(area, u"Image5", layout::kImage5, std::move(pictures.rodsVertical));
    Image6 = Factory::Picture(area, u"Image6", layout::kImage6, std::move(pictures.ufo));
    Image7 = Factory::Picture(area, u"Image7", layout::kImage7, std::move(pictures.rodsHorizontal));
    // Hidden, these holders also stay out of area->childrenRect(), so their places do not count
    // when the area is measured at the end.
    for (PictureBox* holder : {Image3, Image4, Image5, Image6, Image7}) {
        holder->hide();
    }

    CreateCommandPanel();

    ScrollBox1 = Factory::Named(new QScrollArea(area), u"ScrollBox1");
    // Without a parent for now: CreateFrameView passes it to ScrollBox1 with setWidget, which
    // takes ownership. It needs its full size here, since the scroll box does not resize its
    // widget but scrolls over it.
    auto* frameArea = new QWidget;
    frameArea->resize(layout::kFrameArea.size());
    Image1 =
        Factory::Picture(frameArea, u"Image1", layout::kFrameArea, std::move(pictures.background));
    // Made after Image1 and given the same rectangle in CreateFrameView, so it lies on top of the
    // background: siblings stack in the order of their creation.
    PaintBox1 = Factory::Named(new PaintBox(frameArea), u"PaintBox1");
    CreateFrameView(frameArea);

    Panel6 = Factory::Panel(area, u"Panel6", layout::kPanel6, layout::kWhite);
    Image2 = Factory::Picture(Panel6, u"Image2", layout::kImage2, std::move(pictures.bike));
    Panel6->setAcceptDrops(true);
    CreateRestView();

    CreateSettings();
    CreateManualShiftPanel();

    Panel1 = Factory::Panel(area, u"Panel1", layout::kPanel1, layout::kDarkGrey);
    // Starts with an empty raster; the language switch made below receives this control together
    // with the info pages of both languages.
    Image8 = Factory::Picture(Panel1, u"Image8", layout::kImage8, Raster());
    CreateInfoPanel();

    CreateViewPanel();
    CreateReadouts();
    CreateComparisonView();
    CreateLanguagePanel();
    CreateSolidPanel();
    CreateSpacetimeCheck();
    LanguageSwitch::InfoPages infoPages;
    // The enum's value is the index, so each language finds its pages wherever it stands here. An
    // entry holds the info page first and the rotation page second.
    infoPages[static_cast<std::size_t>(Language::kGerman)] = {std::move(pictures.info),
                                                              std::move(pictures.infoRotation)};
    infoPages[static_cast<std::size_t>(Language::kEnglish)] = {
        std::move(pictures.infoEnglish), std::move(pictures.infoRotationEnglish)};
    // Takes the two language buttons and Image8 as they are at this moment, so CreateLanguagePanel
    // and the creation of Image8 must come before it.
    languageSwitch_.emplace(LanguageSwitch::Controls{LanguageGerman, LanguageEnglish, Image8},
                            std::move(infoPages));
    // From the window's corner to the farthest control, the comparison
    // frame view included while it is still hidden.
    const QRect used = area->childrenRect().united(layout::kComparisonBox);
    // QRect::right() is left + width - 1, hence the + 1. The size counts from the area's corner,
    // not from the leftmost control: with a left edge of 8 and a width of 100, right() is 107 and
    // the area becomes 108 wide, where width() alone would cut off 8 columns.
    area->setFixedSize(used.right() + 1, used.bottom() + 1);
    // This call and the next append to the window's layout, so their order decides the order from
    // top to bottom: working area, presentation, readout bar. CreateCompactLayout also relies on
    // the controls of all the panels above.
    CreatePresentation();
    CreateCompactLayout();
}

// Every control lies on one fixed-size area, which fills the window. Where
// the window is smaller than that area (a small screen, a large scale
// factor) scroll bars appear, so that every control stays reachable; on a
// large enough screen the area sits in the window's top-left corner as if
// it were the window itself.
void TForm1::CreateWorkingArea() {
    workingArea_ = Factory::Named(new QScrollArea(this), u"WorkingArea");
    workingArea_->setFrameShape(QFrame::NoFrame);
    // Moving the focus scrolls the focused control into view; the area
    // itself takes no focus.
    workingArea_->setFocusPolicy(Qt::NoFocus);
    // The area keeps the size it is given instead of following the viewport; that difference is
    // what brings the scroll bars.
    workingArea_->setWidgetResizable(false);
    workingArea_->viewport()->setAutoFillBackground(false);
    // No member keeps this widget: setWidget makes the scroll area its owner, and the other
    // methods reach it through workingArea_->widget().
    auto* area = new QWidget;
    area->setAutoFillBackground(false);
    workingArea_->setWidget(area);
    // Constructed with the window as parent, this becomes the layout that layout() returns in
    // CreatePresentation and CreateCompactLayout, so it must exist before they run. Without
    // margins and spacing the area begins exactly at the window's corner.
    auto* windowLayout = new QVBoxLayout(this);
    windowLayout->setContentsMargins(0, 0, 0, 0);
    windowLayout->setSpacing(0);
    windowLayout->addWidget(workingArea_);
}

// The six numbered buttons share one size, so `place` needs only their corner; the step and
// presentation buttons bring whole rectangles. The order of creation is not that of the numbers
// but the one SetTabOrder repeats, and a button moved here should move there too.
void TForm1::CreateCommandPanel() {
    Panel5 = Factory::Panel(workingArea_->widget(), u"Panel5", layout::kPanel5, layout::kPanelGrey);
    const auto place = [](QPoint position) { return QRect(position, layout::kCommandButtonSize); };
    const int size = layout::kLargeFontPixels;
    Button1 = Factory::Button(Panel5, u"Button1", QString(), place(layout::kButton1), size);
    Button4 = Factory::Button(Panel5, u"Button4", QString(), place(layout::kButton4), size);
    // Though hidden at first, it keeps its link in SetTabOrder's chain: Qt passes over hidden
    // widgets when the focus moves on.
    Button4->hide();
    Button3 = Factory::Button(Panel5, u"Button3", QString(), place(layout::kButton3), size);
    Button5 = Factory::Button(Panel5, u"Button5", QString(), place(layout::kButton5), size);
    Button2 = Factory::Button(Panel5, u"Button2", QString(), place(layout::kButton2), size);
    Button6 = Factory::Button(Panel5, u"Button6", QString(), place(layout::kButton6), size);
    // Arrows read the same in either language, so these two captions are set here and not left
    // empty like the others.
    StepBackButton = Factory::Button(Panel5, u"StepBackButton", QStringLiteral("◀"),
                                     layout::kStepBackButton, size);
    StepForwardButton = Factory::Button(Panel5, u"StepForwardButton", QStringLiteral("▶"),
                                        layout::kStepForwardButton, size);
    PresentationButton = Factory::Button(Panel5, u"PresentationButton", QString(),
                                         layout::kPresentationButton, size);
}

void TForm1::CreateSolidPanel() {
    SolidChoice =
        Factory::Group(workingArea_->widget(), u"SolidChoice", QString(), layout::kSolidGroup);
    const QStringView names[] = {u"SolidDie", u"SolidGlobe", u"SolidPoles"};
    // The loop runs as far as SolidChoices does, so `names` needs an entry for each element. The
    // button at index 2 lies two spacings below the first. FillCompactMenu lists the captions in
    // this same order as the choices of Setting::kSolid, so the order must not change on one side
    // only.
    for (std::size_t index = 0; index < SolidChoices.size(); ++index) {
        SolidChoices[index] =
            Factory::RadioButton(SolidChoice, names[index], QString(),
                                 layout::kSolidChoice1.translated(
                                     0, static_cast<int>(index) * layout::kSolidChoiceSpacing),
                                 style_);
    }
}

// Bound to the lesson once it exists (TForm1's constructor).
void TForm1::CreatePresentation() {
    // The rest view's four controls are dereferenced here, so Panel6, Image2 and CreateRestView's
    // controls must already exist. Keys pressed in the presentation end in KeyPressed, as those of
    // CreateShortcuts do, and the second callback leaves the mode through SetPresentation.
    presentation_ =
        Factory::Named(new PresentationView(
                           frameImage_, comparisonImage_, {*Panel6, *Image2, *Shape1, *Label5},
                           [this](keys::KeyAction action) { KeyPressed(action); },
                           [this] { SetPresentation(false); }, this),
                       u"Presentation");
    // Shares the window's layout with the working area. A hidden widget takes no room in a layout,
    // so the working area has the space to itself until the presentation is shown.
    layout()->addWidget(presentation_);
    presentation_->hide();
}

// Sets up ScrollBox1 and PaintBox1, which CreateControls has just made, and puts the finished
// frame area into the scroll box last.
void TForm1::CreateFrameView(QWidget* frameArea) {
    ScrollBox1->setGeometry(layout::kScrollBox1);
    ScrollBox1->setStyle(style_);
    new FocusRing(*ScrollBox1);
    Factory::SetColour(*ScrollBox1, QPalette::Window, layout::kGray);
    // Ties the background to the palette entry set just above, so that the grey shows wherever the
    // frame does not cover the viewport.
    ScrollBox1->setBackgroundRole(QPalette::Window);
    // The 300 rows always fit; only the 1500 columns scroll.
    ScrollBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A bar that is always present keeps the viewport's height the same whether or not the columns
    // fit. Its value is also what ShownColumns divides by the zoom factor to find the first
    // visible column.
    ScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // With tracking, valueChanged comes during a drag and not only on release, so what is
    // connected to it, such as the spacetime diagram's repaint, follows the handle.
    ScrollBox1->horizontalScrollBar()->setTracking(true);
    PaintBox1->setGeometry(layout::kFrameArea);
    ScrollBox1->setWidget(frameArea);
}

// Both controls are children of Panel6 made after Image2, and so lie above it where they overlap.
// CreatePresentation takes them by reference later.
void TForm1::CreateRestView() {
    Shape1 = Factory::Named(
        new Shape(Panel6, Shape::Style{layout::kShapePenWidth, QColor(layout::kBlack),
                                       QColor(layout::kWhite)}),
        u"Shape1");
    Shape1->setGeometry(layout::kShape1);
    Label5 = Factory::Label(Panel6, u"Label5", QString(), layout::kLabel5);
}

void TForm1::CreateSettings() {
    GroupBox1 = Factory::Group(workingArea_->widget(), u"GroupBox1", QString(), layout::kGroupBox1);
    RadioButton1 =
        Factory::RadioButton(GroupBox1, u"RadioButton1", QString(), layout::kRadioButton1, style_);
    // Radio buttons with a common parent exclude each other, so checking another button of
    // GroupBox1 clears this one without further code.
    RadioButton1->setChecked(true);
    RadioButton2 =
        Factory::RadioButton(GroupBox1, u"RadioButton2", QString(), layout::kRadioButton2, style_);
    // The numbers jump from 2 to 8 because RadioButton3 to RadioButton7 are the step widths in
    // GroupBox4.
    RadioButton8 =
        Factory::RadioButton(GroupBox1, u"RadioButton8", QString(), layout::kRadioButton8, style_);
    RadioButton9 =
        Factory::RadioButton(GroupBox1, u"RadioButton9", QString(), layout::kRadioButton9, style_);
    RadioButton10 = Factory::RadioButton(GroupBox1, u"RadioButton10", QString(),
                                         layout::kRadioButton10, style_);
    // Takes the check from the five while an own picture or a solid is the
    // object, so that choosing any of them again reloads it.
    GroupBox2 = Factory::Group(workingArea_->widget(), u"GroupBox2", QString(), layout::kGroupBox2);
    // The braces hold minimum, maximum and start value, in this order; the other two setting bars
    // are built the same way.
    ScrollBar1 = Factory::ScrollBar(
        GroupBox2, u"ScrollBar1", layout::kSettingScrollBar,
        {controls::kSpeedMinimum, controls::kSpeedMaximum, controls::kSpeedInitial}, style_);
    Edit1 = Factory::ValueDisplay(GroupBox2, u"Edit1", QString());

    GroupBox3 = Factory::Group(workingArea_->widget(), u"GroupBox3", QString(), layout::kGroupBox3);
    ScrollBar2 = Factory::ScrollBar(
        GroupBox3, u"ScrollBar2", layout::kSettingScrollBar,
        {controls::kDistanceMinimum, controls::kDistanceMaximum, controls::kDistanceInitial},
        style_);
    // Formatted from the constant at which ScrollBar2 starts, so box and bar agree before anything
    // is moved. ShiftEdit and ScrollBar3 are paired in the same way.
    Edit2 = Factory::ValueDisplay(GroupBox3, u"Edit2",
                                  DisplayFormat::DistanceText(controls::kDistanceInitial));
    SolidDistanceNote =
        Factory::Label(GroupBox3, u"SolidDistanceNote", QString(), layout::kSolidNote);
    SolidDistanceNote->hide();

    GroupBox4 = Factory::Group(workingArea_->widget(), u"GroupBox4", QString(), layout::kGroupBox4);
    const auto place = [](QPoint position) { return QRect(position, layout::kStepButtonSize); };
    const QPoint positions[] = {layout::kRadioButton3, layout::kRadioButton4, layout::kRadioButton5,
                                layout::kRadioButton6, layout::kRadioButton7};
    // Addresses of the members, not their values: the buttons do not exist yet, and the loop
    // stores each new one through its address.
    QRadioButton** const buttons[] = {&RadioButton3, &RadioButton4, &RadioButton5, &RadioButton6,
                                      &RadioButton7};
    // Index 0 gives the name RadioButton3 (0 + 3) and index 4 gives RadioButton7. `positions` and
    // `buttons` have five entries, so kStepWidths may not have more. A button starts checked only
    // if its width equals kDefaultStepWidth, so that default must be one of the listed widths.
    for (std::size_t index = 0; index < controls::kStepWidths.size(); ++index) {
        const int width = controls::kStepWidths[index];
        *buttons[index] = Factory::RadioButton(
            GroupBox4, QStringLiteral("RadioButton%1").arg(index + kFirstStepButtonNumber),
            QString::number(width), place(positions[index]), style_);
        (*buttons[index])->setChecked(width == controls::kDefaultStepWidth);
    }
}

// Must run after CreateSettings, because the loop at its end also opens Edit1 and Edit2 for
// typing.
void TForm1::CreateManualShiftPanel() {
    Panel2 = Factory::Panel(workingArea_->widget(), u"Panel2", layout::kPanel2, layout::kPanelGrey);
    Label2 = Factory::Label(Panel2, u"Label2", QString(), layout::kLabel2);
    Factory::SetColour(*Label2, QPalette::WindowText, layout::kWhite);
    Button8 =
        Factory::Button(Panel2, u"Button8", QString(), layout::kButton8, layout::kLargeFontPixels);
    Factory::SetColour(*Button8, QPalette::ButtonText, layout::kBlack);
    // ArrangeFor passes this bar's value to MoveRestView after a change of arrangement, so that
    // the rest view keeps its shift at the new scale.
    ScrollBar3 = Factory::ScrollBar(
        Panel2, u"ScrollBar3", layout::kScrollBar3,
        {controls::kShiftMinimum, controls::kShiftMaximum, controls::kShiftInitial}, style_);
    ShiftEdit = Factory::ValueDisplay(Panel2, u"ShiftEdit",
                                      DisplayFormat::DistanceText(controls::kShiftInitial));
    // ValueDisplay takes no rectangle; Edit1 and Edit2 stay where it puts them, while this box
    // needs a place of its own on Panel2.
    ShiftEdit->setGeometry(layout::kShiftEdit);
    // The three value boxes take a typed value (TypedValueFinished).
    for (QLineEdit* edit : {Edit1, Edit2, ShiftEdit}) edit->setReadOnly(false);
}

void TForm1::CreateInfoPanel() {
    // The callbacks reach guide_ and the window only when a button is clicked, so guide_ need not
    // exist yet while the list is being built. Panel1 must, as it is dereferenced here.
    lessonList_ = new LessonList(*Panel1, layout::kLessonList,
                                 {[this](int lesson) {
                                      // Does what a click on Button7 does first, and only then
                                      // begins the lesson.
                                      Button7Click();
                                      guide_->Begin(lesson);
                                  },
                                  [this] { ShowTeacherPage(); }});
    Label1 = Factory::Label(Panel1, u"Label1", QString(), layout::kLabel1);
    Factory::SetColour(*Label1, QPalette::WindowText, layout::kWhite);
    Button7 =
        Factory::Button(Panel1, u"Button7", QString(), layout::kButton7, layout::kLargeFontPixels);
    InfoPartButton = Factory::Button(Panel1, u"InfoPartButton", QString(), layout::kInfoPartButton,
                                     layout::kLargeFontPixels);
}

// The controls made here all belong to ViewChoice, which CreateCompactLayout passes on as a single
// block. Their counterparts in the menus are written out in FillCompactMenu, so a control added
// here needs an entry there to be offered in the compact arrangement too.
void TForm1::CreateViewPanel() {
    QWidget* const area = workingArea_->widget();
    ViewChoice = Factory::Group(area, u"ViewChoice", QString(), layout::kViewGroup);
    const QStringView names[] = {u"ViewCamera", u"ViewContraction", u"ViewLightTravel"};
    QRadioButton** const buttons[] = {&ViewCamera, &ViewContraction, &ViewLightTravel};
    // `names`, `buttons` and kViewKinds run in parallel and must keep the same order and length.
    // The button at index 1 lies one spacing below ViewCamera, the one at index 2 two spacings.
    for (std::size_t index = 0; index < kViewKinds.size(); ++index) {
        const QRect place = layout::kViewChoice1.translated(
            0, static_cast<int>(index) * layout::kViewChoiceSpacing);
        *buttons[index] = Factory::RadioButton(ViewChoice, names[index], QString(), place, style_);
    }
    ViewCamera->setChecked(true);

    ComparisonCheck = Factory::Named(new QCheckBox(QString(), ViewChoice), u"ComparisonCheck");
    ComparisonCheck->setGeometry(layout::kComparisonCheck);
    ComparisonChoice = Factory::Named(new QComboBox(ViewChoice), u"ComparisonChoice");
    ComparisonChoice->setGeometry(layout::kComparisonChoice);
    // Row n stands for view kind n, and the item's data holds the same number. The setCurrentIndex
    // call below depends on this when it turns a ViewKind directly into a row. The texts are empty
    // at first because they depend on the language.
    for (std::size_t index = 0; index < kViewKinds.size(); ++index) {
        ComparisonChoice->addItem(QString(), static_cast<int>(index));
    }
    // Camera picture above, measured picture below: the pair a class
    // compares first.
    ComparisonChoice->setCurrentIndex(static_cast<int>(ViewKind::kContraction));
    Factory::SetColour(*ComparisonChoice, QPalette::Text, layout::kBlack);
    Factory::SetColour(*ComparisonChoice, QPalette::WindowText, layout::kBlack);

    OwnPictureButton = Factory::Button(ViewChoice, u"OwnPictureButton", QString(),
                                       layout::kOwnPictureButton, layout::kLargeFontPixels);
    // A child takes palette entries from its parent unless it sets them itself; the explicit black
    // keeps the caption independent of the group's colours.
    Factory::SetColour(*OwnPictureButton, QPalette::ButtonText, layout::kBlack);

    // Makes a button with a black caption on ViewChoice, and not only for exports: the zoom
    // buttons come from it too. It reads ViewChoice through `this`, so the group must exist before
    // the first call.
    const auto exportButton = [this](QStringView name, const QRect& place) {
        QPushButton* button =
            Factory::Button(ViewChoice, name, QString(), place, layout::kLargeFontPixels);
        Factory::SetColour(*button, QPalette::ButtonText, layout::kBlack);
        return button;
    };
    SaveButton = exportButton(u"SaveButton", layout::kSaveButton);
    RunExportButton = exportButton(u"RunExportButton", layout::kRunExportButton);
    WorksheetButton = exportButton(u"WorksheetButton", layout::kWorksheetButton);

    ZoomLabel = Factory::Label(ViewChoice, u"ZoomLabel", QString(), layout::kZoomLabel);
    ZoomOutButton = exportButton(u"ZoomOutButton", layout::kZoomOutButton);
    // The zoom captions are signs, not words, and need no translation. FillCompactMenu copies them
    // from the buttons, so the menu shows the same signs.
    ZoomOutButton->setText(QStringLiteral("−"));
    ZoomResetButton = exportButton(u"ZoomResetButton", layout::kZoomResetButton);
    ZoomResetButton->setText(QStringLiteral("1×"));
    ZoomInButton = exportButton(u"ZoomInButton", layout::kZoomInButton);
    ZoomInButton->setText(QStringLiteral("+"));
    TempoLabel = Factory::Label(ViewChoice, u"TempoLabel", QString(), layout::kTempoLabel);
    TempoChoice = Factory::Named(new QComboBox(ViewChoice), u"TempoChoice");
    TempoChoice->setGeometry(layout::kTempoChoice);
    // The text is for display, while the slowdown itself travels as the item's data.
    // FillCompactMenu repeats the texts row by row for Setting::kTempo, so the order of kSlowdowns
    // decides both lists.
    for (const int slowdown : controls::kSlowdowns) {
        TempoChoice->addItem(DisplayFormat::TempoText(slowdown), slowdown);
    }
    Factory::SetColour(*TempoChoice, QPalette::Text, layout::kBlack);
    Factory::SetColour(*TempoChoice, QPalette::WindowText, layout::kBlack);
    SamplingCheck = Factory::Named(new QCheckBox(QString(), ViewChoice), u"SamplingCheck");
    SamplingCheck->setGeometry(layout::kSamplingCheck);
    ProjectionCheck = Factory::Named(new QCheckBox(QString(), ViewChoice), u"ProjectionCheck");
    ProjectionCheck->setGeometry(layout::kProjectionCheck);
}

void TForm1::CreateReadouts() {
    ReadoutPanel =
        Factory::Group(workingArea_->widget(), u"ReadoutPanel", QString(), layout::kReadoutGroup);
    const QStringView names[] = {
        u"SpeedReadout",   u"LorentzFactorReadout", u"CameraTimeReadout",   u"ShiftReadout",
        u"AbreastReadout", u"SeenColumnReadout",    u"EmissionTimeReadout", u"RulerReadout"};
    // The array's length is fixed by kReadoutRows, so a row without an entry would be a null
    // pointer that the loop below writes through. A new readout needs a name, a member and a
    // higher count together.
    QLabel** const values[kReadoutRows] = {
        &SpeedReadout,   &LorentzFactorReadout, &CameraTimeReadout,   &ShiftReadout,
        &AbreastReadout, &SeenColumnReadout,    &EmissionTimeReadout, &RulerReadout};
    for (std::size_t row = 0; row < std::size(values); ++row) {
        const int top = layout::kReadoutTop + static_cast<int>(row) * layout::kReadoutSpacing;
        readoutCaptions_[row] =
            Factory::Label(ReadoutPanel, QStringLiteral("ReadoutCaption%1").arg(row), QString(),
                           QRect(layout::kReadoutLabelLeft, top, layout::kReadoutLabelWidth,
                                 layout::kReadoutHeight));
        *values[row] = Factory::Label(ReadoutPanel, names[row], QString(),
                                      QRect(layout::kReadoutValueLeft, top,
                                            layout::kReadoutValueWidth, layout::kReadoutHeight));
        (*values[row])->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    // Replaces the place the loop gave this value; its caption stays in the row.
    RulerReadout->setGeometry(layout::kRulerReadout);
    // The column abreast, or in words that the object has passed the camera
    // in the lab: two lines where the words need them, centred on the row.
    AbreastReadout->setWordWrap(true);
    // Moves the top edge up and the bottom edge down by the same amount, so the height grows by
    // twice the constant and the centre stays. A row 20 high with a growth of 6 would become 32
    // high.
    AbreastReadout->setGeometry(AbreastReadout->geometry().adjusted(
        0, -layout::kTwoLineReadoutGrowth, 0, layout::kTwoLineReadoutGrowth));
    ExplanationsButton = Factory::Button(ReadoutPanel, u"ExplanationsButton", QString(),
                                         layout::kExplanationsButton, layout::kSmallFontPixels);
    Explanations = new ExplanationPanel(*Panel6, *ExplanationsButton);
    // A loop of its own, after the places of RulerReadout and AbreastReadout have been changed.
    // MoveReadouts puts the labels back by these rectangles when the window leaves the compact
    // arrangement; recorded in the first loop, they would bring back the plain row places for
    // those two.
    for (std::size_t row = 0; row < std::size(values); ++row) {
        readoutValues_[row] = *values[row];
        readoutCaptionPlaces_[row] = readoutCaptions_[row]->geometry();
        readoutValuePlaces_[row] = (*values[row])->geometry();
    }
}

// A caption or note lying on a frame view's viewport, over the frame and
// unmoved by its scrolling.
QLabel* TForm1::CreateFrameNote(QScrollArea& view, QStringView name, QPoint at) {
    // The parent is the viewport and not the scrolled widget, and scrolling moves only the latter.
    // The width is 0 as long as there is no text to fit, so a note that is shown without being
    // resized stays invisible.
    QLabel* const note = Factory::Label(view.viewport(), name, QString(),
                                        QRect(at, QSize(0, layout::kReadoutHeight)));
    Factory::SetColour(*note, QPalette::Window, layout::kNoteColour);
    Factory::SetColour(*note, QPalette::WindowText, layout::kBlack);
    // A label paints no background by default; without this the note colour would not appear and
    // the text would stand directly on the frame.
    note->setAutoFillBackground(true);
    note->setMargin(layout::kNoteMargin);
    note->hide();
    return note;
}

void TForm1::CreateComparisonView() {
    ComparisonScroll = Factory::Named(new QScrollArea(workingArea_->widget()), u"ComparisonScroll");
    ComparisonScroll->setGeometry(layout::kComparisonBox);
    ComparisonScroll->setStyle(style_);
    Factory::SetColour(*ComparisonScroll, QPalette::Window, layout::kGray);
    ComparisonScroll->setBackgroundRole(QPalette::Window);
    // Scrolled by the frame view's bar, so that both show the same columns.
    ComparisonScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ComparisonScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With the focus it could be scrolled by the keyboard and drift away from the columns the
    // frame view shows.
    ComparisonScroll->setFocusPolicy(Qt::NoFocus);
    ComparisonView = Factory::Named(new PaintBox(nullptr), u"ComparisonView");
    // The same area as PaintBox1, so that one scroll value means the same columns in both views.
    // The scroll area becomes the owner with setWidget, hence no parent above.
    ComparisonView->setGeometry(layout::kFrameArea);
    ComparisonScroll->setWidget(ComparisonView);
    // Being hidden takes it out of childrenRect(), which is why CreateControls adds kComparisonBox
    // by hand when it measures the area.
    ComparisonScroll->hide();
    FrameCaption = CreateFrameNote(*ScrollBox1, u"FrameCaption", layout::kFrameCaption);
    ComparisonCaption =
        CreateFrameNote(*ComparisonScroll, u"ComparisonCaption", layout::kFrameCaption);
    RunEndNote = CreateFrameNote(*ScrollBox1, u"RunEndNote", layout::kRunEndNote);
}

// The language switch: each language under its own name, so that it can be
// found whatever language the window speaks.
void TForm1::CreateLanguagePanel() {
    LanguageChoice = Factory::Group(workingArea_->widget(), u"LanguageChoice", QString(),
                                    layout::kLanguageGroup);
    LanguageGerman = Factory::RadioButton(LanguageChoice, u"LanguageGerman",
                                          LanguageInfo::NativeName(Language::kGerman),
                                          layout::kLanguageChoice1, style_);
    LanguageEnglish = Factory::RadioButton(
        LanguageChoice, u"LanguageEnglish", LanguageInfo::NativeName(Language::kEnglish),
        layout::kLanguageChoice1.translated(layout::kLanguageChoiceSpacing, 0), style_);
    LanguageGerman->setChecked(true);
}

void TForm1::CreateShortcuts() {
    // One shortcut for each binding, owned by the window and active whichever of its controls has
    // the focus. A key may stand in the table only once: for a key claimed twice Qt emits
    // activatedAmbiguously instead of activated, and neither action would run.
    for (const keys::KeyBinding& binding : keys::kKeyBindings) {
        // The key's length is passed along, so the text need not end in a null character.
        // PortableText reads key names the same way whatever the system's language.
        auto* shortcut = new QShortcut(
            QKeySequence(
                QString::fromLatin1(binding.key.data(), static_cast<qsizetype>(binding.key.size())),
                QKeySequence::PortableText),
            this);
        // The action is copied into the lambda, which therefore does not depend on the loop's
        // reference when the key is pressed later.
        connect(shortcut, &QShortcut::activated, this,
                [this, action = binding.action] { KeyPressed(action); });
    }
}

// Runs once all the controls exist, including loadingNotice_, which CreateControls does not make;
// both it and lessonList_ are dereferenced in the chain. The lesson buttons 0 to 3 are written out
// one by one, so a further lesson needs a line here, whereas FillCompactMenu counts up to
// kGuidedLessonCount.
void TForm1::SetTabOrder() {
    // Container by container: Panel5, ScrollBox1, Panel6 (nothing to
    // focus), GroupBox1 to GroupBox4, Panel1, Panel2; inside each, the
    // creation order.
    QWidget* const chain[] = {Button1,
                              Button4,
                              Button3,
                              Button5,
                              Button2,
                              Button6,
                              StepBackButton,
                              StepForwardButton,
                              PresentationButton,
                              ScrollBox1,
                              RadioButton1,
                              RadioButton2,
                              RadioButton8,
                              RadioButton9,
                              RadioButton10,
                              ScrollBar1,
                              Edit1,
                              ScrollBar2,
                              Edit2,
                              RadioButton3,
                              RadioButton4,
                              RadioButton5,
                              RadioButton6,
                              RadioButton7,
                              Button7,
                              InfoPartButton,
                              lessonList_->LessonButton(0),
                              lessonList_->LessonButton(1),
                              lessonList_->LessonButton(2),
                              lessonList_->LessonButton(3),
                              lessonList_->TeachersButton(),
                              Button8,
                              ScrollBar3,
                              ShiftEdit,
                              ViewCamera,
                              ViewContraction,
                              ViewLightTravel,
                              ComparisonCheck,
                              ComparisonChoice,
                              OwnPictureButton,
                              loadingNotice_->CancelButton(),
                              SaveButton,
                              RunExportButton,
                              WorksheetButton,
                              ZoomOutButton,
                              ZoomResetButton,
                              ZoomInButton,
                              TempoChoice,
                              SamplingCheck,
                              ProjectionCheck,
                              ExplanationsButton,
                              LanguageGerman,
                              LanguageEnglish,
                              SolidChoices[0],
                              SolidChoices[1],
                              SolidChoices[2],
                              SpacetimeCheck,
                              RunPlotCheck};
    // Each call places the second widget directly after the first, so the pairs must overlap and
    // run from the front: Button1 and Button4, then Button4 and Button3, and so on. Starting at 1
    // gives the first entry its role as predecessor only.
    for (std::size_t index = 1; index < std::size(chain); ++index) {
        setTabOrder(chain[index - 1], chain[index]);
    }
}

}  // namespace relcam
