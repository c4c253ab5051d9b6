// Runs the built relcam-render as a user would and checks what it leaves
// behind: the frame RenderFrame computes, or one line on stderr, exit
// status 2 and no file.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "assets/PictureSet.h"
#include "assets/RasterImage.h"
#include "imaging/ApparentPositionModel.h"
#include "imaging/FrameRenderer.h"

namespace {

constexpr int kTimeoutMs = 60000;
constexpr int kExitBadInput = 2;

struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

Run RunRenderer(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral(RELCAM_RENDER_EXECUTABLE), arguments);
    Run run;
    if (!process.waitForFinished(kTimeoutMs) || process.exitStatus() != QProcess::NormalExit) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.exitCode = process.exitCode();
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

// Every column and row of the pattern differs, so a pixel landing one
// column off, a dropped row or a swapped channel changes the frame.
QImage TestPattern() {
    QImage image(410, 300, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            image.setPixel(x, y, qRgb(x % 256, y % 256, (7 * x + 3 * y) % 256));
        }
    }
    return image;
}

relcam::Raster ExpectedFrame(const relcam::Raster& object, int speedHundredths, int distance,
                             int shift) {
    const relcam::RenderState state =
        relcam::RenderState::ForShift(speedHundredths / 100.0, distance, shift);
    relcam::Raster frame(1500, 300);
    relcam::ClearToBackground(frame, relcam::Raster(1500, 300, relcam::colours::kWhite));
    relcam::RenderFrame(frame, object, state);
    return frame;
}

}  // namespace

class RenderToolTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void writesTheFrameRenderFrameComputes_data();
    void writesTheFrameRenderFrameComputes();
    void rejectsBadInputWithoutWritingAFile_data();
    void rejectsBadInputWithoutWritingAFile();
    void keepsAnExistingFileOnFailure();
    void explainsItselfOnHelp();

  private:
    QString Path(const QString& name) const { return folder_.filePath(name); }

    QTemporaryDir folder_;
    relcam::PictureSet pictures_;
};

void RenderToolTest::initTestCase() {
    QVERIFY(folder_.isValid());
    QVERIFY(TestPattern().save(Path("pattern.png")));
    QVERIFY(QImage(100, 50, QImage::Format_RGB32).save(Path("small.png")));
    QFile notes(Path("notes.txt"));
    QVERIFY(notes.open(QIODevice::WriteOnly));
    notes.write("not a picture\n");
    notes.close();
    QVERIFY(QDir(folder_.path()).mkdir("taken.png"));
    pictures_ = relcam::PictureSet::LoadEmbedded();
}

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
    QTest::newRow("last frame of a fast run as PPM") << "pattern.png"
                                                     << "0.99" << 500 << 1020 << "last.ppm";
    QTest::newRow("slow and close, one decimal") << "pattern.png"
                                                 << "0.1" << 0 << 7 << "slow.PNG";
    QTest::newRow("built-in bike") << "bike"
                                   << "0.80" << 40 << 500 << "bike.png";
    QTest::newRow("built-in horizontal rods") << "rods-horizontal"
                                              << "0.55" << 120 << 250 << "rods.bmp";
}

void RenderToolTest::writesTheFrameRenderFrameComputes() {
    QFETCH(QString, object);
    QFETCH(QString, speed);
    QFETCH(int, distance);
    QFETCH(int, shift);
    QFETCH(QString, out);

    const relcam::Raster* builtIn = pictures_.ObjectByName(object.toStdString());
    const relcam::Raster filePicture =
        builtIn ? relcam::Raster() : relcam::RasterFromImage(QImage(Path(object)));
    const Run run = RunRenderer({"--object", builtIn ? object : Path(object), "--speed", speed,
                                 "--distance", QString::number(distance), "--shift",
                                 QString::number(shift), "--out", Path(out)});
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);

    const QImage written(Path(out));
    QCOMPARE(written.size(), QSize(1500, 300));
    const int hundredths = qRound(speed.toDouble() * 100);
    const relcam::Raster expected =
        ExpectedFrame(builtIn ? *builtIn : filePicture, hundredths, distance, shift);
    QVERIFY(relcam::RasterFromImage(written) == expected);
}

void RenderToolTest::rejectsBadInputWithoutWritingAFile_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    // "@" stands for the test folder.
    const QStringList good = {"--object", "bike",    "--speed", "0.80",  "--distance",
                              "40",       "--shift", "500",     "--out", "@/frame.png"};
    auto with = [&good](const QString& option, const QString& value) {
        QStringList arguments = good;
        arguments[arguments.indexOf(option) + 1] = value;
        return arguments;
    };
    QStringList withoutShift = good;
    withoutShift.remove(withoutShift.indexOf("--shift"), 2);

    QTest::newRow("unknown option") << (QStringList(good) << "--zoom"
                                                          << "2")
                                    << "unknown option \"--zoom\"";
    QTest::newRow("missing option")
        << withoutShift << "missing option --shift: an integer from 0 to 1020";
    QTest::newRow("speed out of range")
        << with("--speed", "1.5") << "--speed must be a number from 0.10 to 0.99";
    QTest::newRow("distance not a number")
        << with("--distance", "far") << "an integer from 0 to 500, not \"far\"";
    QTest::newRow("shift out of range")
        << with("--shift", "2000") << "an integer from 0 to 1020, not \"2000\"";
    QTest::newRow("picture missing") << with("--object", "@/missing.png") << "cannot read picture";
    QTest::newRow("not a picture") << with("--object", "@/notes.txt") << "cannot read picture";
    QTest::newRow("picture of the wrong size")
        << with("--object", "@/small.png") << "is 100x50 pixels; it must be 410x300";
    QTest::newRow("unknown output format")
        << with("--out", "@/frame.gif") << "ending in .png, .bmp or .ppm";
    QTest::newRow("output folder missing")
        << with("--out", "@/no/such/frame.png") << "cannot write";
    QTest::newRow("output is a folder") << with("--out", "@/taken.png") << "cannot write";
}

void RenderToolTest::rejectsBadInputWithoutWritingAFile() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    arguments.replaceInStrings(QStringLiteral("@"), folder_.path());

    const QStringList before =
        QDir(folder_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    const Run run = RunRenderer(arguments);
    QCOMPARE(run.exitCode, kExitBadInput);
    QVERIFY2(
        run.err.startsWith("relcam-render: ") && run.err.count('\n') == 1 && run.err.endsWith('\n'),
        qPrintable(run.err));
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    QCOMPARE(run.out, QString());
    QCOMPARE(QDir(folder_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             before);
    QCOMPARE(
        QDir(Path("taken.png")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
        QStringList());
}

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

void RenderToolTest::explainsItselfOnHelp() {
    const Run run = RunRenderer({"--help"});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QString());
    for (const char* text : {"--object", "--speed", "0.10 to 0.99", "--distance", "0 to 500",
                             "--shift", "0 to 1020", "--out", ".png", ".bmp", ".ppm", "410x300"}) {
        QVERIFY2(run.out.contains(QLatin1String(text)), text);
    }
}

QTEST_GUILESS_MAIN(RenderToolTest)
#include "RenderToolTest.moc"
