// Runs the built relcam-render as a user would and checks what only the
// process shows: the frame RenderFrame computes and nothing on stderr, or
// one line on stderr, the exit status (2 bad input, 1 write failure) and
// no file touched. The parser's cases are in RenderArgumentsTest.

#include <signal.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <fstream>

#include "RenderProcess.h"
#include "assets/PictureSet.h"
#include "assets/RasterImage.h"
#include "imaging/ApparentPositionModel.h"
#include "imaging/FrameRenderer.h"
#include "solid/SolidObject.h"
#include "solid/SolidRenderer.h"

using relcam::test::Run;
using relcam::test::RunRenderer;

namespace {

// Both values are also promised in the text of --help, which explainsItselfOnHelp checks, so a
// change here has to go together with that test.
constexpr int kExitWriteFailure = 1;
constexpr int kExitBadInput = 2;

// Every column and row of the pattern differs, so a pixel landing one
// column off, a dropped row or a swapped channel changes the frame.
QImage TestPattern() {
    // Has the 410x300 pixels the tool demands of an object. One step to the right adds 1 to red
    // and 7 to blue, one step down adds 1 to green and 3 to blue, all modulo 256. Pixel (10, 20)
    // is red 10, green 20 and blue 7 * 10 + 3 * 20 = 130.
    QImage image(410, 300, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            image.setPixel(x, y, qRgb(x % 256, y % 256, (7 * x + 3 * y) % 256));
        }
    }
    return image;
}

// Computes the reference frame inside the test with RenderFrame itself. A difference from the
// tool's file therefore points to the way from the command line to the file, not to the physics.
relcam::Raster ExpectedFrame(const relcam::Raster& object, int speedHundredths, int distance,
                             int shift) {
    // The speed comes in whole hundredths, so 80 gives 0.8.
    const relcam::RenderState state =
        relcam::RenderState::ForShift(speedHundredths / 100.0, distance, shift);
    relcam::Raster frame(1500, 300);
    // The background has to be in place before RenderFrame puts the object on it; the other order
    // would paint over the object.
    relcam::ClearToBackground(frame, relcam::Raster(1500, 300, relcam::colours::kWhite));
    relcam::RenderFrame(frame, object, state);
    return frame;
}

}  // namespace

// All tests share one folder, which initTestCase fills once, and files written by one test stay
// there for the next. A new test therefore needs output names of its own, and a check that nothing
// was left behind has to compare Entries before and after the run instead of expecting an empty
// folder.
class RenderToolTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void writesTheFrameRenderFrameComputes_data();
    void writesTheFrameRenderFrameComputes();
    void failsWithOneLineAndTouchesNothing_data();
    void failsWithOneLineAndTouchesNothing();
    void takesFileNamesAsTheSystemsBytes();
    void reportsAFailedWriteAndLeavesNothingBehind();
    void keepsAnExistingFileOnFailure();
    void explainsItselfOnHelp();
    void writesASolidsFrameAndRefusesWhatItCannot();

  private:
    QString Path(const QString& name) const { return folder_.filePath(name); }
    // Hidden and System make the list complete: without them a temporary file whose name starts
    // with a dot, or a named pipe, would go unnoticed.
    QStringList Entries() const {
        return QDir(folder_.path())
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    }

    // Removed with its contents when the test object is destroyed.
    QTemporaryDir folder_;
    relcam::PictureSet pictures_;
};

