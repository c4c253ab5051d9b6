/*
 * Sends synthetic key presses, button clicks and wheel events to the window and checks what they
 * do to the settings, the run, the focus and the zoom step. Functions ending in _data build the
 * rows that the test of the same name fetches, and init gives each row a fresh form. A run goes on
 * inside the click or key press that starts it, so tests that look into a run queue a callback
 * with Soon first. That callback presses the keys, notes the result in a local variable and clicks
 * Button5 to end the run; the test checks the variable afterwards.
 */
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <string_view>

#include <algorithm>
#include <functional>
#include <optional>
#include <tuple>

#include "FormDriver.h"
#include "ui/FormLayout.h"
#include "ui/FormStyle.h"
#include "ui/PaintBox.h"

using relcam::TForm1;
using namespace relcam::test;

namespace {

// A setting in the middle of its range, so that every key can move it.
constexpr int kSpeedMiddle = 50;
constexpr int kDistanceMiddle = 250;
constexpr int kShiftMiddle = 500;

// Renders the widget itself instead of copying the screen, so a window lying over it cannot change
// the pixels.
QImage Grab(QWidget* widget) {
    return widget->grab().toImage();
}

}  // namespace

class KeyboardTest : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test calls init before and cleanup after each test function, and for data-driven tests
    // around each row, so no row sees settings, zoom or focus left by another.
    void init();
    void cleanup();

    void keysMoveTheSettingsLikeASlider_data();
    void keysMoveTheSettingsLikeASlider();
    void spaceOnPauseAndWeiterKeepsTheFocusOnTheShownOne();
    void runKeysActWhateverHasTheFocus_data();
    void runKeysActWhateverHasTheFocus();
    void returnClicksTheFocusedButton();
    void focusStartsOnSimulationAndReturnsWithInfo();
    void focusIsVisible_data();
    void focusIsVisible();
    void everyZoomKeyWorksFromEveryStep_data();
    void everyZoomKeyWorksFromEveryStep();
    void zoomButtonsAndTheCtrlWheelZoom();

  private:
    // Owned here and replaced by init. A reference taken from it is valid only until the next
    // assignment or reset.
    std::unique_ptr<TForm1> form_;
};

void KeyboardTest::init() {
    form_ = OpenForm();
    // A failed check here makes Qt Test skip the test function, so the tests can dereference form_
    // without asking again.
    QVERIFY(form_);
}

void KeyboardTest::cleanup() {
    form_.reset();
}

void KeyboardTest::keysMoveTheSettingsLikeASlider_data() {
    QTest::addColumn<QString>("bar");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("expected");
    const std::pair<const char*, int> bars[] = {{"ScrollBar1", kSpeedMiddle},
                                                {"ScrollBar2", kDistanceMiddle},
                                                {"ScrollBar3", kShiftMiddle}};
    // Page Up and Page Down step the run's frames (a presenter's remote),
    // whatever has the focus.
    const std::tuple<const char*, Qt::Key, int> keys[] = {{"Right", Qt::Key_Right, 1},
                                                          {"Up", Qt::Key_Up, 1},
                                                          {"Left", Qt::Key_Left, -1},
                                                          {"Down", Qt::Key_Down, -1}};
    // Three bars times four keys give twelve rows. For ScrollBar1 with Left the expected value is
    // 50 - 1 = 49, for ScrollBar2 with Up it is 250 + 1 = 251.
    for (const auto& [bar, start] : bars) {
        for (const auto& [keyName, key, change] : keys) {
            QTest::addRow("%s, %s", bar, keyName)
                << QString::fromLatin1(bar) << start << int(key) << start + change;
        }
    }
    // Home and End go to the ends of the range, so the expected values are the bar's minimum and
    // maximum and do not depend on the start value.
    QTest::newRow("ScrollBar1, Home") << "ScrollBar1" << kSpeedMiddle << int(Qt::Key_Home) << 10;
    QTest::newRow("ScrollBar1, End") << "ScrollBar1" << kSpeedMiddle << int(Qt::Key_End) << 99;
}

