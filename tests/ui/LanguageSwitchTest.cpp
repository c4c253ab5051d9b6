// The language switch: every text, number and the info page change at
// once, nothing else does, and switching back restores every German text.

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include "FormDriver.h"
#include "assets/PictureSet.h"
#include "ui/GroupBox.h"
#include "ui/PictureBox.h"

using relcam::Language;
using relcam::TForm1;
using namespace relcam::test;

namespace {

// Every text the window shows, by control: captions, tool tips, the
// value displays, the readouts, the comparison choice's items and the
// title.
QStringList Texts(TForm1& form) {
    // The title comes first, then one entry for each child widget in the form "name=text~tool
    // tip". The children come in the same order each time while the widget tree stays unchanged,
    // so two lists can be compared entry by entry.
    QStringList texts{form.windowTitle()};
    for (QWidget* control : form.findChildren<QWidget*>()) {
        QString text;
        if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            text = button->text();
        } else if (auto* label = qobject_cast<QLabel*>(control)) {
            text = label->text();
        } else if (auto* group = qobject_cast<QGroupBox*>(control)) {
            text = group->title();
        } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
            text = edit->text();
        } else if (auto* choice = qobject_cast<QComboBox*>(control)) {
            // Joins all items and not just the current one, so an untranslated item in the closed
            // list is noticed too.
            for (int index = 0; index < choice->count(); ++index) {
                text += choice->itemText(index) + u'|';
            }
        }
        // A control of none of the types above still gets an entry, with an empty text, so that
        // its tool tip is compared.
        texts << control->objectName() + u'=' + text + u'~' + control->toolTip();
    }
    return texts;
}

// What a language change must leave alone.
struct Snapshot {
    relcam::SimulationState state;
    relcam::Raster frame;
    bool running;
    bool infoShown;
    bool pauseShown;
    int frameScroll;
    int speedBar, distanceBar, shiftBar;
    bool comparisonShown;
    int comparisonChoice;
    bool lightTravelView;
    int zoomStep;

    // The values are assigned by position, so their order must match the members above. The three
    // scroll bar values are all int, and swapping two of them would compile without complaint.
    static Snapshot Of(TForm1& form) {
        return {form.State(),
                form.FrameBitmap(),
                form.IsRunning(),
                form.Panel1->isVisible(),
                form.Button3->isVisible(),
                form.ScrollBox1->horizontalScrollBar()->value(),
                form.ScrollBar1->value(),
                form.ScrollBar2->value(),
                form.ScrollBar3->value(),
                form.ComparisonScroll->isVisible(),
                form.ComparisonChoice->currentIndex(),
                form.ViewLightTravel->isChecked(),
                form.ZoomStep()};
    }

    // Takes a second snapshot and compares it member by member, so a failure names the value that
    // changed. A failing check leaves only this function: the test counts as failed, but the
    // caller goes on.
    void Compare(TForm1& form) const {
        const Snapshot now = Of(form);
        QCOMPARE(now.state.objectShift, state.objectShift);
        QCOMPARE(now.state.cameraTime, state.cameraTime);
        QCOMPARE(now.state.speedRatio, state.speedRatio);
        QCOMPARE(now.state.cameraDistance, state.cameraDistance);
        QCOMPARE(now.state.stepWidth, state.stepWidth);
        QCOMPARE(now.state.paused, state.paused);
        QVERIFY(now.frame == frame);
        QCOMPARE(now.running, running);
        QCOMPARE(now.infoShown, infoShown);
        QCOMPARE(now.pauseShown, pauseShown);
        QCOMPARE(now.frameScroll, frameScroll);
        QCOMPARE(now.speedBar, speedBar);
        QCOMPARE(now.distanceBar, distanceBar);
        QCOMPARE(now.shiftBar, shiftBar);
        QCOMPARE(now.comparisonShown, comparisonShown);
        QCOMPARE(now.comparisonChoice, comparisonChoice);
        QCOMPARE(now.lightTravelView, lightTravelView);
        QCOMPARE(now.zoomStep, zoomStep);
    }
};

// The states of the window in which the switch is tried: with the info page open, inside a run
// that is paused, and with settings changed by hand and no run going.
enum class Situation { kInfoPage, kPausedRun, kHandShiftComparedZoomed };

