// Every control bound to a lesson setting, on each surface of the window:
// its own controls, the presentation bar and the compact menus. A change
// made on one surface reaches the lesson model and shows on the others;
// a change the model makes (as a key does) shows on all of them.

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QTest>
#include <functional>
#include <vector>

#include "FormDriver.h"
#include "ui/PresentationView.h"

using relcam::Setting;
using relcam::TForm1;
using namespace relcam::test;

namespace {

// One way of showing and changing a setting: what the control shows, and a
// user's change to `value`.
struct Surface {
    const char* name;
    // Reads the control as an int on the same scale as LessonModel::Get, so the two can be
    // compared directly: a slider's value, a list's index, 0 or 1 for a check box, a button's
    // position in its group.
    std::function<int()> shown;
    std::function<void(int)> change;
};

// Takes the common base class, so scroll bars and sliders both fit. The lambdas here and in the
// helpers below keep plain pointers, so a Surface must not be used after its form is gone.
Surface Slider(const char* name, QAbstractSlider* slider) {
    return {name, [slider] { return slider->value(); },
            [slider](int value) { slider->setValue(value); }};
}

Surface Choice(const char* name, QComboBox* choice) {
    return {name, [choice] { return choice->currentIndex(); },
            [choice](int value) { choice->setCurrentIndex(value); }};
}

// A click toggles the box, so it is sent only when the box differs from the wanted state; a click
// on a box that already matches would undo it.
Surface Check(const char* name, QCheckBox* check) {
    return {name, [check] { return check->isChecked() ? 1 : 0; },
            [check](int value) {
                if (check->isChecked() != (value != 0)) Click(check);
            }};
}

// A button's position in the list is the setting's value, so the order of the buttons matters:
// with the third of three checked, this shows 2.
Surface Radios(const char* name, std::vector<QRadioButton*> buttons) {
    return {name,
            [buttons] {
                for (std::size_t index = 0; index < buttons.size(); ++index) {
                    if (buttons[index]->isChecked()) return static_cast<int>(index);
                }
                // No button of the group is checked. This agrees only with a model value of -1,
                // never with a real choice.
                return -1;
            },
            [buttons](int value) { ClickIndicator(buttons[static_cast<std::size_t>(value)]); }};
}

struct Row {
    Setting setting;
    // If it equalled the start value, the change would prove nothing. It must also lie in the
    // range of every surface in the row.
    int value;  // a value other than the start value
    std::vector<Surface> surfaces;
};

// Builds the table from the live controls of one form, so the rows are valid only as long as that
// form. Settings with a single surface are still checked against the model in both directions.
std::vector<Row> Rows(TForm1& form) {
    const relcam::PresentationView& bar = *form.Presentation();
    return {
        {Setting::kSpeed,
         57,
         {Slider("ScrollBar1", form.ScrollBar1), Slider("bar", bar.SpeedSlider())}},
        {Setting::kDistance,
         321,
         {Slider("ScrollBar2", form.ScrollBar2), Slider("bar", bar.DistanceSlider())}},
        {Setting::kStepWidth,
         1,
         {Radios("steps", {form.RadioButton3, form.RadioButton4, form.RadioButton5,
                           form.RadioButton6, form.RadioButton7}),
          Choice("bar", bar.StepChoice())}},
        {Setting::kView,
         2,
         {Radios("views", {form.ViewCamera, form.ViewContraction, form.ViewLightTravel}),
          Choice("bar", bar.ViewChoice())}},
        {Setting::kComparison,
         1,
         {Check("ComparisonCheck", form.ComparisonCheck), Check("bar", bar.ComparisonCheck())}},
        {Setting::kComparisonView,
         2,
         {Choice("ComparisonChoice", form.ComparisonChoice),
          Choice("bar", bar.ComparisonChoice())}},
        {Setting::kSampling,
         1,
         {Check("SamplingCheck", form.SamplingCheck), Check("bar", bar.SamplingCheck())}},
        {Setting::kTempo,
         3,
         {Choice("TempoChoice", form.TempoChoice), Choice("bar", bar.TempoChoice())}},
        {Setting::kSolid,
         1,
         {Radios("solids", {form.SolidChoices[0], form.SolidChoices[1], form.SolidChoices[2]})}},
        {Setting::kObject,
         3,
         {Radios("objects", {form.RadioButton1, form.RadioButton2, form.RadioButton8,
                             form.RadioButton9, form.RadioButton10})}},
        {Setting::kLanguage, 1, {Radios("languages", {form.LanguageGerman, form.LanguageEnglish})}},
    };
}

// The "Ansicht" menu filled as it opens; its entry with `text` (submenus
// searched too).
QAction* MenuEntry(TForm1& form, int menu, const QString& text) {
    QMenu* const entries = form.CompactMenus()->actions().at(menu)->menu();
    // Sent by hand because no menu is really opened here. Each call thus brings the entries up to
    // date, which is why the tests look an entry up again after a change.
    emit entries->aboutToShow();
    // Menus still to be searched. A menu's own entries are all compared before its submenus, so an
    // entry at the outer level wins over one with the same text further in.
    std::vector<QMenu*> menus{entries};
    while (!menus.empty()) {
        QMenu* const current = menus.back();
        menus.pop_back();
        for (QAction* action : current->actions()) {
            if (action->menu()) menus.push_back(action->menu());
            if (action->text() == text) return action;
        }
    }
    // Reached when no text matches exactly.
    return nullptr;
}

}  // namespace

class BindingTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void everySurfaceMovesTheSettingAndFollowsIt();
    void theCompactMenusActOnTheLessonAndShowIt();

  private:
    // Made anew for each test function, so settings changed by one test do not reach the next.
    std::unique_ptr<TForm1> form_;
};

void BindingTest::init() {
    form_ = OpenForm();
    QVERIFY(form_);
    ShowSimulation(*form_);
}

void BindingTest::cleanup() {
    form_.reset();
}

void BindingTest::everySurfaceMovesTheSettingAndFollowsIt() {
    TForm1& form = *form_;
    relcam::LessonModel& lesson = form.Lesson();
    for (const Row& row : Rows(form)) {
        const int start = lesson.Get(row.setting);
        for (const Surface& from : row.surfaces) {
            // Names the setting and the surface that changed it, since a failure inside these
            // nested loops would not otherwise tell which pair broke.
            const QByteArray what =
                QByteArray(relcam::kSettingNames[static_cast<std::size_t>(row.setting)].data()) +
                " set on " + from.name;
            from.change(row.value);
            QVERIFY2(lesson.Get(row.setting) == row.value, what.constData());
            // Includes the surface that made the change, which must keep its new value too.
            for (const Surface& other : row.surfaces) {
                QVERIFY2(other.shown() == row.value,
                         (what + ", shown on " + other.name).constData());
            }
            // Back to the start value by the model, as a key or a lesson
            // would set it: every surface follows.
            if (row.setting == Setting::kSolid || row.setting == Setting::kObject) {
                // Solids and objects are one choice between them: picking a solid unchecks the
                // object buttons. Both rows therefore go back by choosing object 0.
                lesson.Set(Setting::kObject, 0);
            } else {
                lesson.Set(row.setting, start);
            }
            // Compared with the model, not with `start`, because the solid and object rows do not
            // return by way of `start`.
            for (const Surface& other : row.surfaces) {
                QVERIFY2(other.shown() == lesson.Get(row.setting),
                         (what + ", back on " + other.name).constData());
            }
        }
    }
}

void BindingTest::theCompactMenusActOnTheLessonAndShowIt() {
    TForm1& form = *form_;
    relcam::LessonModel& lesson = form.Lesson();
    // Positions on the compact menu bar, counted from 0.
    constexpr int kViewMenu = 1;
    constexpr int kLanguageMenu = 2;
    // The text comes from the form's own control, so the lookup does not depend on the language in
    // use.
    QAction* lightTravel = MenuEntry(form, kViewMenu, form.ViewLightTravel->text());
    // The entry must start unchecked, or triggering it would not show that the menu changes the
    // lesson.
    QVERIFY(lightTravel && !lightTravel->isChecked());
    lightTravel->trigger();
    QCOMPARE(lesson.Get(Setting::kView), 2);
    QVERIFY(form.ViewLightTravel->isChecked());
    QCOMPARE(form.Presentation()->ViewChoice()->currentIndex(), 2);
    QVERIFY(MenuEntry(form, kViewMenu, form.ViewLightTravel->text())->isChecked());

    QAction* gapFree = MenuEntry(form, kViewMenu, form.SamplingCheck->text());
    QVERIFY(gapFree && !gapFree->isChecked());
    gapFree->trigger();
    QCOMPARE(lesson.Get(Setting::kSampling), 1);
    QVERIFY(form.SamplingCheck->isChecked());

    QAction* globe = MenuEntry(form, kViewMenu, form.SolidChoices[1]->text());
    QVERIFY(globe);
    globe->trigger();
    QCOMPARE(lesson.Get(Setting::kSolid), 1);
    QVERIFY(form.SolidChoices[1]->isChecked());
    QVERIFY(!form.RadioButton1->isChecked());

    // A change made elsewhere shows in the menu when it opens.
    Click(form.ComparisonCheck);
    QVERIFY(MenuEntry(form, kViewMenu, form.ComparisonCheck->text())->isChecked());
    // Set on the presentation bar but looked up by the text in the form's own list, so both lists
    // must keep the same order.
    form.Presentation()->TempoChoice()->setCurrentIndex(2);
    QVERIFY(MenuEntry(form, kViewMenu, form.TempoChoice->itemText(2))->isChecked());

    // Switched last; the captions checked below show that the change reaches the form's texts as
    // well as the setting.
    MenuEntry(form, kLanguageMenu, form.LanguageEnglish->text())->trigger();
    QCOMPARE(lesson.Get(Setting::kLanguage), 1);
    QVERIFY(form.LanguageEnglish->isChecked());
    QCOMPARE(form.Button1->text(), QStringLiteral("Start"));
    QCOMPARE(form.Button8->text(), QStringLiteral("Compute frame"));
}

// Creates a full QApplication, which the widgets in these tests need.
QTEST_MAIN(BindingTest)
#include "BindingTest.moc"
