/*
 * Drives the real window through its controls and compares the bitmaps and texts it shows with
 * expected ones. Expected frames are rendered directly by the imaging code from the picture the
 * form currently holds, so a mismatch points to the form's handling of state, not to a stored
 * reference image. The form is opened afresh before a test row and destroyed after it, and the
 * tests share no other state. Hand-set shifts go into ScrollBar3 and take effect with Button8,
 * while Button1 plays a whole run before the click returns.
 */
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include "FormDriver.h"
#include "imaging/ApparentPositionModel.h"
#include "imaging/FrameRenderer.h"
#include "imaging/Geometry.h"
#include "tests/pictureio/PictureFixtures.h"
#include "ui/PaintBox.h"
#include "ui/PictureBox.h"

using relcam::Raster;
using relcam::RenderState;
using relcam::TForm1;
using relcam::ViewKind;
using namespace relcam::test;

// QTest::addColumn and QFETCH pass the view through Qt's meta-type system. The macro specialises a
// Qt template, so it has to stand at global scope, outside the anonymous namespace below.
Q_DECLARE_METATYPE(ViewKind)

namespace {

// These two must equal the settings the window opens with: the tests find "0,8" in SpeedReadout
// and 40 in ScrollBar2 without setting them. If the form's defaults change, Expected renders a
// different frame and the bitmap comparisons fail.
constexpr double kStartSpeed = 0.8;
constexpr int kStartDistance = 40;

// The frame of `object` at the start settings and `shift`, in `view`.
Raster Expected(const Raster& object, int shift, ViewKind view) {
    Raster frame(relcam::geometry::kFrameWidth, relcam::geometry::kFrameHeight);
    relcam::RenderFrame(frame, object,
                        RenderState::ForShift(kStartSpeed, kStartDistance, shift, view));
    return frame;
}

// The camera case leaves the switch and shares the final return, so the function yields a button
// on whichever path it takes.
QRadioButton* ViewButton(TForm1& form, ViewKind view) {
    switch (view) {
        case ViewKind::kContraction:
            return form.ViewContraction;
        case ViewKind::kLightTravel:
            return form.ViewLightTravel;
        case ViewKind::kCamera:
            break;
    }
    return form.ViewCamera;
}

}  // namespace

// Qt Test runs the private slots in the order declared, with init and cleanup around each data
// row. A slot ending in _data is paired by name with the test it feeds, so the two must be renamed
// together.
class ViewsTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void choosingAViewRedrawsTheSameInstant_data();
    void choosingAViewRedrawsTheSameInstant();
    void gapFreeRedrawsTheSameInstantAndRunsKeepIt();
    void theComparisonFollowsEveryFrameOfARun();
    void readoutsShowTheInstantShown();
    void keysStartPauseResetAndZoom();
    void ownPictures_data();
    void ownPictures();
    void loadsAPictureBehindANoticeThatCancels();

  private:
    std::unique_ptr<TForm1> form_;
};

// A failed QVERIFY here keeps Qt Test from running the test body, which dereferences form_ without
// checking it.
void ViewsTest::init() {
    form_ = OpenForm();
    QVERIFY(form_);
}

// Destroying the form keeps a row's language, picture, zoom and bar positions from reaching the
// next row.
void ViewsTest::cleanup() {
    form_.reset();
}

void ViewsTest::choosingAViewRedrawsTheSameInstant_data() {
    QTest::addColumn<ViewKind>("view");
    QTest::newRow("contraction") << ViewKind::kContraction;
    QTest::newRow("light travel") << ViewKind::kLightTravel;
    QTest::newRow("camera") << ViewKind::kCamera;
}