void KeyboardTest::keysMoveTheSettingsLikeASlider() {
    QFETCH(QString, bar);
    QFETCH(int, start);
    QFETCH(int, key);
    QFETCH(int, expected);
    ShowSimulation(*form_);
    auto* scrollBar = form_->findChild<QScrollBar*>(bar);
    QVERIFY(scrollBar);
    // The start value is set before the key, away from both ends. At the maximum, Right would be
    // clamped and the value would not move.
    scrollBar->setValue(start);
    scrollBar->setFocus();
    QTest::keyClick(scrollBar, static_cast<Qt::Key>(key));
    QCOMPARE(scrollBar->value(), expected);
}

// "Pause" hides itself for "Weiter" in the same place: the focus goes with
// it, so that Space pauses and Space again continues.
void KeyboardTest::spaceOnPauseAndWeiterKeepsTheFocusOnTheShownOne() {
    // Replaces the form made by init with one opened for a given frame period. The reference below
    // must be taken after this assignment, because the first form is destroyed by it.
    form_ = OpenForm(relcam::Simulation::kDefaultFramePeriod);
    QVERIFY(form_);
    TForm1& form = *form_;
    ShowSimulation(form);
    // Stays false if the callback never gets to run, so the final check fails in that case too.
    bool checked = false;
    // Queued before Button1 is clicked: the callback has to act while the run is going, and the
    // result is read as soon as that click returns.
    Soon(form, [&] {
        form.Button3->setFocus();
        QTest::keyClick(form.Button3, Qt::Key_Space);
        // Noted before the second Space, which changes both the paused flag and the focus again.
        const bool pausedWithFocusOnWeiter =
            form.State().paused && form.focusWidget() == form.Button4;
        QTest::keyClick(form.Button4, Qt::Key_Space);
        checked = pausedWithFocusOnWeiter && !form.State().paused &&
                  form.focusWidget() == form.Button3 && form.IsRunning();
        // Ends the run from inside, so that the click on Button1 below can return.
        Click(form.Button5);
    });
    Click(form.Button1);
    QVERIFY(checked);
}

// The run's keys as the platform delivers them, to the focused control, in
// each state of the window: the run keys act whatever has the focus, but
// for the characters a value box takes as typed text.
enum class RunState { kInfoPage, kIdle, kRunning, kPaused };

// What one key press led to, as the record lambda of the test reads it from the form. A paused run
// still counts as running, so both flags are true then.
struct RunOutcome {
    bool infoPage = false;
    bool running = false;
    bool paused = false;
    // How far the key moved the frame shown (from shift 0 while idle).
    int shiftMoved = 0;
    // Compares all four members, so one QCOMPARE covers the whole outcome.
    friend bool operator==(const RunOutcome&, const RunOutcome&) = default;
};

// QCOMPARE finds this overload by argument-dependent lookup and prints both outcomes with it when
// they differ. The returned string is allocated, and Qt Test frees it.
char* toString(const RunOutcome& outcome) {
    return QTest::toString(QStringLiteral("info page %1, running %2, paused %3, shift moved %4")
                               .arg(outcome.infoPage)
                               .arg(outcome.running)
                               .arg(outcome.paused)
                               .arg(outcome.shiftMoved));
}

// Needed to use the two types as data columns and to fetch them with QFETCH.
Q_DECLARE_METATYPE(RunState)
Q_DECLARE_METATYPE(RunOutcome)

