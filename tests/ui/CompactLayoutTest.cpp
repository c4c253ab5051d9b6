// The window on laptop and projector screens: the fixed layout scaled to
// the room, text of at least 9 pt, every control inside the window without
// scrolling, the column's controls in the menus and the readouts in a bar;
// on a large screen the window is as it always was.

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "FormDriver.h"
#include "imaging/FrameReading.h"
#include "ui/CompactLayout.h"
#include "ui/GroupBox.h"
#include "ui/PictureBox.h"

using relcam::TForm1;
using namespace relcam::test;

namespace {

// The menu of the bar titled `title` (mnemonic left out), filled as on
// opening it.
QMenu* OpenMenu(TForm1& form, const QString& title) {
    for (QAction* action : form.CompactMenus()->actions()) {
        if (action->text().remove(u'&') == title) {
            emit action->menu()->aboutToShow();
            return action->menu();
        }
    }
    return nullptr;
}

QAction* Entry(const QMenu& menu, const QString& text) {
    for (QAction* action : menu.actions()) {
        if (action->text() == text) return action;
        if (action->menu()) {
            if (QAction* inner = Entry(*action->menu(), text)) return inner;
        }
    }
    return nullptr;
}

// Every visible control the user reads or works lies wholly inside the
// window's visible part, its text at least 9 pt (12 px at 96 dpi).
void CheckReachableAndReadable(TForm1& form) {
    const QRect window = form.rect();
    const QWidget* const viewport = form.WorkingArea()->viewport();
    const QRect shownArea(viewport->mapTo(&form, QPoint(0, 0)), viewport->size());
    for (QWidget* control : form.findChildren<QWidget*>()) {
        const bool readOrWorked =
            qobject_cast<QAbstractButton*>(control) || qobject_cast<QComboBox*>(control) ||
            qobject_cast<QLineEdit*>(control) || qobject_cast<QScrollBar*>(control) ||
            (qobject_cast<QLabel*>(control) && !static_cast<QLabel*>(control)->text().isEmpty());
        if (!readOrWorked || !control->isVisibleTo(&form)) continue;
        // The scroll bars of the frame views and the window's own.
        if (qobject_cast<QScrollBar*>(control) && control->parentWidget() &&
            control->parentWidget()->parentWidget() == form.WorkingArea()) {
            continue;
        }
        const QRect placed(control->mapTo(&form, QPoint(0, 0)), control->size());
        const QRect room = form.WorkingArea()->isAncestorOf(control) ? shownArea : window;
        QVERIFY2(room.contains(placed), qPrintable(control->objectName()));
        if (!qobject_cast<QScrollBar*>(control)) {
            const QFont font = control->font();
            const qreal pixels =
                font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * 96.0 / 72.0;
            QVERIFY2(pixels >= relcam::CompactLayout::kCompactFontPixels,
                     qPrintable(control->objectName()));
        }
    }
}

}  // namespace

class CompactLayoutTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void fitsLaptopsAndProjectors_data();
    void fitsLaptopsAndProjectors();
    void menusActThroughTheWindowsControls();
    void aLargeScreenKeepsTheFullLayout();
    void aLateResizeEventOfAnEarlierSizeChangesNothing();

  private:
    // A maximised window on `screen` less a task bar and a title bar.
    void ShowOn(QSize window);
    std::unique_ptr<TForm1> form_;
};

void CompactLayoutTest::init() {
    form_ = OpenForm();
    QVERIFY(form_);
}

void CompactLayoutTest::cleanup() {
    form_.reset();
}

void CompactLayoutTest::ShowOn(QSize window) {
    form_->setWindowState(Qt::WindowNoState);
    form_->resize(window);
    QCoreApplication::processEvents();
}

// Window sizes: the screen less a 40-pixel task bar and a 30-pixel title
// bar.
void CompactLayoutTest::fitsLaptopsAndProjectors_data() {
    QTest::addColumn<QSize>("window");
    QTest::addColumn<bool>("english");
    QTest::newRow("laptop 1366x768") << QSize(1366, 698) << false;
    QTest::newRow("laptop 1280x720, English") << QSize(1280, 650) << true;
    QTest::newRow("projector 1024x768") << QSize(1024, 698) << false;
}