// Toggles the sampling at a fixed instant, then across a run, and back. The view stays the
// camera's throughout.
void ViewsTest::gapFreeRedrawsTheSameInstantAndRunsKeepIt() {
    TForm1& form = *form_;
    ShowSimulation(form);
    form.ScrollBar3->setValue(400);
    Click(form.Button8);
    QVERIFY(!form.SamplingCheck->isChecked());
    Click(form.SamplingCheck);
    // Expected has no parameter for the sampling, so the state is built here and its sampling
    // replaced before rendering.
    RenderState area = RenderState::ForShift(kStartSpeed, kStartDistance, 400);
    area.sampling = relcam::Sampling::kArea;
    QVERIFY(form.FrameBitmap() == relcam::FreshFrame(form.Image2->Picture(), area));
    QCOMPARE(form.LastComputedFrame().renderState.sampling, relcam::Sampling::kArea);
    // A run's frames take the area too, to its last.
    Click(form.Button1);
    QCOMPARE(form.LastComputedFrame().renderState.sampling, relcam::Sampling::kArea);
    // The second click turns area sampling off again. The run has moved the object on from 400, so
    // the expected shift is read from the last computed frame.
    Click(form.SamplingCheck);
    QVERIFY(form.FrameBitmap() == Expected(form.Image2->Picture(),
                                           form.LastComputedFrame().objectShift,
                                           ViewKind::kCamera));
}

void ViewsTest::choosingAViewRedrawsTheSameInstant() {
    QFETCH(ViewKind, view);
    TForm1& form = *form_;
    ShowSimulation(form);
    form.ScrollBar3->setValue(400);
    Click(form.Button8);
    // Going through the light travel view first makes the camera row a real change of view, since
    // the window starts in that view. Without the detour that row would pass even if the buttons
    // did nothing.
    ClickIndicator(ViewButton(form, ViewKind::kLightTravel));
    ClickIndicator(ViewButton(form, view));
    QVERIFY(form.FrameBitmap() == Expected(form.Image2->Picture(), 400, view));
    QCOMPARE(form.LastComputedFrame().objectShift, 400);
}

// Compares while the run plays, from inside the second view's Paint signal. A check after the run
// would see just its last frame.
void ViewsTest::theComparisonFollowsEveryFrameOfARun() {
    TForm1& form = *form_;
    ShowSimulation(form);
    QVERIFY(form.ComparisonScroll->isHidden());
    form.ComparisonCheck->click();
    QVERIFY(form.ComparisonScroll->isVisible());
    QCOMPARE(form.ComparisonChoice->currentText(),
             QStringLiteral("Nur Lorentz-Kontraktion (gemessen)"));
    // At once, the start frame in the second view.
    QVERIFY(form.ComparisonBitmap() == Expected(form.Image2->Picture(), 0, ViewKind::kContraction));

    int checkedFrames = 0;
    // A failing QVERIFY inside the lambda would merely return from the lambda, so the result is
    // gathered in a flag and verified after the run.
    bool allEqual = true;
    QObject::connect(form.ComparisonView, &relcam::PaintBox::Paint, &form, [&](QPainter&) {
        const int shift = form.LastComputedFrame().objectShift;
        allEqual = allEqual && form.ComparisonBitmap() ==
                                   Expected(form.Image2->Picture(), shift, ViewKind::kContraction);
        ++checkedFrames;
    });
    Click(form.Button1);
    QVERIFY(allEqual);
    // Shifts from 0 to 1000 in steps of 10 make 101 frames. The count is a lower bound because
    // extra repaints also raise it.
    QVERIFY(checkedFrames >= 101);
    // Both views scroll together (magnified: this screen shows the whole
    // frame at 1×).
    Click(form.ZoomInButton);
    form.ScrollBox1->horizontalScrollBar()->setValue(37);
    QCOMPARE(form.ComparisonScroll->horizontalScrollBar()->value(), 37);
}

