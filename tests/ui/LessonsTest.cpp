// Guided lessons in the window: begun from the info page or the compact
// "Hilfe" menu, their prompt leads from the question through the run to the
// explanation in the window and in presentation mode, in either language;
// leaving keeps the settings; the teachers' page lists its sections and
// the keys.

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>

#include "FormDriver.h"
#include "ui/ExplanationPanel.h"
#include "ui/LessonList.h"
#include "ui/LessonPrompt.h"
#include "ui/ScaledFrameView.h"
#include "ui/TeacherPage.h"

using relcam::TForm1;
using namespace relcam::test;

namespace {

// Looks the text up in the language installed at the time of the call, so an expected text matches
// the window only if it is fetched after any change of language.
QString Translated(const char* context, const char* text) {
    return QCoreApplication::translate(context, text);
}

// The index must lie from 0 to kGuidedLessonCount - 1. A negative one would turn into a huge
// number in the cast.
const relcam::GuidedLesson& LessonAt(int index) {
    return relcam::kGuidedLessons[static_cast<std::size_t>(index)];
}

// The prompt lies wholly inside `room` of `parent`.
bool Inside(const QWidget& prompt, const QRect& room) {
    // geometry() is in the coordinates of the prompt's parent, so the room has to be given in the
    // same ones, such as the parent's rect().
    return room.contains(prompt.geometry());
}

}  // namespace

class LessonsTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void aLessonAsksRunsExplainsAndLeavesItsSettings();
    void theNextLessonAndPresentationModeShowTheSamePrompt();
    void theCompactHelpMenuOffersTheLessonsAndTheTeachersPage();
    void theExplanationsNeedNoHoverAndNoToolTipCoversTheFrame();
    void inTheCompactLayoutEveryControlScrollsClearOfThePrompt();

  private:
    // Made anew for each test by init, so every test starts without a lesson and with the form's
    // initial settings.
    std::unique_ptr<TForm1> form_;
};

void LessonsTest::init() {
    form_ = OpenForm();
    QVERIFY(form_);
}

void LessonsTest::cleanup() {
    form_.reset();
}

void LessonsTest::aLessonAsksRunsExplainsAndLeavesItsSettings() {
    TForm1& form = *form_;
    relcam::LessonPrompt& prompt = *form.Prompt();
    QVERIFY(!prompt.isVisible());
    Click(form.Lessons()->LessonButton(0));
    QVERIFY(!form.Panel1->isVisible());
    QVERIFY(prompt.isVisible());
    // The prompt is measured against the visible part of the working area and not its scrolled
    // contents.
    const QWidget& area = *form.WorkingArea()->viewport();
    QVERIFY(Inside(prompt, area.rect()));
    QVERIFY(prompt.StepText().contains(
        Translated(relcam::kGuidedLessonContext, LessonAt(0).prediction)));
    QVERIFY(form.SamplingCheck->isChecked());
    QCOMPARE(form.TempoChoice->currentIndex(), LessonAt(0).tempo);

    Click(prompt.RunButton());
    // Keeps the event loop going until the run has ended or the time limit passes; the explanation
    // is only looked for after that.
    QTRY_VERIFY(!form.IsRunning());
    QVERIFY(prompt.StepText().contains(
        Translated(relcam::kGuidedLessonContext, LessonAt(0).explanation)));
    QVERIFY(prompt.NextButton()->isVisible());

    Click(prompt.LeaveButton());
    QVERIFY(!prompt.isVisible());
    // The same two settings as after the start of the lesson: leaving hides the prompt but does
    // not put back what the lesson set.
    QVERIFY(form.SamplingCheck->isChecked());
    QCOMPARE(form.TempoChoice->currentIndex(), LessonAt(0).tempo);
}