void KeyboardTest::runKeysActWhateverHasTheFocus_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<RunState>("state");
    QTest::addColumn<int>("key");
    QTest::addColumn<RunOutcome>("outcome");
    // Step width 10; a run is paused after its third frame or later.
    const std::tuple<const char*, Qt::Key, RunState, RunOutcome> cases[] = {
        {"Space", Qt::Key_Space, RunState::kIdle, {false, true, false, 10}},
        {"Space", Qt::Key_Space, RunState::kRunning, {false, true, true, 0}},
        {"Space", Qt::Key_Space, RunState::kPaused, {false, true, false, 0}},
        {"PageDown", Qt::Key_PageDown, RunState::kIdle, {false, true, true, 10}},
        {"PageDown", Qt::Key_PageDown, RunState::kRunning, {false, true, true, 0}},
        {"PageDown", Qt::Key_PageDown, RunState::kPaused, {false, true, true, 10}},
        {".", Qt::Key_Period, RunState::kPaused, {false, true, true, 10}},
        {"PageUp", Qt::Key_PageUp, RunState::kIdle, {false, false, false, 0}},
        {"PageUp", Qt::Key_PageUp, RunState::kPaused, {false, true, true, -10}},
        {",", Qt::Key_Comma, RunState::kPaused, {false, true, true, -10}},
    };
    // Eight controls times ten cases give eighty rows. Each case is expected to end the same way
    // for every control, except for the keys Edit1 takes as text.
    for (const char* control : {"Button1", "RadioButton1", "ScrollBar1", "Edit1", "ComparisonCheck",
                                "ComparisonChoice", "OwnPictureButton", "LanguageGerman"}) {
        for (const auto& [keyName, key, state, outcome] : cases) {
            const char* stateName = state == RunState::kIdle      ? "idle"
                                    : state == RunState::kRunning ? "running"
                                                                  : "paused";
            // A value box takes a typed value: the characters it uses
            // (space, comma, point) go into it, the run stays as it was.
            const bool typed =
                std::string_view(control) == "Edit1" &&
                (key == Qt::Key_Space || key == Qt::Key_Period || key == Qt::Key_Comma);
            // The outcome of a key that only types: the state stays what it was before. For a
            // paused run this is {false, true, true, 0}, for an idle window {false, false, false,
            // 0}. Page Up and Page Down are not typed, so they act from Edit1 as from elsewhere.
            const RunOutcome unchanged{false, state != RunState::kIdle, state == RunState::kPaused,
                                       0};
            QTest::addRow("%s, %s, %s", control, keyName, stateName)
                << QString::fromLatin1(control) << state << int(key)
                << (typed ? unchanged : outcome);
        }
    }
    // On the info page, Space on the focused Button7 only closes the page. The default outcome
    // stands for that: page gone, no run started, nothing moved.
    QTest::newRow("Button7, Space, info page")
        << "Button7" << RunState::kInfoPage << int(Qt::Key_Space) << RunOutcome{};
}

void KeyboardTest::runKeysActWhateverHasTheFocus() {
    QFETCH(QString, control);
    QFETCH(RunState, state);
    QFETCH(int, key);
    QFETCH(RunOutcome, outcome);
    TForm1& form = *form_;
    if (state != RunState::kInfoPage) {
        ShowSimulation(form);
    }
    auto* target = form.findChild<QWidget*>(control);
    QVERIFY(target != nullptr);
    // Gives 0 without a run, so that a key starting one from idle is measured from 0: a first
    // frame at shift 10 counts as moved by 10.
    const auto shownShift = [&form] {
        return form.IsRunning() ? form.LastComputedFrame().objectShift : 0;
    };
    int shiftBefore = 0;
    // Empty until record has run, which tells a key that led to no look at the form from one that
    // led to an all-false outcome.
    std::optional<RunOutcome> seen;
    // Looked at from inside the run, which Reset then ends.
    const auto record = [&] {
        // Everything is read before Button5 is clicked, since ending the run changes these values.
        seen = RunOutcome{form.Panel1->isVisible(), form.IsRunning(), form.State().paused,
                          shownShift() - shiftBefore};
        if (form.IsRunning()) {
            Click(form.Button5);
        }
    };
    const auto press = [&] {
        target->setFocus();
        // Read directly before the key, so that the difference holds only what this key moved and
        // not the frames before it.
        shiftBefore = shownShift();
        QTest::keyClick(target, Qt::Key(key));
    };
    if (state == RunState::kInfoPage || state == RunState::kIdle) {
        // Queued before the key is pressed. If the key starts a run, the key press does not return
        // until that run ends, and record has to look at it from inside.
        Soon(form, record);
        press();
        // A key that starts no run, such as Page Up while idle, returns at once with the queued
        // call still waiting, so the look is taken here instead.
        if (!seen) {
            record();
        }
    } else {
        // From the run's third frame on, so that ◀ has a frame to go back to.
        constexpr int kThirdFrame = 30;
        // A std::function and not auto, because the lambda passes itself to Soon again, and an
        // auto variable cannot be used in its own initializer.
        std::function<void()> act = [&] {
            // Looks again later until the shift reaches 30. With step width 10 the frames are at
            // 10, 20 and 30, so a step back from the third goes to 20 and is recorded as -10.
            if (shownShift() < kThirdFrame) {
                Soon(form, act);
                return;
            }
            // Pausing comes before press, so the frame stands still while the shift is noted and
            // the key is tested.
            if (state == RunState::kPaused) {
                Click(form.Button3);
            }
            press();
            record();
        };
        Soon(form, act);
        Click(form.Button1);
    }
    QVERIFY(seen.has_value());
    QCOMPARE(*seen, outcome);
}