// English and back to German by the switch: the state, the frames and
// the controls' values stay; `speed` is v/c as English shows it.
void RoundTrip(TForm1& form, const QString& speed) {
    // Both are taken before the first switch and serve as the reference for the way there and the
    // way back, so the form must be in German when this is called.
    const QStringList german = Texts(form);
    const Snapshot before = Snapshot::Of(form);

    ClickIndicator(form.LanguageEnglish);
    QCOMPARE(form.CurrentLanguage(), Language::kEnglish);
    QVERIFY(form.LanguageEnglish->isChecked() && !form.LanguageGerman->isChecked());
    before.Compare(form);
    QCOMPARE(form.windowTitle(), QStringLiteral("What does relativistic motion look like?"));
    QCOMPARE(form.Button2->text(), QStringLiteral("Quit"));
    QCOMPARE(form.Button4->text(), QStringLiteral("Continue"));
    QCOMPARE(form.LanguageChoice->title(), QStringLiteral(" Language "));
    // The speed is checked in the edit field and in the readout, which must both turn to the
    // decimal point, as in 0.8 for 0,8.
    QCOMPARE(form.Edit1->text(), speed);
    QCOMPARE(form.SpeedReadout->text(), speed);
    // The factor depends on the speed, so only the decimal sign is tested here: 1.667 passes and
    // 1,667 does not.
    QVERIFY2(!form.LorentzFactorReadout->text().contains(u','),
             qPrintable(form.LorentzFactorReadout->text()));
    // The picture must have changed even when the info page is hidden, as it is in two of the
    // three situations.
    QVERIFY(form.Image8->Picture() == relcam::PictureSet::LoadEmbedded().infoEnglish);
    // Shows that the list does react to the language; without this, equality after switching back
    // would prove little.
    QVERIFY(Texts(form) != german);

    ClickIndicator(form.LanguageGerman);
    QCOMPARE(form.CurrentLanguage(), Language::kGerman);
    before.Compare(form);
    QCOMPARE(Texts(form), german);
    QVERIFY(form.Image8->Picture() == relcam::PictureSet::LoadEmbedded().info);
}

}  // namespace

// Stands outside the unnamed namespace because the macro specialises a Qt template and has to be
// used at global scope.
Q_DECLARE_METATYPE(Situation)

class LanguageSwitchTest : public QObject {
    Q_OBJECT

  private slots:
    void switchChangesTextsOnly_data();
    void switchChangesTextsOnly();
    void switchDuringARunKeepsItGoing();
    void infoPageTurnsToItsSecondPartInEitherLanguage();
    void messagesFollowTheLanguage();
    void aWorksheetKeepsTheLanguageItStartedIn();
};

void LanguageSwitchTest::switchChangesTextsOnly_data() {
    QTest::addColumn<Situation>("situation");
    QTest::newRow("info page") << Situation::kInfoPage;
    QTest::newRow("paused run") << Situation::kPausedRun;
    QTest::newRow("hand shift, comparison, zoom") << Situation::kHandShiftComparedZoomed;
}

void LanguageSwitchTest::switchChangesTextsOnly() {
    QFETCH(Situation, situation);
    std::unique_ptr<TForm1> owner = OpenForm();
    QVERIFY(owner);
    TForm1& form = *owner;
    switch (situation) {
        case Situation::kInfoPage:
            RoundTrip(form, QStringLiteral("0.8"));
            break;
        case Situation::kPausedRun: {
            ShowSimulation(form);
            // The bar counts hundredths of the speed ratio, so 90 is the 0.9 that RoundTrip is
            // given below.
            form.ScrollBar1->setValue(90);
            bool checked = false;
            // Paused inside the run's loop; the switch is handled in its
            // event pump, and Reset ends the run.
            Soon(form, [&form, &checked] {
                Click(form.Button3);
                // Queued a second time so that control returns to the run's loop after the click
                // on Button3, and the switch is made from a later event.
                Soon(form, [&form, &checked] {
                    QVERIFY(form.State().paused && form.IsRunning());
                    RoundTrip(form, QStringLiteral("0.9"));
                    checked = true;
                    Click(form.Button5);
                });
            });
            // Returns once Button5 has ended the run, so the variable captured by reference above
            // is still alive when the queued code sets it.
            Click(form.Button1);
            QVERIFY(checked);
            break;
        }
        // Sets the light travel view, the comparison, a shift of 500 and one zoom step up, so a
        // switch that rebuilt the form with its initial settings would show in the snapshot.
        case Situation::kHandShiftComparedZoomed:
            ShowSimulation(form);
            ClickIndicator(form.ViewLightTravel);
            Click(form.ComparisonCheck);
            form.ScrollBar3->setValue(500);
            Click(form.Button8);
            QTest::keyClick(&form, Qt::Key_Equal, Qt::ControlModifier);
            RoundTrip(form, QStringLiteral("0.8"));
            break;
    }
}