void LessonsTest::theNextLessonAndPresentationModeShowTheSamePrompt() {
    TForm1& form = *form_;
    // Set before any text is compared, because the expected phrases below are English.
    form.SetLanguage(relcam::Language::kEnglish);
    const int last = relcam::kGuidedLessonCount - 1;
    // Starts at the last lesson but one, so that the next button leads to the last. With six
    // lessons this would be index 4, then 5.
    Click(form.Lessons()->LessonButton(last - 1));
    Click(form.Prompt()->RunButton());
    QTRY_VERIFY(!form.IsRunning());
    Click(form.Prompt()->NextButton());
    QCOMPARE(form.Guide().Lesson(), last);
    QVERIFY(form.SolidChoices[0]->isChecked());
    QCOMPARE(form.ScrollBar2->value(), relcam::lessonvalues::kDieLessonDistance);
    QVERIFY(form.Prompt()->StepText().contains(QStringLiteral("Which faces")));

    form.SetPresentation(true);
    // Presentation mode has a prompt widget of its own. Its text must match that of the window's
    // prompt, which shows that both follow the same lesson.
    relcam::LessonPrompt& shown = *form.PresentationPrompt();
    QTRY_VERIFY(shown.isVisible());
    QCOMPARE(shown.StepText(), form.Prompt()->StepText());
    // Between the frame and the readouts, where they leave room for it.
    QVERIFY(Inside(shown, form.Presentation()->rect()));
    const QWidget& frame = *form.Presentation()->FrameView();
    // Maps the lower edge of the frame view into the presentation's coordinates, those of
    // shown.y(). A view at y 40 that is 600 high requires a prompt at y 640 or below.
    QVERIFY(shown.y() >= frame.mapTo(form.Presentation(), QPoint(0, frame.height())).y());
    // The last lesson offers no next one.
    Click(shown.RunButton());
    QTRY_VERIFY(!form.IsRunning());
    QVERIFY(shown.StepText().contains(QStringLiteral("trailing side face")));
    QVERIFY(!shown.NextButton()->isVisible());
    form.SetPresentation(false);
}

void LessonsTest::theCompactHelpMenuOffersTheLessonsAndTheTeachersPage() {
    TForm1& form = *form_;
    // A maximised or full-screen state is cleared first, so that the size below applies. The
    // events are then processed to let the form react before IsCompact is asked.
    form.setWindowState(Qt::WindowNoState);
    form.resize(1024, 698);
    QCoreApplication::processEvents();
    QVERIFY(form.IsCompact());
    QMenu* help = nullptr;
    for (QAction* action : form.CompactMenus()->actions()) {
        // The ampersand marking the shortcut letter is part of an action's text, so it is removed
        // before comparing.
        if (action->text().remove(u'&') == QStringLiteral("Hilfe")) help = action->menu();
    }
    QVERIFY(help);
    // Whatever is connected to this signal runs as if the user had opened the menu, without a
    // popup that would wait for input.
    emit help->aboutToShow();
    QStringList entries;
    for (const QAction* action : help->actions()) entries << action->text();
    for (int lesson = 0; lesson < relcam::kGuidedLessonCount; ++lesson) {
        QVERIFY(entries.contains(QString::fromUtf8(LessonAt(lesson).title)));
    }
    for (QAction* action : help->actions()) {
        if (action->text() == QString::fromUtf8(LessonAt(0).title)) action->trigger();
    }
    QVERIFY(form.Prompt()->isVisible());
    QVERIFY(Inside(*form.Prompt(), form.WorkingArea()->viewport()->rect()));

    // Relies on the teachers' page being the last entry of the menu.
    help->actions().last()->trigger();
    // The pointer is tested first, so a page that was never made fails the check instead of
    // crashing the test.
    QVERIFY(form.Teachers() && form.Teachers()->isVisible());
    const QString text = form.Teachers()->Text()->toPlainText();
    for (const char* expected : {"Lernziele", "Ein Ablauf für 45 Minuten", "Tasten",
                                 "Start, Pause, Weiter", "relcam.html"}) {
        QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
    }
    // The page stays open while the language changes and has to show its text in the new one.
    form.SetLanguage(relcam::Language::kEnglish);
    QTRY_VERIFY(form.Teachers()->Text()->toPlainText().contains(QStringLiteral("Learning goals")));
}