// Covers both keys: Return on a check box, which by Qt's default only Space toggles, and the
// keypad's Enter on a push button.
void KeyboardTest::returnClicksTheFocusedButton() {
    TForm1& form = *form_;
    ShowSimulation(form);
    form.ComparisonCheck->setFocus();
    QTest::keyClick(form.ComparisonCheck, Qt::Key_Return);
    QVERIFY(form.ComparisonCheck->isChecked());
    form.Button6->setFocus();
    QTest::keyClick(form.Button6, Qt::Key_Enter);
    QVERIFY(form.Panel1->isVisible());
}

// Does not call ShowSimulation, because the info page the form opens with is the state under test.
// Closing the page by key must hand the focus to Button1, and opening it again must hand it back
// to Button7.
void KeyboardTest::focusStartsOnSimulationAndReturnsWithInfo() {
    TForm1& form = *form_;
    QCOMPARE(form.focusWidget(), form.Button7);
    QTest::keyClick(form.Button7, Qt::Key_Space);
    QVERIFY(form.Panel1->isHidden());
    QCOMPARE(form.focusWidget(), form.Button1);
    Click(form.Button6);
    QVERIFY(form.Panel1->isVisible());
    QCOMPARE(form.focusWidget(), form.Button7);
}

// Every control in the tab chain, as the tab key reaches it: an amber ring,
// 2 pixels wide, along its edge.
void KeyboardTest::focusIsVisible_data() {
    QTest::addColumn<QString>("control");
    // Qt Test calls the data function before init, so form_ is still empty and the rows need a
    // form of their own.
    const std::unique_ptr<TForm1> form = OpenForm();
    ShowSimulation(*form);
    QWidget* widget = form->Button1;
    do {
        // isVisibleTo asks whether the control would show along with the form. Controls without an
        // object name are left out because the test looks them up by that name.
        if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisibleTo(form.get()) &&
            !widget->objectName().isEmpty()) {
            QTest::newRow(widget->objectName().toLatin1().constData()) << widget->objectName();
        }
        // The focus chain is a ring, so the walk comes back to Button1 and ends there. The
        // condition is tested last because it already holds at the start.
        widget = widget->nextInFocusChain();
    } while (widget != form->Button1);
}

void KeyboardTest::focusIsVisible() {
    QFETCH(QString, control);
    ShowSimulation(*form_);
    auto* widget = form_->findChild<QWidget*>(control);
    QVERIFY(widget);
    // Samples the middle of each edge, two pixels deep on the left and top and one on the right
    // and bottom. In an 80 x 24 image these are (0,12), (1,12), (40,0), (40,1), (79,12) and
    // (40,23). The match is exact, so a blended colour does not count.
    const auto ringed = [widget] {
        const QImage image = Grab(widget);
        const QRgb ring = relcam::FormStyle::kFocusColour;
        const int middleRow = image.height() / 2;
        const int middleColumn = image.width() / 2;
        return image.pixel(0, middleRow) == ring && image.pixel(1, middleRow) == ring &&
               image.pixel(middleColumn, 0) == ring && image.pixel(middleColumn, 1) == ring &&
               image.pixel(image.width() - 1, middleRow) == ring &&
               image.pixel(middleColumn, image.height() - 1) == ring;
    };
    // The opposite case comes first: without keyboard focus the control must show no ring, so one
    // whose edge has that colour anyway cannot pass.
    form_->Button6->setFocus();
    QVERIFY(!ringed());
    // As after moving the focus with the tab key.
    form_->setAttribute(Qt::WA_KeyboardFocusChange);
    widget->setFocus(Qt::TabFocusReason);
    QVERIFY(widget->hasFocus());
    QVERIFY(ringed());
}

// The rows carry the kind of change, and the test works out the expected step from it and the
// start step.
enum class ZoomChange { kIn, kOut, kReset };
Q_DECLARE_METATYPE(ZoomChange)

