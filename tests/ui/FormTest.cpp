/*
 * Drives a real, maximised window by clicks, typed keys and scroll bar actions, and checks its
 * layout, captions, stacking, tab order, and how input reaches the settings, the rest picture and
 * the computed frame. A new window is opened before each test and each data row and destroyed
 * afterwards, so the tests share nothing but one German locale object that lives for the whole
 * run. Expected frames are computed from the object picture apart from the window and compared
 * with both the window's frame and the picture painted on screen. Moving a control and computing a
 * frame are separate steps for the hand-set shift, while speed and distance take effect at once.
 */
#include <QFontInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <optional>

#include "FormDriver.h"
#include "ScopedDefaultLocale.h"
#include "assets/RasterImage.h"
#include "imaging/ApparentPositionModel.h"
#include "imaging/FrameRenderer.h"
#include "ui/FormLayout.h"
#include "ui/PaintBox.h"
#include "ui/PictureBox.h"

using relcam::Raster;
using relcam::TForm1;
using namespace relcam::test;

namespace {

// An empty result means that the widget has no caption: the layout test compares it with the
// table's empty default, and the fitting test skips such a widget. Radio and push buttons both
// take the first branch. For a line edit the text it holds counts, so the layout table can also
// pin start values such as "0,8".
QString Caption(const QWidget* widget) {
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) return button->text();
    if (const auto* label = qobject_cast<const QLabel*>(widget)) return label->text();
    if (const auto* box = qobject_cast<const QGroupBox*>(widget)) return box->title();
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) return edit->text();
    return {};
}

// The room a control's style leaves for its caption.
QRect CaptionRoom(QWidget* widget) {
    // initFrom copies the widget's rectangle, state and font metrics into the option. The style
    // works from the option, so without this step it would measure an empty rectangle.
    QStyleOptionButton option;
    option.initFrom(widget);
    if (qobject_cast<QRadioButton*>(widget)) {
        return widget->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, widget);
    }
    if (qobject_cast<QPushButton*>(widget)) {
        return widget->style()->subElementRect(QStyle::SE_PushButtonContents, &option, widget);
    }
    // Labels, edits and group boxes get their whole rectangle. A group title's indent is therefore
    // added to the needed width by the caller, not taken off here.
    return widget->rect();
}

// Searches all descendants by object name, however deep, but not the form itself, and gives null
// when there is no match.
QWidget* Control(TForm1& form, const QString& name) {
    return form.findChild<QWidget*>(name);
}