// Prepares one file for each kind of input or output that the tests below name. A failed check
// here keeps the tests from running at all, so they can rely on every file being present.
void RenderToolTest::initTestCase() {
    QVERIFY(folder_.isValid());
    QVERIFY(TestPattern().save(Path("pattern.png")));
    // Only the size counts: the picture can be read, but it is not 410x300.
    QVERIFY(QImage(100, 50, QImage::Format_RGB32).save(Path("small.png")));
    QFile notes(Path("notes.txt"));
    QVERIFY(notes.open(QIODevice::WriteOnly));
    notes.write("not a picture\n");
    notes.close();
    // A folder with a picture's suffix, so that the name passes and only the kind of entry can be
    // the reason for refusal.
    QVERIFY(QDir(folder_.path()).mkdir("taken.png"));
    QFile bike(":/relcam/pictures/bike.bmp");
    QVERIFY(bike.open(QIODevice::ReadOnly));
    QFile cut(Path("cut.bmp"));
    QVERIFY(cut.open(QIODevice::WriteOnly));
    // The beginning of the file still identifies it as a BMP while its pixel data breaks off,
    // which is a different case from notes.txt, where no picture is recognised at all.
    cut.write(bike.read(20000));
    cut.close();
    // An opaque picture with alpha channel under a name the image library
    // reads as "device pixel ratio 2".
    QVERIFY(TestPattern().convertToFormat(QImage::Format_ARGB32).save(Path("pattern@2x.png")));
    // Opening a pipe for reading blocks until a writer comes, and none ever does here. The tool
    // has to look at the kind of file first; if it hung, Finish would kill it after the timeout
    // and the exit code would be -1.
    QVERIFY(::mkfifo(QFile::encodeName(Path("pipe.png")).constData(), 0600) == 0);
    // A link whose own name looks like an ordinary picture but which leads to a device.
    QVERIFY(QFile::link("/dev/full", Path("full.png")));
    pictures_ = relcam::PictureSet::LoadEmbedded();
}

// An object that is not the name of a built-in one is taken as a file in the test folder. The
// speed is kept as text so that spellings such as "0.1" and "0.80" reach the tool unchanged.
void RenderToolTest::writesTheFrameRenderFrameComputes_data() {
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("speed");
    QTest::addColumn<int>("distance");
    QTest::addColumn<int>("shift");
    QTest::addColumn<QString>("out");

    QTest::newRow("start frame as PNG") << "pattern.png"
                                        << "0.80" << 40 << 0 << "start.png";
    QTest::newRow("halfway as BMP") << "pattern.png"
                                    << "0.80" << 40 << 500 << "halfway.bmp";
    // Speed, distance and shift are each at the upper end of the range that --help states.
    QTest::newRow("last frame of a fast run as PPM") << "pattern.png"
                                                     << "0.99" << 500 << 1020 << "last.ppm";
    // Speed and distance are at their lower ends, and the suffix in capitals must be accepted too.
    QTest::newRow("slow and close, one decimal") << "pattern.png"
                                                 << "0.1" << 0 << 7 << "slow.PNG";
    QTest::newRow("built-in bike") << "bike"
                                   << "0.80" << 40 << 500 << "bike.png";
    QTest::newRow("built-in horizontal rods") << "rods-horizontal"
                                              << "0.55" << 120 << 250 << "rods.bmp";
    QTest::newRow("alpha picture named @2x, drawn at full size")
        << "pattern@2x.png"
        << "0.60" << 40 << 300 << "hidpi.png";
}

void RenderToolTest::writesTheFrameRenderFrameComputes() {
    QFETCH(QString, object);
    QFETCH(QString, speed);
    QFETCH(int, distance);
    QFETCH(int, shift);
    QFETCH(QString, out);

    // A null result means that the name is not built in, and decides below both which path the
    // tool is given and which raster the expected frame is made from.
    const relcam::Raster* builtIn = pictures_.ObjectByName(object.toStdString());
    QImage picture(builtIn ? QString() : Path(object));
    picture.setDevicePixelRatio(1.0);  // the pixels, whatever the name says
    const relcam::Raster filePicture =
        builtIn ? relcam::Raster() : relcam::RasterFromImage(picture);
    const Run run = RunRenderer({"--object", builtIn ? object : Path(object), "--speed", speed,
                                 "--distance", QString::number(distance), "--shift",
                                 QString::number(shift), "--out", Path(out)});
    // Compared before the exit code, so that a failing run shows the tool's own message in the
    // test log.
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);

    const QImage written(Path(out));
    QCOMPARE(written.size(), QSize(1500, 300));
    // Rounded, not cut off: 0.29 * 100 comes out slightly below 29 in floating point, and a plain
    // cast would make it 28.
    const int hundredths = qRound(speed.toDouble() * 100);
    const relcam::Raster expected =
        ExpectedFrame(builtIn ? *builtIn : filePicture, hundredths, distance, shift);
    // PNG, BMP and PPM all keep pixels without loss, so the comparison can be exact.
    QVERIFY(relcam::RasterFromImage(written) == expected);
}