// The keys as the keyboard delivers them: Ctrl and "=" on US layouts, with
// Shift a "+"; the "+" key of German layouts; the keypad's keys.
void KeyboardTest::everyZoomKeyWorksFromEveryStep_data() {
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<ZoomChange>("change");
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const std::tuple<const char*, Qt::Key, Qt::KeyboardModifiers, ZoomChange> keys[] = {
        {"Ctrl+= (US)", Qt::Key_Equal, ctrl, ZoomChange::kIn},
        {"Ctrl+Shift+= (US)", Qt::Key_Plus, ctrl | Qt::ShiftModifier, ZoomChange::kIn},
        {"Ctrl++ (German)", Qt::Key_Plus, ctrl, ZoomChange::kIn},
        {"Ctrl+keypad plus", Qt::Key_Plus, ctrl | Qt::KeypadModifier, ZoomChange::kIn},
        {"Ctrl+-", Qt::Key_Minus, ctrl, ZoomChange::kOut},
        {"Ctrl+keypad minus", Qt::Key_Minus, ctrl | Qt::KeypadModifier, ZoomChange::kOut},
        {"Ctrl+0", Qt::Key_0, ctrl, ZoomChange::kReset},
    };
    // Taken from the table of factors, so the rows grow with it: seven keys from each step.
    const int steps = static_cast<int>(relcam::layout::kZoomFactors.size());
    for (const auto& [name, key, modifiers, change] : keys) {
        for (int step = 0; step < steps; ++step) {
            QTest::addRow("%s from step %d", name, step)
                << step << int(key) << int(modifiers.toInt()) << change;
        }
    }
}

void KeyboardTest::everyZoomKeyWorksFromEveryStep() {
    QFETCH(int, step);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(ZoomChange, change);
    TForm1& form = *form_;
    ShowSimulation(form);
    const int last = static_cast<int>(relcam::layout::kZoomFactors.size()) - 1;
    // Ctrl + 0, then Ctrl + = up to the step.
    QTest::keyClick(form.focusWidget(), Qt::Key_0, Qt::ControlModifier);
    // Climbs one step per key press. The comparison after the loop makes sure the start step was
    // reached before the key under test is pressed.
    for (int up = 0; up < step; ++up) {
        QTest::keyClick(form.focusWidget(), Qt::Key_Equal, Qt::ControlModifier);
    }
    QCOMPARE(form.ZoomStep(), step);
    QTest::keyClick(form.focusWidget(), static_cast<Qt::Key>(key),
                    Qt::KeyboardModifiers::fromInt(modifiers));
    // Zooming stops at the ends: out from step 0 stays at 0, in from the last step stays there. In
    // between, step 1 goes to 2 or 0.
    const int expected = change == ZoomChange::kIn    ? std::min(step + 1, last)
                         : change == ZoomChange::kOut ? std::max(step - 1, 0)
                                                      : 0;
    QCOMPARE(form.ZoomStep(), expected);
}

void KeyboardTest::zoomButtonsAndTheCtrlWheelZoom() {
    TForm1& form = *form_;
    ShowSimulation(form);
    Click(form.ZoomInButton);
    QCOMPARE(form.ZoomStep(), 1);
    // Sends the event to the viewport, which is where a scroll area receives its wheel events.
    // sendEvent delivers it before returning and does not take ownership, so the event can live on
    // the stack and the step can be checked right away.
    const auto wheel = [&form](int angle, Qt::KeyboardModifiers modifiers) {
        QWidget* viewport = form.ScrollBox1->viewport();
        const QPointF middle = QRectF(viewport->rect()).center();
        QWheelEvent event(middle, viewport->mapToGlobal(middle), QPoint(), QPoint(0, angle),
                          Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &event);
    };
    // One notch of an ordinary wheel: Qt counts in eighths of a degree, and 15 degrees make 120.
    constexpr int kNotch = 120;
    wheel(kNotch, Qt::ControlModifier);
    QCOMPARE(form.ZoomStep(), 2);
    wheel(-kNotch, Qt::NoModifier);  // scrolls, does not zoom
    QCOMPARE(form.ZoomStep(), 2);
    wheel(-kNotch, Qt::ControlModifier);
    QCOMPARE(form.ZoomStep(), 1);
    Click(form.ZoomOutButton);
    QCOMPARE(form.ZoomStep(), 0);
    // Zooms in first, so that the reset has a step to undo; from step 0 it would prove nothing.
    Click(form.ZoomInButton);
    Click(form.ZoomResetButton);
    QCOMPARE(form.ZoomStep(), 0);
}

QTEST_MAIN(KeyboardTest)
#include "KeyboardTest.moc"