// Paints the widget itself into an image, so nothing that lies over it on screen gets in. The
// fixed format matters because QImage counts two images of different formats as unequal even when
// their pixels agree.
QImage Grab(QWidget* widget) {
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace

// Lets QTest carry the language as a data column. The macro has to stand outside any namespace and
// before the first addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(relcam::Language)

class FormTest : public QObject {
    Q_OBJECT

  private slots:
    // QTest finds these slots by name: the two TestCase slots run once around the whole run, init
    // and cleanup around each test function and each of its data rows.
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void startsOnInfoPageWithStartFrame();
    void speedDisplayFollowsTheLanguage();
    void showingAgainRunsNoSecondStart();
    // A slot with the suffix _data fills the table for the slot of the same name without it, which
    // then runs once per row.
    void controlsFollowTheLayout_data();
    void controlsFollowTheLayout();
    void captionsFitTheirControls_data();
    void captionsFitTheirControls();
    void windowChildrenStackInCreationOrder();
    void tabOrderFollowsContainers();
    void simulationAndInfoSwitchTheInfoPage();
    void choosingAnObjectCopiesPictureAndResets_data();
    void choosingAnObjectCopiesPictureAndResets();
    void choosingTheSameObjectDoesNothing();
    void manualShiftMovesOnlyTheRestPicture();
    void computeAtShiftShowsTheHandSetShift_data();
    void computeAtShiftShowsTheHandSetShift();
    void speedAndDistanceBarsUpdateDisplays_data();
    void speedAndDistanceBarsUpdateDisplays();
    void valuesCanBeTyped();
    void stepButtonsSetTheStepWidth_data();
    void stepButtonsSetTheStepWidth();

  private:
    // An optional, so that the locale object lives from initTestCase to cleanupTestCase and not as
    // long as the test object.
    std::optional<ScopedDefaultLocale> german_;
    // Owns the window; the tests borrow it by reference and must not keep that reference past
    // cleanup.
    std::unique_ptr<TForm1> form_;
};

// Runs before the first init, so the locale object exists before any window is opened.
void FormTest::initTestCase() {
    german_.emplace(QLocale(QLocale::German, QLocale::Germany));
}

void FormTest::cleanupTestCase() {
    german_.reset();
}

// When this check fails, QTest skips the test function, which is why the tests use form_ without
// checking it again.
void FormTest::init() {
    form_ = OpenForm();
    QVERIFY(form_);
}

// Runs after a failed test as well, so a window left in the middle of a sequence does not reach
// the next one.
void FormTest::cleanup() {
    form_.reset();
}

void FormTest::startsOnInfoPageWithStartFrame() {
    TForm1& form = *form_;
    QCOMPARE(form.windowTitle(), QStringLiteral("Wie sehen relativistische Bewegungen aus?"));
    // The state is a set of flags, so the test looks for the one bit and does not compare the
    // whole value.
    QVERIFY(form.windowState() & Qt::WindowMaximized);

    // The info panel covers the working area.
    QVERIFY(form.Panel1->isVisible());
    // childAt returns the deepest child at a point, which may be a picture or button on the panel.
    // The panel counts as lying on top when the hit is the panel itself or something inside it.
    QWidget* atCentre = form.childAt(form.Panel1->geometry().center());
    QVERIFY(atCentre == form.Panel1 || form.Panel1->isAncestorOf(atCentre));

    QVERIFY(form.RadioButton1->isChecked());
    QVERIFY(form.RadioButton6->isChecked());
    QCOMPARE(form.Edit1->text(), QStringLiteral("0,8"));
    QCOMPARE(form.Edit2->text(), QStringLiteral("40"));
    // isHidden asks for the button's own flag, whereas isVisible would also depend on its parents
    // being shown.
    QVERIFY(!form.Button3->isHidden());
    QVERIFY(form.Button4->isHidden());
    // This screen has room for all 1500 columns: nothing to scroll.
    QCOMPARE(form.ScrollBox1->horizontalScrollBar()->maximum(), 0);
    QVERIFY(form.ScrollBox1->viewport()->width() >= 1500);

    const relcam::SimulationState& state = form.State();
    QCOMPARE(state.stepWidth, 10);
    // QCOMPARE allows doubles a small relative tolerance, so the ratio need not equal 0.8 to the
    // last bit.
    QCOMPARE(state.speedRatio, 0.8);
    QCOMPARE(state.cameraDistance, 40);
    QCOMPARE(state.objectShift, 0);
    QCOMPARE(state.cameraTime, 0);
    QVERIFY(!state.stopRequested);
    // Image3 holds the picture that belongs to RadioButton1, the choice at the start; Image2 shows
    // the copy that the shift bar moves.
    QVERIFY(form.Image2->Picture() == form.Image3->Picture());
    QVERIFY(form.FrameBitmap() == ResetFrame(form.Image3->Picture()));

    // The frame view shows FrameBitmap as it is, with the camera marker's
    // black ring and white centre around column 1095 of row 150.
    // The camera's foot point is marked over the frame, not in it.
    const QImage shown = Grab(form.PaintBox1);
    QCOMPARE(relcam::test::WithoutFootPointMark(shown),
             relcam::test::WithoutFootPointMark(relcam::ImageView(form.FrameBitmap())));
    const QRgb black = qRgb(0, 0, 0);
    const QRgb white = qRgb(255, 255, 255);
    // The black samples lie on the left, right, top and bottom of a mark 10 pixels wide and high:
    // columns 1090 to 1099 and rows 145 to 154, both ends included. An even size has no middle
    // pixel, so 1094 stands for the centre column.
    QCOMPARE(shown.pixel(1090, 150), black);
    QCOMPARE(shown.pixel(1099, 150), black);
    QCOMPARE(shown.pixel(1094, 145), black);
    QCOMPARE(shown.pixel(1094, 154), black);
    QCOMPARE(shown.pixel(1094, 150), white);
}

// The display's numbers follow the window's language, not the system's
// locale.
void FormTest::speedDisplayFollowsTheLanguage() {
    // Declared before the window, so it is in place while the window opens and is destroyed after
    // it.
    const ScopedDefaultLocale english(QLocale(QLocale::English, QLocale::UnitedStates));
    std::unique_ptr<TForm1> form = OpenForm();
    QVERIFY(form);
    QCOMPARE(form->Edit1->text(), QStringLiteral("0,8"));
    // One single step of the bar is one hundredth: 80 becomes 81 and the box shows 0,81. The start
    // value 80 appears as 0,8, without a trailing zero.
    form->ScrollBar1->triggerAction(QScrollBar::SliderSingleStepAdd);
    QCOMPARE(form->Edit1->text(), QStringLiteral("0,81"));
    // The bar does not move between this call and the next check, so the switch itself has to
    // rewrite the number already shown.
    form->SetLanguage(relcam::Language::kEnglish);
    QCOMPARE(form->Edit1->text(), QStringLiteral("0.81"));
    form->ScrollBar1->triggerAction(QScrollBar::SliderSingleStepAdd);
    QCOMPARE(form->Edit1->text(), QStringLiteral("0.82"));
}

// Computes a frame at shift 500 before hiding and showing the window. A start leaves the shift at
// 0, so a second one would be seen in the state.
void FormTest::showingAgainRunsNoSecondStart() {
    TForm1& form = *form_;
    ShowSimulation(form);
    form.ScrollBar3->setValue(500);
    Click(form.Button8);
    form.showMinimized();
    form.showMaximized();
    form.hide();
    form.show();
    // Gives events still queued by the showing a turn, so that a start posted by them would happen
    // before the checks.
    QTest::qWait(0);
    QCOMPARE(form.State().objectShift, 500);
    QCOMPARE(form.ScrollBar3->value(), 500);
}

// Positions are relative to the parent. Button1 at 30, 32 in Panel5 at 252, 336 thus lies at 282,
// 368 on the working area.
void FormTest::controlsFollowTheLayout_data() {
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("caption");

    // The first argument becomes the row's tag, and the test looks the control up by that tag, so
    // it must be the exact object name.
    const auto row = [](const char* name, const char* parent, QRect geometry,
                        const QString& caption = {}) {
        QTest::newRow(name) << QString::fromLatin1(parent) << geometry << caption;
    };
    row("Image3", "Form1", {856, 360, 410, 300});
    row("Image4", "Form1", {872, 384, 410, 300});
    row("Image5", "Form1", {856, 400, 410, 300});
    row("Image6", "Form1", {848, 544, 410, 300});
    row("Image7", "Form1", {856, 456, 410, 300});
    row("Panel5", "Form1", {252, 336, 137, 297});
    row("Button1", "Panel5", {30, 32, 75, 25}, "Start");
    // Button4 and Button3 share one rectangle; the start and reset checks require that one of the
    // two is hidden and the other not.
    row("Button4", "Panel5", {30, 72, 75, 25}, "Weiter");
    row("Button3", "Panel5", {30, 72, 75, 25}, "Pause");
    row("Button5", "Panel5", {30, 112, 75, 25}, "Reset");
    row("Button2", "Panel5", {30, 192, 75, 25}, "Ende");
    row("Button6", "Panel5", {30, 152, 75, 25}, "Info");
    row("ScrollBox1", "Form1", {0, 8, 1200, 321});
    row("Image1", "ScrollBox1", {0, 0, 1500, 300});
    // Same rectangle as Image1, yet PaintBox1 has to be the one on top;
    // simulationAndInfoSwitchTheInfoPage checks that by hit testing.
    row("PaintBox1", "ScrollBox1", {0, 0, 1500, 300});
    row("Panel6", "Form1", {396, 336, 809, 300});
    row("Image2", "Panel6", {0, 0, 410, 300});
    row("Shape1", "Panel6", {404, 146, 10, 10});
    row("Label5", "Panel6", {384, 128, 47, 16}, "Kamera");
    // The blanks around the group titles belong to the text, as the captions are compared exactly.
    row("GroupBox1", "Form1", {4, 336, 241, 105}, " Bildauswahl ");
    row("RadioButton1", "GroupBox1", {16, 28, 113, 17}, "Velnors Bike");
    row("RadioButton2", "GroupBox1", {16, 52, 81, 17}, "Auto");
    row("RadioButton8", "GroupBox1", {136, 28, 97, 17}, "Stäbe (vert.)");
    row("RadioButton9", "GroupBox1", {16, 76, 113, 17}, "Ufo");
    row("RadioButton10", "GroupBox1", {136, 52, 97, 17}, "Stäbe (hori.)");
    row("GroupBox2", "Form1", {4, 448, 241, 57}, " Geschwindigkeit  v/c  ");
    row("ScrollBar1", "GroupBox2", {10, 26, 169, 12});
    row("Edit1", "GroupBox2", {192, 23, 41, 19}, "0,8");
    row("GroupBox3", "Form1", {4, 512, 241, 57}, " Abstand zur Kamera  (Pixel)  ");
    row("ScrollBar2", "GroupBox3", {10, 26, 169, 12});
    row("Edit2", "GroupBox3", {192, 23, 41, 19}, "40");
    row("GroupBox4", "Form1", {4, 576, 241, 57}, " Schrittweite  (Pixel)  ");
    row("RadioButton3", "GroupBox4", {16, 26, 33, 17}, "1");
    row("RadioButton4", "GroupBox4", {64, 26, 33, 17}, "2");
    row("RadioButton5", "GroupBox4", {104, 26, 33, 17}, "5");
    row("RadioButton6", "GroupBox4", {144, 26, 33, 17}, "10");
    row("RadioButton7", "GroupBox4", {184, 26, 33, 17}, "20");
    row("Panel2", "Form1", {4, 640, 801, 65});
    row("Label2", "Panel2", {16, 22, 166, 16}, "Objekt manuell verschieben");
    row("Button8", "Panel2", {632, 19, 137, 25}, "Bild berechnen");
    row("ScrollBar3", "Panel2", {192, 25, 417, 12});
    row("Panel1", "Form1", {0, 8, 1209, 697});
    row("Image8", "Panel1", {24, 32, 775, 600});
    row("Label1", "Panel1", {808, 664, 145, 16}, "Orvandel, 2020");
    row("Button7", "Panel1", {808, 600, 89, 33}, "Simulation");
}

void FormTest::controlsFollowTheLayout() {
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);
    TForm1& form = *form_;
    QWidget* control = Control(form, QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(control);
    // Controls put into a scroll area are children of its content widget, not of the area. For
    // "Form1" the name search gives null, since it covers descendants only, and the branch below
    // supplies the parent instead.
    QWidget* expectedParent =
        parent == u"ScrollBox1" ? form.ScrollBox1->widget() : Control(form, parent);
    // The window's children lie on its working area, which on a screen
    // as large as this one is the window's client area itself.
    if (parent == u"Form1") expectedParent = form.WorkingArea()->widget();
    // With no offset and no scroll bars, a position on the working area is also a position in the
    // window. Other tests rely on this when they pass a control's geometry to the window's
    // childAt.
    QCOMPARE(form.WorkingArea()->widget()->mapTo(&form, QPoint(0, 0)), QPoint(0, 0));
    QVERIFY(!form.WorkingArea()->horizontalScrollBar()->isVisible());
    QVERIFY(!form.WorkingArea()->verticalScrollBar()->isVisible());
    QCOMPARE(control->parentWidget(), expectedParent);
    // The frame view, and the info page over it, show every column where
    // the window has room for them.
    if (control == form.ScrollBox1 || control == form.Panel1) {
        // The table holds the width before widening. ScrollBox1 has 1200 there, and as its
        // viewport shows at least 1500 columns on this screen, 300 or more are added; Panel1 grows
        // from 1209 by the same amount.
        geometry.setWidth(geometry.width() + form.FrameViewWidening());
    }
    QCOMPARE(control->geometry(), geometry);
    QCOMPARE(Caption(control), caption);
}

void FormTest::captionsFitTheirControls_data() {
    QTest::addColumn<relcam::Language>("language");
    QTest::newRow("German") << relcam::Language::kGerman;
    QTest::newRow("English") << relcam::Language::kEnglish;
}

// Measures every captioned control on the working area in one row per language, since a text that
// fits in one language may be too long in the other. Hidden controls such as Button4 are found and
// measured too.
void FormTest::captionsFitTheirControls() {
    QFETCH(relcam::Language, language);
    TForm1& form = *form_;
    form.SetLanguage(language);
    // The fixed layout; presentation mode lays itself out by its type.
    for (QWidget* control : form.WorkingArea()->findChildren<QWidget*>()) {
        const QString caption = Caption(control);
        if (caption.isEmpty()) continue;
        // A wrapped text takes the lines it needs.
        if (const auto* label = qobject_cast<const QLabel*>(control); label && label->wordWrap()) {
            continue;
        }
        // Taken from the control's own font, which need not be the window's.
        const QFontMetrics metrics(control->font());
        QRect room = CaptionRoom(control);
        int needed = metrics.horizontalAdvance(caption);
        if (qobject_cast<QGroupBox*>(control)) {
            // The title begins this far in from the box's left edge, so indent and text together
            // must fit. A box 241 pixels wide has room for a title of 241 less the indent.
            needed += relcam::layout::kGroupCaptionLeft;
        }
        // One row covers many controls, so the message names the one that failed.
        QVERIFY2(needed <= room.width(), qPrintable(control->objectName()));
        QVERIFY2(metrics.height() <= room.height(), qPrintable(control->objectName()));
    }
}

// Qt keeps sibling widgets in stacking order, the last on top. Panel1 has to come after the panels
// and boxes it covers as the info page; raising or lowering a widget would move it in this list.
void FormTest::windowChildrenStackInCreationOrder() {
    QStringList children;
    for (QObject* child : form_->WorkingArea()->widget()->children()) {
        // children() also holds objects that are not widgets, such as layouts or timers, and these
        // have no place in the stack.
        if (child->isWidgetType()) children << child->objectName();
    }
    const QStringList expected = {
        "Image3",       "Image4",           "Image5",         "Image6",      "Image7",
        "Panel5",       "ScrollBox1",       "Panel6",         "GroupBox1",   "GroupBox2",
        "GroupBox3",    "GroupBox4",        "Panel2",         "Panel1",      "ViewChoice",
        "ReadoutPanel", "ComparisonScroll", "LanguageChoice", "SolidChoice", "SpacetimeCheck",
        "RunPlotCheck"};
    QCOMPARE(children, expected);
}

// The focus chain is a ring through the widgets of the window. The walk starts at Button1 and ends
// when it comes round to it, so the body has to run before the condition is tested.
void FormTest::tabOrderFollowsContainers() {
    QStringList chain;
    QWidget* widget = form_->Button1;
    do {
        // Leaves out widgets that Tab cannot reach and unnamed ones. Visibility plays no part, so
        // Button4 is listed although it is hidden at the start.
        if ((widget->focusPolicy() & Qt::TabFocus) && !widget->objectName().isEmpty()) {
            chain << widget->objectName();
        }
        widget = widget->nextInFocusChain();
    } while (widget != form_->Button1);
    const QStringList expected = {
        "Button1", "Button4", "Button3", "Button5", "Button2", "Button6", "StepBackButton",
        "StepForwardButton", "PresentationButton", "ScrollBox1", "RadioButton1", "RadioButton2",
        "RadioButton8", "RadioButton9", "RadioButton10", "ScrollBar1", "Edit1", "ScrollBar2",
        "Edit2", "RadioButton3", "RadioButton4", "RadioButton5", "RadioButton6", "RadioButton7",
        "Button7", "InfoPartButton", "Lesson1", "Lesson2", "Lesson3", "Lesson4", "TeachersButton",
        "Button8", "ScrollBar3", "ShiftEdit", "ViewCamera", "ViewContraction", "ViewLightTravel",
        "ComparisonCheck", "ComparisonChoice", "OwnPictureButton", "LoadingCancel", "SaveButton",
        "RunExportButton", "WorksheetButton", "ZoomOutButton", "ZoomResetButton", "ZoomInButton",
        "TempoChoice", "SamplingCheck", "ProjectionCheck", "ExplanationsButton", "LanguageGerman",
        "LanguageEnglish", "SolidDie", "SolidGlobe", "SolidPoles", "SpacetimeCheck", "RunPlotCheck",
        // The lesson prompts: the window's, then
        // presentation mode's.
        "LessonRun", "LessonNext", "LessonLeave", "LessonRun", "LessonNext", "LessonLeave"};
    QCOMPARE(chain, expected);
}

void FormTest::simulationAndInfoSwitchTheInfoPage() {
    TForm1& form = *form_;
    ShowSimulation(form);
    QVERIFY(form.Panel1->isHidden());
    QVERIFY(form.PaintBox1->isVisible());
    // The point lies 600 columns into Panel6, to the right of Image2, which covers columns 0 to
    // 409 at shift 0. Only the bare panel can be hit there once the info page is gone.
    QCOMPARE(form.childAt(form.Panel6->geometry().topLeft() + QPoint(600, 10)), form.Panel6);

    QCOMPARE(form.childAt(form.ScrollBox1->geometry().center()), form.PaintBox1);
    QCOMPARE(relcam::test::ShownFrame(form.PaintBox1),
             relcam::test::WithoutFootPointMark(relcam::ImageView(form.FrameBitmap())));

    // The second half checks the way back: the same point that has just hit PaintBox1 must now hit
    // the info page.
    Click(form.Button6);
    QVERIFY(form.Panel1->isVisible());
    QWidget* atCentre = form.childAt(form.ScrollBox1->geometry().center());
    QVERIFY(form.Panel1->isAncestorOf(atCentre) || atCentre == form.Panel1);
}

// RadioButton1 with Image3 has no row, because it is already chosen at the start and choosing it
// again does nothing.
void FormTest::choosingAnObjectCopiesPictureAndResets_data() {
    QTest::addColumn<QString>("radioButton");
    QTest::addColumn<QString>("holder");
    QTest::newRow("Auto") << "RadioButton2"
                          << "Image4";
    QTest::newRow("Stäbe (vert.)") << "RadioButton8"
                                   << "Image5";
    QTest::newRow("Ufo") << "RadioButton9"
                         << "Image6";
    QTest::newRow("Stäbe (hori.)") << "RadioButton10"
                                   << "Image7";
}

void FormTest::choosingAnObjectCopiesPictureAndResets() {
    QFETCH(QString, radioButton);
    QFETCH(QString, holder);
    TForm1& form = *form_;
    ShowSimulation(form);
    // A shift of 300 and a pressed Pause give the choice something to undo; from the start state
    // the checks for 0 and for the released pause would prove nothing.
    form.ScrollBar3->setValue(300);
    Click(form.Button3);

    auto* choice = form.findChild<QRadioButton*>(radioButton);
    auto* source = form.findChild<relcam::PictureBox*>(holder);
    ClickIndicator(choice);

    QVERIFY(choice->isChecked());
    QVERIFY(form.Image2->Picture() == source->Picture());
    // The Reset button's operation: shift parked, pause released, rest
    // view and hand-shift bar back at 0, the new object's shift-0 frame.
    QCOMPARE(form.State().objectShift, 1800);
    QVERIFY(!form.State().paused);
    QVERIFY(!form.Button3->isHidden());
    QVERIFY(form.Button4->isHidden());
    QCOMPARE(form.ScrollBar3->value(), 0);
    QCOMPARE(form.Image2->pos(), QPoint(0, 0));
    // The expected frame is computed from the holder's picture and not from Image2, so a wrong
    // copy cannot agree with itself.
    QVERIFY(form.FrameBitmap() == ResetFrame(source->Picture()));
    QCOMPARE(Grab(form.Image2), relcam::ImageView(source->Picture()));

    // The copy is independent of the holder it came from.
    ClickIndicator(form.RadioButton1);
    QVERIFY(form.Image2->Picture() == form.Image3->Picture());
    // Image2 has just taken over Image3's picture. Had it shared its pixels with the holder, the
    // holder would now equal Image3 as well.
    QVERIFY(!(source->Picture() == form.Image3->Picture()));
}

// The bar is moved to 300 first, because a reset would show itself by taking the bar and the rest
// picture back to 0.
void FormTest::choosingTheSameObjectDoesNothing() {
    TForm1& form = *form_;
    ShowSimulation(form);
    form.ScrollBar3->setValue(300);
    ClickIndicator(form.RadioButton1);
    QVERIFY(form.RadioButton1->isChecked());
    QCOMPARE(form.State().objectShift, 0);
    QCOMPARE(form.ScrollBar3->value(), 300);
    QCOMPARE(form.Image2->x(), 300);
}

void FormTest::manualShiftMovesOnlyTheRestPicture() {
    TForm1& form = *form_;
    ShowSimulation(form);
    const Raster frame = form.FrameBitmap();
    // Ends at 0 on purpose: the page step after the loop then lands on 10.
    for (const int position : {600, 1000, 0}) {
        form.ScrollBar3->setValue(position);
        QCOMPARE(form.Image2->pos(), QPoint(position, 0));
    }
    form.ScrollBar3->triggerAction(QScrollBar::SliderPageStepAdd);
    QCOMPARE(form.Image2->x(), 10);
    // Neither way of moving the bar changes the state's shift or the frame; that takes a click on
    // Button8, which computeAtShiftShowsTheHandSetShift covers.
    QCOMPARE(form.State().objectShift, 0);
    QVERIFY(form.FrameBitmap() == frame);
}

void FormTest::computeAtShiftShowsTheHandSetShift_data() {
    QTest::addColumn<int>("shift");
    QTest::addColumn<int>("cameraTime");
    // t = round(s / (beta gamma)) with beta gamma = 4/3 at v/c = 0.80.
    QTest::newRow("0 gives the reset frame") << 0 << 0;
    // Dividing by 4/3 is multiplying by 0.75: 500 gives 375 and 1000 gives 750, both exact, so
    // these rows do not depend on how halves are rounded.
    QTest::newRow("500") << 500 << 375;
    QTest::newRow("1000") << 1000 << 750;
}

void FormTest::computeAtShiftShowsTheHandSetShift() {
    QFETCH(int, shift);
    QFETCH(int, cameraTime);
    TForm1& form = *form_;
    ShowSimulation(form);
    form.ScrollBar3->setValue(shift);
    // Setting the bar has moved only the rest picture so far. This click carries its value into
    // the state, derives the camera time and computes the frame.
    Click(form.Button8);
    QCOMPARE(form.State().objectShift, shift);
    QCOMPARE(form.State().cameraTime, cameraTime);
    QCOMPARE(form.Image2->x(), shift);
    // The expected frame is built from the camera time alone, so it matches only if shift and time
    // belong together.
    QVERIFY(form.FrameBitmap() == FrameAtCameraTime(form.Image2->Picture(), cameraTime));
    QCOMPARE(relcam::test::ShownFrame(form.PaintBox1),
             relcam::test::WithoutFootPointMark(relcam::ImageView(form.FrameBitmap())));
}

// The outer rows are the ends of both ranges, 0.1 to 0.99 and 0 to 500. The bar counts hundredths,
// so 57 stands for 0.57.
void FormTest::speedAndDistanceBarsUpdateDisplays_data() {
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("distance");
    QTest::addColumn<QString>("speedText");
    QTest::addColumn<QString>("distanceText");
    QTest::newRow("lowest") << 10 << 0 << "0,1"
                            << "0";
    QTest::newRow("middle") << 57 << 123 << "0,57"
                            << "123";
    QTest::newRow("highest") << 99 << 500 << "0,99"
                             << "500";
}

void FormTest::speedAndDistanceBarsUpdateDisplays() {
    QFETCH(int, speed);
    QFETCH(int, distance);
    QFETCH(QString, speedText);
    QFETCH(QString, distanceText);
    TForm1& form = *form_;
    ShowSimulation(form);
    form.ScrollBar1->setValue(speed);
    form.ScrollBar2->setValue(distance);
    QCOMPARE(form.Edit1->text(), speedText);
    QCOMPARE(form.Edit2->text(), distanceText);
    QCOMPARE(form.Settings().speedRatio, speed / 100.0);
    QCOMPARE(form.Settings().cameraDistance, distance);
    // No run plays: the frame shown (the start frame, shift 0) is computed
    // again with the new values at once, so that it and the readouts agree
    // with the bars.
    const double ratio = speed / 100.0;
    // The Lorentz factor is passed beside the ratio it follows from and must be computed from the
    // same one. It is about 1.005 at 0.1 and about 7.09 at 0.99, so the rows reach from hardly any
    // effect to a strong one.
    const relcam::RenderState state{ratio, relcam::LorentzFactor(ratio), distance, 0};
    QVERIFY(form.FrameBitmap() == relcam::FreshFrame(form.Image3->Picture(), state));
    QCOMPARE(form.SpeedReadout->text(), speedText);
}

// Speed, distance and the hand-set shift typed into their boxes, as the
// keyboard delivers them: Return takes a value, a refused one leaves the
// setting and marks the box with the reason.
void FormTest::valuesCanBeTyped() {
    // The steps form one sequence and build on each other: 90 must survive the refused 1,5, and
    // 321 must come back after the solid's 7000. Reordering them changes what the later checks
    // expect.
    TForm1& form = *form_;
    ShowSimulation(form);
    // Selecting everything first makes the typed text replace the old value; otherwise the keys
    // would be added to it.
    const auto type = [](QLineEdit* edit, const QString& text) {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    };
    type(form.Edit1, QStringLiteral("0,57"));
    QCOMPARE(form.ScrollBar1->value(), 57);
    QCOMPARE(form.SpeedReadout->text(), QStringLiteral("0,57"));
    // A number may begin with the comma; once taken, it is written back in full as 0,9.
    type(form.Edit1, QStringLiteral(",9"));
    QCOMPARE(form.Lesson().Get(relcam::Setting::kSpeed), 90);
    QCOMPARE(form.Edit1->text(), QStringLiteral("0,9"));
    type(form.Edit1, QStringLiteral("1,5"));
    QCOMPARE(form.ScrollBar1->value(), 90);
    QCOMPARE(form.Edit1->toolTip(), QStringLiteral("Außerhalb des Bereichs: von 0,1 bis 0,99"));
    QCOMPARE(form.Edit1->palette().color(QPalette::Base),
             QColor::fromRgb(relcam::layout::kRefusedValue));
    // An accepted value has to clear both marks of the refusal, the reason in the tool tip and the
    // background colour.
    type(form.Edit1, QStringLiteral("0,6"));
    QVERIFY(form.Edit1->toolTip().isEmpty());
    QCOMPARE(form.Edit1->palette().color(QPalette::Base), QColor::fromRgb(relcam::layout::kWhite));

    // Text that is no number gets a different reason from a number outside the range.
    type(form.Edit2, QStringLiteral("zwanzig"));
    QCOMPARE(form.Edit2->toolTip(), QStringLiteral("Keine ganze Zahl: von 0 bis 500"));
    type(form.Edit2, QStringLiteral("321"));
    QCOMPARE(form.ScrollBar2->value(), 321);
    QCOMPARE(form.Settings().cameraDistance, 321);
    // A solid's camera may stand farther: the box takes 7000 then, and a
    // picture chosen again refuses it.
    type(form.Edit2, QStringLiteral("7000"));
    QCOMPARE(form.Edit2->toolTip(), QStringLiteral("Außerhalb des Bereichs: von 0 bis 500"));
    // Choosing a solid raises the upper limit from 500 to 10000, so the 7000 refused a moment ago
    // is taken now.
    form.SolidChoices[0]->click();
    type(form.Edit2, QStringLiteral("7000"));
    QCOMPARE(form.ScrollBar2->value(), 7000);
    QCOMPARE(form.Settings().cameraDistance, 7000);
    type(form.Edit2, QStringLiteral("12000"));
    QCOMPARE(form.Edit2->toolTip(), QStringLiteral("Außerhalb des Bereichs: von 0 bis 10000"));
    form.RadioButton1->click();
    // The picture gets back its own last distance, 321. Cutting 7000 down to the limit would have
    // given 500.
    QCOMPARE(form.Settings().cameraDistance, 321);
    QCOMPARE(form.ScrollBar2->maximum(), 500);

    type(form.ShiftEdit, QStringLiteral("259"));
    QCOMPARE(form.ScrollBar3->value(), 259);
    QCOMPARE(form.Image2->x(), 259);
    // The frame waits for "Bild berechnen".
    QCOMPARE(form.LastComputedFrame().objectShift, 0);
    // The opposite direction: moving the bar rewrites the box.
    form.ScrollBar3->setValue(524);
    QCOMPARE(form.ShiftEdit->text(), QStringLiteral("524"));
}

// The width 10 has no row because RadioButton6 is chosen at the start; the test itself returns to
// it at the end.
void FormTest::stepButtonsSetTheStepWidth_data() {
    QTest::addColumn<QString>("radioButton");
    QTest::addColumn<int>("stepWidth");
    QTest::newRow("1") << "RadioButton3" << 1;
    QTest::newRow("2") << "RadioButton4" << 2;
    QTest::newRow("5") << "RadioButton5" << 5;
    QTest::newRow("20") << "RadioButton7" << 20;
}

void FormTest::stepButtonsSetTheStepWidth() {
    QFETCH(QString, radioButton);
    QFETCH(int, stepWidth);
    TForm1& form = *form_;
    ShowSimulation(form);
    ClickIndicator(form.findChild<QRadioButton*>(radioButton));
    QCOMPARE(form.Settings().stepWidth, stepWidth);
    // The step buttons exclude each other, so choosing one must release the start choice. That
    // also makes the click on RadioButton6 below a real change.
    QVERIFY(!form.RadioButton6->isChecked());
    ClickIndicator(form.RadioButton6);
    QCOMPARE(form.Settings().stepWidth, 10);
}

// Supplies main with a QApplication, which widgets need, and runs the slots. The moc file is
// included after it because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(FormTest)
#include "FormTest.moc"