void RenderToolTest::failsWithOneLineAndTouchesNothing_data() {
    QTest::addColumn<QString>("object");  // "@" stands for the test folder
    QTest::addColumn<QString>("out");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");

    QTest::newRow("bad option value") << "bike"
                                      << "@/frame.png" << kExitBadInput << "--speed must be";
    // The line break must come back as a backslash and an n; printed as it is, it would split the
    // message into two lines.
    QTest::newRow("newline in an argument") << "a\nb"
                                            << "@/frame.png" << kExitBadInput << "\"a\\nb\"";
    QTest::newRow("picture cut short")
        << "@/cut.bmp"
        << "@/frame.png" << kExitBadInput << "cut.bmp\": damaged or incomplete";
    QTest::newRow("picture is a pipe without writer")
        << "@/pipe.png"
        << "@/frame.png" << kExitBadInput << "is not a regular file but a named pipe";
    QTest::newRow("picture is a folder") << "@/taken.png"
                                         << "@/frame.png" << kExitBadInput << "is a folder";
    QTest::newRow("not a picture") << "@/notes.txt"
                                   << "@/frame.png" << kExitBadInput << "not a picture";
    QTest::newRow("picture of the wrong size")
        << "@/small.png"
        << "@/frame.png" << kExitBadInput << "is 100x50 pixels; it must be 410x300";
    QTest::newRow("output is a pipe") << "bike"
                                      << "@/pipe.png" << kExitBadInput << "not a regular file";
    QTest::newRow("output links to a device")
        << "bike"
        << "@/full.png" << kExitBadInput << "not a regular file";
    QTest::newRow("output is a folder") << "bike"
                                        << "@/taken.png" << kExitBadInput << "is a folder";
    // The arguments are all valid here and only the system refuses the write, hence status 1 where
    // the other rows expect 2.
    QTest::newRow("output folder missing")
        << "bike"
        << "@/no/such/frame.png" << kExitWriteFailure
        << "cannot write \"@/no/such/frame.png\": No such file or directory";
}