void ViewsTest::readoutsShowTheInstantShown() {
    TForm1& form = *form_;
    ShowSimulation(form);
    QCOMPARE(form.SpeedReadout->text(), QStringLiteral("0,8"));
    // At speed 0.8 the factor is 1 / sqrt(1 - 0.64) = 1 / 0.6, about 1.667. The literals use a
    // decimal comma because the window opens in German.
    QCOMPARE(form.LorentzFactorReadout->text(), QStringLiteral("1,667"));
    QCOMPARE(form.CameraTimeReadout->text(), QStringLiteral("0"));
    QCOMPARE(form.ShiftReadout->text(), QStringLiteral("0"));
    // The bar counts hundredths: 99 gives the speed 0.99, whose factor is 1 / sqrt(0.0199), about
    // 7.089.
    form.ScrollBar1->setValue(99);
    form.ScrollBar3->setValue(1000);
    // No run plays: the start frame is computed again at the new speed at
    // once; the hand-set shift waits for "Bild berechnen".
    QCOMPARE(form.SpeedReadout->text(), QStringLiteral("0,99"));
    QCOMPARE(form.ShiftReadout->text(), QStringLiteral("0"));
    Click(form.Button8);
    QCOMPARE(form.SpeedReadout->text(), QStringLiteral("0,99"));
    QCOMPARE(form.LorentzFactorReadout->text(), QStringLiteral("7,089"));
    QCOMPARE(form.CameraTimeReadout->text(),
             QString::number(relcam::CameraTimeForShift(1000, 0.99, relcam::LorentzFactor(0.99))));
    QCOMPARE(form.ShiftReadout->text(), QStringLiteral("1000"));
    Click(form.Button1);
    // The run ends on shift 1010, which shows that the readouts follow a run's frames as well as
    // hand-set ones.
    QCOMPARE(form.ShiftReadout->text(), QStringLiteral("1010"));
}