// A switch handled in the run's event pump: the run goes on to its end, in
// the new language.
void LanguageSwitchTest::switchDuringARunKeepsItGoing() {
    std::unique_ptr<TForm1> owner = OpenForm();
    QVERIFY(owner);
    TForm1& form = *owner;
    ShowSimulation(form);
    // Created before the run starts, so that its list of shifts can be read when the run is over.
    FrameRecorder recorder(form);
    // The switch has to be queued before Button1 is clicked, since that click runs the simulation.
    Soon(form, [&form] { ClickIndicator(form.LanguageEnglish); });
    Click(form.Button1);
    QTRY_VERIFY(!form.IsRunning());
    QCOMPARE(form.CurrentLanguage(), Language::kEnglish);
    QCOMPARE(form.Button1->text(), QStringLiteral("Start"));
    QCOMPARE(form.Button2->text(), QStringLiteral("Quit"));
    // The last recorded shift and the readout must agree, which shows that the run was neither cut
    // short nor restarted by the switch.
    QCOMPARE(recorder.Shifts().back(), 1010);
    QCOMPARE(form.ShiftReadout->text(), QStringLiteral("1010"));
    QCOMPARE(form.SpeedReadout->text(), QStringLiteral("0.8"));
    // At 0.8 the factor is 1 / sqrt(1 - 0.64) = 1 / 0.6, shown rounded as 1.667.
    QCOMPARE(form.LorentzFactorReadout->text(), QStringLiteral("1.667"));
}

// The info page's second part (solids) follows the language like the
// first, its button names the part it turns to, and "Info" opens the page
// at its first part.
void LanguageSwitchTest::infoPageTurnsToItsSecondPartInEitherLanguage() {
    std::unique_ptr<TForm1> owner = OpenForm();
    QVERIFY(owner);
    TForm1& form = *owner;
    const relcam::PictureSet pictures = relcam::PictureSet::LoadEmbedded();
    // The German caption is kept so that the test can tell that turning the page changes it,
    // without spelling out the German text.
    const QString toSecond = form.InfoPartButton->text();

    Click(form.InfoPartButton);
    QVERIFY(form.Image8->Picture() == pictures.infoRotation);
    QVERIFY(form.InfoPartButton->text() != toSecond);
    // Switched while the second part is open: the page must stay on that part and show its English
    // picture, not fall back to the first.
    ClickIndicator(form.LanguageEnglish);
    QVERIFY(form.Image8->Picture() == pictures.infoRotationEnglish);
    QCOMPARE(form.InfoPartButton->text(), QStringLiteral("◂ Back"));
    Click(form.InfoPartButton);
    QVERIFY(form.Image8->Picture() == pictures.infoEnglish);
    QCOMPARE(form.InfoPartButton->text(), QStringLiteral("Solids in 3D ▸"));

    // Leaves the page while its second part is showing. Reopening it with Button6 must then give
    // the first part, which would prove nothing had the page been left there.
    Click(form.InfoPartButton);
    Click(form.Button7);
    QVERIFY(!form.Panel1->isVisible());
    Click(form.Button6);
    QVERIFY(form.Panel1->isVisible());
    QVERIFY(form.Image8->Picture() == pictures.infoEnglish);
}