void LessonsTest::theExplanationsNeedNoHoverAndNoToolTipCoversTheFrame() {
    TForm1& form = *form_;
    ShowSimulation(form);
    QVERIFY(!form.Explanations->isVisible());
    Click(form.ExplanationsButton);
    QVERIFY(form.Explanations->isVisible());
    // The explanations fill Panel6 entirely; its rect() and the geometry of a child share the same
    // coordinates.
    QCOMPARE(form.Explanations->geometry(), form.Panel6->rect());
    const QString text = form.Explanations->Text();
    for (const char* expected :
         {"Kamerazeit t", "gleich viele Bilder", "Tempo verlangsamt", "Dreieck", "Ziehen misst"}) {
        QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
    }
    Click(form.ExplanationsButton);
    QVERIFY(!form.Explanations->isVisible());
    // A tool tip shows for the widget under the pointer or its nearest
    // ancestor with one: none on the frame views, their contents or the
    // areas holding them.
    for (QWidget* view :
         {static_cast<QWidget*>(form.ScrollBox1), static_cast<QWidget*>(form.ComparisonScroll)}) {
        // findChildren goes down through all levels. The loop after it adds the view itself and
        // every ancestor up to the window, since a tool tip on any of those would show over the
        // frame as well.
        QList<QWidget*> covering = view->findChildren<QWidget*>();
        for (QWidget* holder = view; holder != nullptr; holder = holder->parentWidget()) {
            covering.append(holder);
        }
        for (const QWidget* widget : covering) {
            // Scroll bars lie beside the frame and may have a tool tip.
            if (qobject_cast<const QScrollBar*>(widget)) continue;
            QVERIFY2(widget->toolTip().isEmpty(), qPrintable(widget->objectName()));
        }
    }
}

void LessonsTest::inTheCompactLayoutEveryControlScrollsClearOfThePrompt() {
    TForm1& form = *form_;
    form.setWindowState(Qt::WindowNoState);
    form.resize(1024, 698);
    QCoreApplication::processEvents();
    QVERIFY(form.IsCompact());
    QWidget& area = *form.WorkingArea()->widget();
    // The controls under the prompt, with the working area scrolled to its end.
    const auto covered = [&form, &area] {
        QScrollBar& bar = *form.WorkingArea()->verticalScrollBar();
        bar.setValue(bar.maximum());
        QCoreApplication::processEvents();
        const relcam::LessonPrompt& prompt = *form.Prompt();
        // The prompt and the controls have different parents, so both rectangles are taken in
        // screen coordinates before they are compared.
        const QRect box(prompt.mapToGlobal(QPoint(0, 0)), prompt.size());
        QStringList names;
        // Only direct children of the working area: those are the ones its layout places. Hidden
        // ones are skipped, as they cannot be covered.
        for (const QWidget* control : area.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!control->isVisible()) continue;
            if (QRect(control->mapToGlobal(QPoint(0, 0)), control->size()).intersects(box)) {
                names << control->objectName();
            }
        }
        return names;
    };
    Click(form.Lessons()->LessonButton(0));
    QVERIFY(form.Prompt()->isVisible());
    // Compares the names with an empty list instead of testing a flag, so a failure names a
    // covered control.
    QCOMPARE(covered(), QStringList());
    // The explanation is longer: the room grows with the prompt.
    Click(form.Prompt()->RunButton());
    QTRY_VERIFY(!form.IsRunning());
    QCOMPARE(covered(), QStringList());
    // Without a lesson the layout fills the window again, without scrolling.
    Click(form.Prompt()->LeaveButton());
    // Waits, because the room kept for the prompt may be given back only after further events.
    // Contents no larger than the viewport mean there is nothing left to scroll.
    QTRY_COMPARE(area.width(), form.WorkingArea()->viewport()->width());
    QVERIFY(area.height() <= form.WorkingArea()->viewport()->height());
}

QTEST_MAIN(LessonsTest)
#include "LessonsTest.moc"