void RenderToolTest::failsWithOneLineAndTouchesNothing() {
    QFETCH(QString, object);
    QFETCH(QString, out);
    QFETCH(int, status);
    QFETCH(QString, message);
    // The row's name selects the bad speed. If the row is renamed without changing this line, the
    // tool gets 0.8 and succeeds.
    const QString speed =
        QTest::currentDataTag() == QLatin1String("bad option value") ? "2" : "0.8";
    for (QString* text : {&object, &out, &message}) {
        text->replace(QLatin1Char('@'), folder_.path());
    }

    const QStringList before = Entries();
    const Run run = RunRenderer(
        {"--object", object, "--speed", speed, "--distance", "40", "--shift", "500", "--out", out});
    QCOMPARE(run.exitCode, status);
    QVERIFY2(
        run.err.startsWith("relcam-render: ") && run.err.count('\n') == 1 && run.err.endsWith('\n'),
        qPrintable(run.err));
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    QCOMPARE(run.out, QString());
    QCOMPARE(Entries(), before);
    // Entries compares only names at the top level. What lies inside the folder, the kind of the
    // pipe and the target of the link need checks of their own, since a regular file put in their
    // place would have the same name.
    QVERIFY(
        QDir(Path("taken.png")).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    QVERIFY(QFileInfo(Path("pipe.png")).isFile() == false);
    QCOMPARE(QFileInfo(Path("full.png")).symLinkTarget(), QStringLiteral("/dev/full"));
}

void RenderToolTest::takesFileNamesAsTheSystemsBytes() {
    // "car\xff.png" and "o\xff.png": names that are not UTF-8, passed as
    // bytes through the shell (QProcess would encode a QString as UTF-8).
    const QByteArray folder = QFile::encodeName(folder_.path());
    QVERIFY(QFile::copy(Path("pattern.png"), Path("car.png")));
    // The copy gets a plain name first and the C function then renames it, because the byte 0xff
    // cannot be passed through a QString unchanged.
    QCOMPARE(::rename((folder + "/car.png").constData(), (folder + "/car\xff.png").constData()), 0);

    QProcess process;
    process.setProgram("/bin/sh");
    // The shell receives the renderer as $0 and the folder as $1, and printf turns octal 377 into
    // the byte 0xff. With exec the renderer takes the shell's place, so the exit code and error
    // output read below are its own.
    process.setArguments({"-c",
                          "exec \"$0\" --object \"$1/car\"$(printf '\\377').png --speed 0.8 "
                          "--distance 40 --shift 500 --out \"$1/o\"$(printf '\\377').png",
                          relcam::test::RendererPath(), folder_.path()});
    process.start();
    QVERIFY(process.waitForFinished(relcam::test::kProcessTimeoutMs));
    QCOMPARE(process.readAllStandardError(), QByteArray());
    QCOMPARE(process.exitCode(), 0);

    // Opened by its bytes with the standard library, for the same reason as the rename above; the
    // picture is then decoded from memory.
    std::ifstream written((folder + "/o\xff.png").toStdString(), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(written), {}};
    const QImage frame = QImage::fromData(QByteArray::fromStdString(bytes), "PNG");
    QVERIFY(relcam::RasterFromImage(frame) ==
            ExpectedFrame(relcam::RasterFromImage(TestPattern()), 80, 40, 500));
}

void RenderToolTest::reportsAFailedWriteAndLeavesNothingBehind() {
    // The frame needs far more than 1000 bytes: the write fails halfway,
    // as on a full disk.
    const QStringList before = Entries();
    // The last argument is the file size limit in bytes. StartRenderer has the signal for it
    // ignored, so the tool sees an ordinary write error and can still report it and clean up.
    const Run run = RunRenderer({"--object", "bike", "--speed", "0.8", "--distance", "40",
                                 "--shift", "500", "--out", Path("big.bmp")},
                                1000);
    QCOMPARE(run.exitCode, kExitWriteFailure);
    QCOMPARE(run.err,
             "relcam-render: --out: cannot write \"" + Path("big.bmp") + "\": File too large\n");
    // Neither big.bmp nor a partly written temporary file may remain.
    QCOMPARE(Entries(), before);
}

// The run fails on the size of the input picture. A tool that emptied the output file before
// checking its input would leave nothing to read back here.
void RenderToolTest::keepsAnExistingFileOnFailure() {
    QFile old(Path("kept.png"));
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("earlier frame");
    old.close();

    const Run run = RunRenderer({"--object", Path("small.png"), "--speed", "0.80", "--distance",
                                 "40", "--shift", "500", "--out", Path("kept.png")});
    QCOMPARE(run.exitCode, kExitBadInput);
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("earlier frame"));
}