void LanguageSwitchTest::messagesFollowTheLanguage() {
    std::unique_ptr<TForm1> owner = OpenForm();
    QVERIFY(owner);
    TForm1& form = *owner;
    ShowSimulation(form);
    form.SetLanguage(Language::kEnglish);
    // One step up gives the factor 1.5, whose decimal sign differs between the languages, so the
    // label tests the number format along with the words.
    QTest::keyClick(&form, Qt::Key_Equal, Qt::ControlModifier);
    QCOMPARE(form.ZoomLabel->text(), QStringLiteral("Magnification: 1.5×"));
    form.SetLanguage(Language::kGerman);
    QCOMPARE(form.ZoomLabel->text(), QStringLiteral("Vergrößerung: 1,5×"));
    form.SetLanguage(Language::kEnglish);
    const QString missing = QStringLiteral("no-such-picture.png");
    // The file is never created, so loading must fail with the reason that it does not exist.
    QVERIFY(!relcam::test::LoadOwnPicture(form, missing));
    QVERIFY(form.RefusalMessage() != nullptr);
    QCOMPARE(
        form.RefusalMessage()->text(),
        QStringLiteral("The picture “%1” cannot be used: the file does not exist.").arg(missing));
    form.RefusalMessage()->close();

    QTemporaryDir folder;
    const QString huge = folder.filePath(QStringLiteral("huge.svg"));
    QFile file(huge);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // An SVG can state a huge size in a few bytes. 100000 × 100000 pixels are 10,000 megapixels,
    // far above the limit of 50 named in the message, and no large file has to be written.
    file.write("<svg xmlns='http://www.w3.org/2000/svg' width='100000' height='100000'/>");
    // Closing writes out the buffered text, so the loader finds the complete file.
    file.close();
    QVERIFY(!relcam::test::LoadOwnPicture(form, huge));
    // The message gives only the file name, although the whole path was passed in.
    QCOMPARE(form.RefusalMessage()->text(),
             QStringLiteral("The picture “huge.svg” cannot be used: the picture is too large "
                            "(100000 × 100000 pixels, at most 50 megapixels)."));

    // A warning still open when the language changes follows it.
    form.SetLanguage(Language::kGerman);
    // The warning was not closed after the English check, so the same refusal must now read in
    // German, with the window title translated as well.
    QVERIFY(form.RefusalMessage()->isVisible());
    QCOMPARE(form.RefusalMessage()->text(),
             QStringLiteral("Das Bild „huge.svg“ lässt sich nicht verwenden: das Bild ist zu "
                            "groß (100000 × 100000 Pixel, höchstens 50 Megapixel)."));
    QCOMPARE(form.RefusalMessage()->windowTitle(), form.windowTitle());
    form.RefusalMessage()->close();
}

// The switch comes while the page is written; the page's title in its
// properties (UTF-16, big-endian, uncompressed) tells its language.
void LanguageSwitchTest::aWorksheetKeepsTheLanguageItStartedIn() {
    std::unique_ptr<TForm1> owner = OpenForm();
    QVERIFY(owner);
    TForm1& form = *owner;
    ShowSimulation(form);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("sheet.pdf"));
    // Returns while the export is still going on, which lets the switch on the next line fall in
    // the middle of it.
    form.WriteWorksheet(path);
    ClickIndicator(form.LanguageEnglish);
    QCOMPARE(form.CurrentLanguage(), Language::kEnglish);
    QVERIFY(form.ExportInProgress());
    // The macro keeps processing events while it waits, so the export can go on. The limit is 120
    // seconds, well above the macro's usual five, since writing the page may take long.
    QTRY_VERIFY_WITH_TIMEOUT(form.ExportInProgress()->IsDone(), 120'000);
    QFile sheet(path);
    QVERIFY(sheet.open(QIODevice::ReadOnly));
    const QByteArray pdf = sheet.readAll();
    // Writes each UTF-16 unit with its high byte first: "r" becomes 00 72 and the dash U+2013
    // becomes 20 13. No byte order mark is added, because the text is searched for inside a longer
    // string.
    const auto utf16 = [](const char* text) {
        const QString string = QString::fromUtf8(text);
        QByteArray bytes;
        for (const QChar c : string) {
            bytes.append(static_cast<char>(c.unicode() >> 8));
            bytes.append(static_cast<char>(c.unicode() & 0xFF));
        }
        return bytes;
    };
    // The German title must be there and the English one must not, so a page that mixed the
    // languages in its title would fail as well.
    QVERIFY(pdf.contains(utf16("relcam – Arbeitsblatt")));
    QVERIFY(!pdf.contains(utf16("relcam – worksheet")));
}

QTEST_MAIN(LanguageSwitchTest)
#include "LanguageSwitchTest.moc"