void CompactLayoutTest::fitsLaptopsAndProjectors() {
    QFETCH(QSize, window);
    QFETCH(bool, english);
    TForm1& form = *form_;
    if (english) form.SetLanguage(relcam::Language::kEnglish);
    ShowOn(window);
    QVERIFY(form.IsCompact());
    QVERIFY(form.CompactMenus()->isVisible());
    QVERIFY(form.ReadoutBar()->isVisible());
    QVERIFY(form.SpeedReadout->isVisible());
    QVERIFY(!form.ViewChoice->isVisible());
    // The info page first, then the simulation with the run's readouts.
    CheckReachableAndReadable(form);
    QVERIFY(!form.WorkingArea()->verticalScrollBar()->isVisible());
    QVERIFY(!form.WorkingArea()->horizontalScrollBar()->isVisible());
    ShowSimulation(form);
    Click(form.Button1);
    QTRY_VERIFY(!form.IsRunning());
    CheckReachableAndReadable(form);
    QCOMPARE(form.ShiftReadout->text(), QStringLiteral("1010"));
    // The frame view shows the same columns as at full size, scaled, and
    // takes the window's width (less the layout's scaled right margin of
    // 10 pixels): no sideways scrolling while room stays empty beside it.
    const QScrollArea& frameView = *form.ScrollBox1;
    QVERIFY(frameView.widget()->width() < 1500);
    QVERIFY(frameView.viewport()->height() >= frameView.widget()->height());
    QVERIFY(frameView.geometry().right() >= window.width() - 11 ||
            frameView.viewport()->width() >= frameView.widget()->width());
    // The squeezed, receding object at the run's end lies in view.
    const relcam::ApparentColumns object =
        relcam::ApparentSpan(form.LastComputedFrame().renderState);
    const double scale = static_cast<double>(frameView.widget()->width()) / 1500;
    const int shownFrom = frameView.horizontalScrollBar()->value();
    QVERIFY(object.left * scale >= shownFrom - 1);
    QVERIFY((object.right + 1) * scale <= shownFrom + frameView.viewport()->width() + 1);
    // The rest picture scales with its panel and follows the hand shift.
    QVERIFY(form.Image2->width() < 410);
    form.ScrollBar3->setValue(400);
    QVERIFY(form.Image2->x() > 300 && form.Image2->x() < 400);
    // A die too close at distance 40: its note stands under the distance
    // bar, and the layout still fits.
    form.SolidChoices[0]->click();
    form.ScrollBar2->setValue(40);
    QCoreApplication::processEvents();
    QVERIFY(form.SolidDistanceNote->isVisible());
    QVERIFY(form.GroupBox3->isAncestorOf(form.SolidDistanceNote));
    CheckReachableAndReadable(form);
    QVERIFY(!form.WorkingArea()->verticalScrollBar()->isVisible());
}

void CompactLayoutTest::menusActThroughTheWindowsControls() {
    TForm1& form = *form_;
    ShowOn(QSize(1024, 698));
    ShowSimulation(form);
    QMenu* const view = OpenMenu(form, QStringLiteral("Ansicht"));
    QVERIFY(view);
    Entry(*view, form.ViewContraction->text())->trigger();
    QVERIFY(form.ViewContraction->isChecked());
    Entry(*view, form.ComparisonCheck->text())->trigger();
    QVERIFY(form.ComparisonCheck->isChecked());
    QVERIFY(form.ComparisonScroll->isVisibleTo(&form));
    // Opened again, the menu shows the state.
    OpenMenu(form, QStringLiteral("Ansicht"));
    QVERIFY(Entry(*view, form.ViewContraction->text())->isChecked());
    QVERIFY(!Entry(*view, form.ViewCamera->text())->isChecked());
    Entry(*view, form.SolidChoices[0]->text())->trigger();
    QVERIFY(form.ChosenSolid());
    // The run export waits while no picture... its availability is the button's.
    QMenu* const file = OpenMenu(form, QStringLiteral("Datei"));
    QCOMPARE(Entry(*file, form.RunExportButton->text())->isEnabled(),
             form.RunExportButton->isEnabled());

    Entry(*OpenMenu(form, QStringLiteral("Sprache")), QStringLiteral("English"))->trigger();
    QCOMPARE(form.CurrentLanguage(), relcam::Language::kEnglish);
    QVERIFY(OpenMenu(form, QStringLiteral("Help")));
    Entry(*OpenMenu(form, QStringLiteral("Help")), form.Button6->text())->trigger();
    QVERIFY(form.Panel1->isVisible());
}

// A window manager that maximises the window as it is mapped may leave the
// resize event of the size asked for before to come after the window has
// its final size: the arrangement follows the window's size, not the
// event's.
void CompactLayoutTest::aLateResizeEventOfAnEarlierSizeChangesNothing() {
    TForm1& form = *form_;
    ShowOn(QSize(1920, 1050));
    QVERIFY(!form.IsCompact());
    QResizeEvent stale(QSize(1220, 906), form.size());
    QCoreApplication::sendEvent(&form, &stale);
    QVERIFY(!form.IsCompact());
    QVERIFY(!form.CompactMenus()->isVisible());
}

void CompactLayoutTest::aLargeScreenKeepsTheFullLayout() {
    TForm1& form = *form_;
    ShowOn(QSize(1024, 698));
    QVERIFY(form.IsCompact());
    // Maximised on the 1920 x 1080 test screen: back to full size.
    form_->showMaximized();
    QCoreApplication::processEvents();
    QVERIFY(!form.IsCompact());
    QVERIFY(!form.CompactMenus()->isVisible());
    QVERIFY(!form.ReadoutBar()->isVisible());
    QVERIFY(form.ViewChoice->isVisible());
    QCOMPARE(form.SpeedReadout->parentWidget(), form.ReadoutPanel);
    // The frame view shows all 1500 columns, the column beside it moved.
    QVERIFY(form.ScrollBox1->viewport()->width() >= 1500);
    QCOMPARE(form.ScrollBox1->horizontalScrollBar()->maximum(), 0);
    QCOMPARE(form.ViewChoice->x(), 1213 + form.FrameViewWidening());
    QVERIFY(form.ViewChoice->x() > form.ScrollBox1->geometry().right());
    QCOMPARE(form.Image2->size(), QSize(410, 300));
    QCOMPARE(form.Button1->font().pixelSize(), 13);
}

QTEST_MAIN(CompactLayoutTest)
#include "CompactLayoutTest.moc"