// ShowSimulation is not called because the first Space must itself leave the opening panel.
void ViewsTest::keysStartPauseResetAndZoom() {
    TForm1& form = *form_;
    QTest::keyClick(&form, Qt::Key_Space);
    QVERIFY(form.Panel1->isHidden());
    // With the focus on a scroll bar, the keys reach a widget that has key handling of its own, so
    // the shortcuts are tested where they could be swallowed.
    form.ScrollBar2->setFocus();
    bool pausedBySpace = false;
    // The Space below starts a run and comes back once that run is over, so the pause and the
    // reset have to be arranged beforehand. The paused state is recorded before R, because the
    // reset ends it.
    Soon(form, [&] {
        QTest::keyClick(form.ScrollBar2, Qt::Key_Space);
        pausedBySpace = form.State().paused && form.Button4->isVisible();
        QTest::keyClick(form.ScrollBar2, Qt::Key_R);
    });
    QTest::keyClick(form.ScrollBar2, Qt::Key_Space);
    QVERIFY(pausedBySpace);
    QVERIFY(!form.IsRunning());
    QCOMPARE(form.LastComputedFrame().objectShift, 0);
    QVERIFY(form.Button3->isVisible());
    // Space and R did not move the focused bar.
    QCOMPARE(form.ScrollBar2->value(), 40);

    QTest::keyClick(&form, Qt::Key_Equal, Qt::ControlModifier);
    QCOMPARE(form.ZoomStep(), 1);
    // One zoom step magnifies by 1.5: 1500 columns become 2250. Ctrl+0 returns to step 0, and
    // Ctrl+Minus from there must stay at 0.
    QCOMPARE(form.PaintBox1->width(), 2250);
    QTest::keyClick(&form, Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(form.PaintBox1->width(), 1500);
    QTest::keyClick(&form, Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(form.ZoomStep(), 0);
}

// "used" says whether the picture is to be accepted. "reason" is a fragment the refusal text must
// contain, so it may stop in the middle of a sentence; it is empty for the accepted row.
void ViewsTest::ownPictures_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("used");
    QTest::addColumn<QString>("reason");
    QImage picture(20, 10, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    picture.setPixel(0, 0, qRgb(255, 0, 0));
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
    }
    QTest::newRow("PNG with transparency") << "wide.png" << png << true << QString();
    QTest::newRow("text") << "notes.png" << QByteArray("not a picture") << false
                          << "kein Bild im Format";
    QTest::newRow("empty") << "empty.png" << QByteArray() << false << "kein Bild im Format";
    // Half of the PNG still carries the format's signature, so it must be reported as damaged, not
    // as an unknown format like the two rows above.
    QTest::newRow("truncated") << "cut.png" << png.left(png.size() / 2) << false << "beschädigt";
    // The loader's limits, worded wholly in the window's language.
    const QByteArray huge(
        "<svg xmlns='http://www.w3.org/2000/svg' width='100000' height='100000'/>");
    // 100000 × 100000 is 10,000 megapixels declared in a few bytes, so the refusal has to come
    // from the stated size.
    QTest::newRow("too many pixels")
        << "huge.svg" << huge << false
        << "das Bild ist zu groß (100000 × 100000 Pixel, höchstens 50 Megapixel)";
    const QByteArray reference(
        "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' "
        "width='10' height='10'><image xlink:href='other.png' width='10' height='10'/></svg>");
    QTest::newRow("drawing naming another file")
        << "linked.svg" << reference << false
        << "die Zeichnung ist zu umfangreich (sie verweist auf eine andere Datei";
    // Ten repetitions nested six deep multiply to the order of a million drawn elements, far above
    // the limit of 10000, although the source text stays short.
    QTest::newRow("10 <use>s of 10 ..., 6 deep")
        << "uses.svg" << relcam::test::UseTreeSvg(10, 6) << false
        << "die Zeichnung ist zu umfangreich (mehr als 10000 gezeichnete Elemente)";
    // The group contains a <use> of itself, so expanding it would have no end; the limit on
    // nesting depth is what stops it.
    QTest::newRow("<use> cycle")
        << "cycle.svg"
        << QByteArray(
               "<svg xmlns='http://www.w3.org/2000/svg' width='9' height='9'>"
               "<g id='a'><use href='#a'/></g></svg>")
        << false << "Wiederholungen (<use>) mehr als 8 Ebenen ineinander";
    QTest::newRow("folder") << "folder" << QByteArray() << false << "Ordner";
    // The system's reason in the window's language, not its English text.
    QTest::newRow("symbolic link loop")
        << "loop.png" << QByteArray() << false
        << "die Datei lässt sich nicht lesen (zu viele symbolische Verknüpfungen hintereinander)";
    QTest::newRow("missing") << "missing.png" << QByteArray() << false << "gibt es nicht";
}

void ViewsTest::ownPictures() {
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(bool, used);
    QFETCH(QString, reason);
    TForm1& form = *form_;
    ShowSimulation(form);
    QTemporaryDir folder;
    const QString path = folder.filePath(name);
    // The name decides what lies at the path: a directory, a link, nothing, or a file with the
    // row's content. An empty content still creates a file, which keeps "empty" distinct from
    // "missing".
    if (name == u"folder") {
        QVERIFY(QDir(folder.path()).mkdir(name));
    } else if (name == u"loop.png") {
        // The relative target resolves within the link's own folder, so loop.png points to itself.
        QVERIFY(QFile::link(name, path));
    } else if (name != u"missing.png") {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    // Shift 300 tells the outcomes apart: an accepted picture starts again at 0, a refused one
    // leaves the frame at 300.
    form.ScrollBar3->setValue(300);
    Click(form.Button8);
    const Raster before = form.Image2->Picture();

    QCOMPARE(relcam::test::LoadOwnPicture(form, path), used);

    if (used) {
        // Fitted: 20 x 10 grows to 410 x 205, centred; transparent is white.
        const Raster& object = form.Image2->Picture();
        // The object area is 410 x 300. The smaller of 410 / 20 = 20.5 and 300 / 10 = 30 sets the
        // scale, giving 205 rows with about 47 left free above and below. Pixel (0, 0) therefore
        // lies in the margin and (205, 150) in the picture's transparent middle.
        QCOMPARE(object.Width(), 410);
        QCOMPARE(object.Height(), 300);
        QVERIFY(object.GetPixel(0, 0) == relcam::colours::kWhite);
        QVERIFY(object.GetPixel(205, 150) == relcam::colours::kWhite);
        QVERIFY(!form.RadioButton1->isChecked());
        QCOMPARE(form.LastComputedFrame().objectShift, 0);
        // Choosing the bicycle again brings it back.
        ClickIndicator(form.RadioButton1);
        QVERIFY(form.Image2->Picture() == form.Image3->Picture());
    } else {
        QVERIFY(form.RefusalMessage() != nullptr);
        QVERIFY(form.RefusalMessage()->isVisible());
        QVERIFY2(form.RefusalMessage()->text().contains(name),
                 qPrintable(form.RefusalMessage()->text()));
        QVERIFY2(form.RefusalMessage()->text().contains(reason),
                 qPrintable(form.RefusalMessage()->text()));
        QVERIFY(form.Image2->Picture() == before);
        QCOMPARE(form.LastComputedFrame().objectShift, 300);
        form.RefusalMessage()->close();
    }
}

// Cancels a load of a valid picture twice, by key and by button. A refused load follows each time:
// it cannot change the picture itself, so a difference from "before" would mean that the cancelled
// photo was still applied.
void ViewsTest::loadsAPictureBehindANoticeThatCancels() {
    TForm1& form = *form_;
    ShowSimulation(form);
    QTemporaryDir folder;
    const QString photo = folder.filePath(QStringLiteral("photo.png"));
    QImage picture(40, 60, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    QVERIFY(picture.save(photo, "PNG"));
    const QString notes = folder.filePath(QStringLiteral("notes.png"));
    QFile file(notes);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    // The file object lives until the test ends, so it is closed by hand to flush the text before
    // the loader reads it.
    file.close();
    const Raster before = form.Image2->Picture();
    const QLabel* label = form.PictureLoadingNotice().Frame()->findChild<QLabel*>();
    QVERIFY(label != nullptr);

    // The window is back in its event loop before the file is decoded.
    form.LoadOwnPicture(photo);
    QCOMPARE(form.LoadingPicture(), photo);
    QVERIFY(form.PictureLoadingNotice().Frame()->isVisible());
    QCOMPARE(label->text(), QStringLiteral("„photo.png“ wird geladen …"));
    // Switching the language during the load checks that a notice already on screen is reworded,
    // file name included.
    form.SetLanguage(relcam::Language::kEnglish);
    QCOMPARE(label->text(), QStringLiteral("Loading “photo.png” …"));
    form.SetLanguage(relcam::Language::kGerman);

    // Esc cancels; the decode already under way ends unseen, and the next
    // load (refused) follows it.
    QTest::keyClick(form.focusWidget(), Qt::Key_Escape);
    QVERIFY(form.LoadingPicture().isEmpty());
    QVERIFY(!form.PictureLoadingNotice().Frame()->isVisible());
    QVERIFY(!relcam::test::LoadOwnPicture(form, notes));
    QVERIFY(form.RefusalMessage()->text().contains(QStringLiteral("notes.png")));
    QVERIFY(form.Image2->Picture() == before);

    // So does the notice's button.
    form.LoadOwnPicture(photo);
    QTest::mouseClick(form.PictureLoadingNotice().CancelButton(), Qt::LeftButton);
    QVERIFY(form.LoadingPicture().isEmpty());
    QVERIFY(!relcam::test::LoadOwnPicture(form, notes));
    QVERIFY(form.Image2->Picture() == before);
    // An accepted picture would have unchecked this button, as ownPictures shows; after cancelled
    // and refused loads the bicycle stays chosen.
    QVERIFY(form.RadioButton1->isChecked());
}

// The class with Q_OBJECT is defined in a .cpp file, so its generated meta-object code must be
// included below, after the class definition.
QTEST_MAIN(ViewsTest)
#include "ViewsTest.moc"