// The tool's frame of a solid is the tracer's, drawn over the background;
// a camera inside the object's depth is refused with exit 2 for a frame, a
// run and a worksheet alike; a run and the rotation worksheet are written.
void RenderToolTest::writesASolidsFrameAndRefusesWhatItCannot() {
    const relcam::SolidObject die = relcam::SolidObject::BuiltIn(relcam::BuiltInSolid::kDie);
    relcam::RenderState state = relcam::RenderState::ForShift(0.8, 200, 300);
    // Starts from the embedded background, where ExpectedFrame uses plain white, and
    // RenderSolidFrame then draws the die over it.
    relcam::Raster expected = pictures_.background;
    QVERIFY(relcam::RenderSolidFrame(expected, die, state) == relcam::SolidFrameOutcome::kDrawn);
    Run run = RunRenderer({"--object", "die", "--speed", "0.8", "--distance", "200", "--shift",
                           "300", "--out", Path("die.png")});
    QCOMPARE(run.exitCode, 0);
    QVERIFY(relcam::RasterFromImage(QImage(Path("die.png"))) == expected);

    // One below the smallest allowed distance is the closest value that must be refused. Taken
    // from the die itself, it follows any change of the solid's shape.
    const QString tooClose = QString::number(relcam::MinimumCameraDistance(die) - 1);
    run = RunRenderer({"--object", "die", "--speed", "0.8", "--distance", tooClose, "--shift",
                       "300", "--out", Path("near.png")});
    QCOMPARE(run.exitCode, kExitBadInput);
    QVERIFY(run.err.contains(QStringLiteral("needs a camera distance of at least")));
    QVERIFY(!QFile::exists(Path("near.png")));
    // The globe needs at least 141, so 140 is again just too close. The run takes a step width as
    // its value and the worksheet takes none, which is why "20" is added for the run alone.
    for (const char* output : {"--run", "--sheet"}) {
        const bool sheet = QByteArray(output) == "--sheet";
        const QString file = Path(sheet ? "near.pdf" : "near.gif");
        QStringList arguments{"--object", "globe", "--speed", "0.8", "--distance", "140", output};
        if (!sheet) arguments << "20";
        run = RunRenderer(arguments + QStringList{"--out", file});
        QCOMPARE(run.exitCode, kExitBadInput);
        QVERIFY(run.err.contains(QStringLiteral("needs a camera distance of at least 141")));
        QVERIFY(!QFile::exists(file));
    }

    run = RunRenderer({"--object", "poles", "--speed", "0.8", "--distance", "200", "--run", "20",
                       "--out", Path("poles.gif")});
    QCOMPARE(run.exitCode, 0);
    // With step 20 the frames stand at shifts 20, 40 and so on up to 1020, the first beyond 1000:
    // 1020 / 20 = 51.
    QCOMPARE(QImageReader(Path("poles.gif")).imageCount(), 51);
    // English is asked for because the worksheet is German by default and the texts looked for
    // below are English.
    run = RunRenderer({"--object", "die", "--speed", "0.6", "--distance", "500", "--sheet",
                       "--lang", "en", "--out", Path("rotation.pdf")});
    QCOMPARE(run.exitCode, 0);
    const Run text = relcam::test::RunProgram("pdftotext", {Path("rotation.pdf"), "-"});
    QVERIFY(text.out.contains(QStringLiteral("The apparent rotation of a fast solid")));
    QVERIFY(text.out.contains(QStringLiteral("Solid: Die")));
    // For 0.6 c, arcsin 0.6 is 36.87 degrees, printed to one decimal.
    QVERIFY(text.out.contains(QStringLiteral("φ = arcsin β = 36.9°")));
}

// Help is a successful run, so it belongs on standard output and leaves the error output empty.
// The texts pin the ranges, formats and exit codes a user is told; changing one of them in the
// tool means changing it here.
void RenderToolTest::explainsItselfOnHelp() {
    const Run run = RunRenderer({"--help"});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QString());
    for (const char* text :
         {"--object", "--speed", "0.10 to 0.99", "--distance", "0 to 500", "--shift", "0 to 1020",
          "--out", ".png", ".bmp", ".ppm", "410x300", "50000000 pixels",
          "1 when FILE cannot be written", "2 on bad input"}) {
        QVERIFY2(run.out.contains(QLatin1String(text)), text);
    }
}

QTEST_GUILESS_MAIN(RenderToolTest)
#include "RenderToolTest.moc"
