// Runs the built relcam-render with --run and --sheet as a user would: the
// PNG frames of a run equal the single frames --shift writes, the GIF and
// the worksheet appear whole, and bad input, a write failure and an
// interrupt each give one line and leave nothing behind. The contents of
// GIF and PNG frames are checked pixel for pixel in tests/export.

#include <signal.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "RenderProcess.h"

using relcam::test::Finish;
using relcam::test::Run;
using relcam::test::RunProgram;
using relcam::test::RunRenderer;

namespace {

constexpr int kExitWriteFailure = 1;
constexpr int kExitBadInput = 2;
constexpr int kExitInterrupted = 128 + SIGINT;

QStringList Settings(const QString& object, const QString& speed, int distance) {
    return {"--object", object, "--speed", speed, "--distance", QString::number(distance)};
}

// Share of the pixels in a box of the page (millimetres) that are darker
// than light grey.
double InkShare(const QImage& page, double dotsPerMm, double left, double top, double right,
                double bottom) {
    constexpr int kLightGrey = 200;
    int ink = 0;
    int all = 0;
    for (int y = static_cast<int>(top * dotsPerMm); y < static_cast<int>(bottom * dotsPerMm); ++y) {
        for (int x = static_cast<int>(left * dotsPerMm); x < static_cast<int>(right * dotsPerMm);
             ++x) {
            ink += qGray(page.pixel(x, y)) < kLightGrey ? 1 : 0;
            ++all;
        }
    }
    return all == 0 ? 0.0 : static_cast<double>(ink) / all;
}

}  // namespace

class RenderExportToolTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void writesTheFramesThatShiftWrites_data();
    void writesTheFramesThatShiftWrites();
    void writesAGif();
    void writesAOnePageWorksheet_data();
    void writesAOnePageWorksheet();
    void pairsTheViewWithADifferentOne_data();
    void pairsTheViewWithADifferentOne();
    void refusesBadInputAndTouchesNothing_data();
    void refusesBadInputAndTouchesNothing();
    void reportsAFailedWriteAndLeavesNothingBehind_data();
    void reportsAFailedWriteAndLeavesNothingBehind();
    void leavesNothingBehindWhenInterrupted();

  private:
    QString Path(const QString& name) const { return folder_->filePath(name); }
    QStringList Entries(const QString& folder = QString()) const {
        return QDir(folder.isEmpty() ? folder_->path() : folder)
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                       QDir::Name);
    }

    std::unique_ptr<QTemporaryDir> folder_;
};

void RenderExportToolTest::init() {
    folder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(folder_->isValid());
}

void RenderExportToolTest::writesTheFramesThatShiftWrites_data() {
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("view");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("frames");

    QTest::newRow("bike, camera, step 20") << "bike"
                                           << "camera" << 20 << 51;
    QTest::newRow("vertical rods, contraction, step 10") << "rods-vertical"
                                                         << "contraction" << 10 << 101;
    QTest::newRow("car, light travel, step 20") << "car"
                                                << "light-travel" << 20 << 51;
}

void RenderExportToolTest::writesTheFramesThatShiftWrites() {
    QFETCH(QString, object);
    QFETCH(QString, view);
    QFETCH(int, step);
    QFETCH(int, frames);

    const QStringList settings = Settings(object, "0.85", 120) + QStringList{"--view", view};
    const Run run = RunRenderer(
        settings + QStringList{"--run", QString::number(step), "--out", Path("frames") + "/"});
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(Entries(), QStringList{"frames"});
    const QStringList files = Entries(Path("frames"));
    QCOMPARE(files.size(), frames);
    QCOMPARE(files.first(), QString("frame-0001.png"));

    // The first, a middle and the last frame (the first shift beyond 1000).
    for (const int number : {1, frames / 2, frames}) {
        const QString single = Path(QString("single-%1.png").arg(number));
        const Run one = RunRenderer(
            settings + QStringList{"--shift", QString::number(number * step), "--out", single});
        QCOMPARE(one.exitCode, 0);
        const QImage expected(single);
        const QImage written(Path("frames/") + files[number - 1]);
        QVERIFY(!expected.isNull());
        QVERIFY2(written.convertToFormat(QImage::Format_RGB32) ==
                     expected.convertToFormat(QImage::Format_RGB32),
                 qPrintable(files[number - 1]));
    }
}

void RenderExportToolTest::writesAGif() {
    const Run run = RunRenderer(Settings("rods-horizontal", "0.5", 0) +
                                QStringList{"--run", "20", "--out", Path("run.gif")});
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(Entries(), QStringList{"run.gif"});
    QFile gif(Path("run.gif"));
    QVERIFY(gif.open(QIODevice::ReadOnly));
    const QByteArray bytes = gif.readAll();
    QVERIFY(bytes.startsWith("GIF89a"));
    QVERIFY(bytes.contains("NETSCAPE2.0"));
    QVERIFY(bytes.endsWith(";"));
}

void RenderExportToolTest::writesAOnePageWorksheet_data() {
    QTest::addColumn<QStringList>("language");
    QTest::addColumn<QByteArray>("systemLanguage");
    QTest::addColumn<QStringList>("expectedTexts");
    const QStringList german = {"Objekt: Fahrrad",
                                "v/c = 0,80",
                                "γ = 1,667",
                                "Abstand der Kamera: 40 Pixel",
                                "Länge im Bild",
                                "Länge in Ruhe",
                                "Verhältnis",
                                "Das Objekt nähert sich",
                                "Das Objekt entfernt sich",
                                "relcam"};
    const QStringList english = {
        "Object: Bicycle",       "v/c = 0.80",     "γ = 1.667", "Camera distance: 40 pixels",
        "Length in the picture", "Length at rest", "Ratio",     "The object approaches",
        "The object recedes",    "relcam"};
    QTest::newRow("German by default") << QStringList() << QByteArray("de_DE.UTF-8") << german;
    // A tool for scripts: the system's language does not change the page.
    QTest::newRow("German on an English system")
        << QStringList() << QByteArray("en_US.UTF-8") << german;
    QTest::newRow("--lang de") << QStringList{"--lang", "de"} << QByteArray("en_US.UTF-8")
                               << german;
    QTest::newRow("--lang en") << QStringList{"--lang=en"} << QByteArray("de_DE.UTF-8") << english;
}

void RenderExportToolTest::pairsTheViewWithADifferentOne_data() {
    QTest::addColumn<QString>("view");
    QTest::addColumn<QStringList>("captions");
    const QString camera = "Kamerabild (Lichtlaufzeit und Kontraktion)";
    const QString contraction = "nur Lorentz-Kontraktion";
    const QString lightTravel = "nur Lichtlaufzeit";
    QTest::newRow("camera") << "camera" << QStringList{camera, contraction};
    QTest::newRow("contraction") << "contraction" << QStringList{contraction, camera};
    QTest::newRow("light travel") << "light-travel" << QStringList{lightTravel, contraction};
}

// Each instant shows the chosen view and a different one, each once: the
// page's captions name exactly the two, three times each.
void RenderExportToolTest::pairsTheViewWithADifferentOne() {
    QFETCH(QString, view);
    QFETCH(QStringList, captions);
    const Run run = RunRenderer(Settings("bike", "0.8", 40) +
                                QStringList{"--view", view, "--sheet", "--out", Path("sheet.pdf")});
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);
    const Run text = RunProgram("pdftotext", {"-raw", Path("sheet.pdf"), "-"});
    QCOMPARE(text.exitCode, 0);
    constexpr int kInstants = 3;
    for (const QString& caption : captions) {
        QCOMPARE(text.out.count(caption), kInstants);
    }
}

void RenderExportToolTest::writesAOnePageWorksheet() {
    QFETCH(QStringList, language);
    QFETCH(QByteArray, systemLanguage);
    QFETCH(QStringList, expectedTexts);
    const QByteArray previous = qgetenv("LANG");
    qputenv("LANG", systemLanguage);
    const Run run = RunRenderer(Settings("bike", "0.8", 40) +
                                QStringList{"--sheet", "--out", Path("sheet.pdf")} + language);
    qputenv("LANG", previous);
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(Entries(), QStringList{"sheet.pdf"});

    const Run info = RunProgram("pdfinfo", {Path("sheet.pdf")});
    QCOMPARE(info.exitCode, 0);
    QVERIFY2(info.out.contains(QRegularExpression("Pages:\\s+1\\n")), qPrintable(info.out));
    QVERIFY2(info.out.contains("842 x 595 pts (A4)"), qPrintable(info.out));

    const Run text = RunProgram("pdftotext", {Path("sheet.pdf"), "-"});
    QCOMPARE(text.exitCode, 0);
    for (const QString& expected : expectedTexts) {
        QVERIFY2(text.out.contains(expected), qPrintable(expected));
    }

    // The pictures' places on the page (millimetres, inside their
    // outlines and below their captions) are not blank.
    constexpr int kDotsPerInch = 50;
    const Run raster = RunProgram("pdftoppm", {"-r", QString::number(kDotsPerInch), "-gray",
                                               "-singlefile", Path("sheet.pdf"), Path("page")});
    QCOMPARE(raster.exitCode, 0);
    const QImage page(Path("page.pgm"));
    QVERIFY(!page.isNull());
    const double dotsPerMm = kDotsPerInch / 25.4;
    QCOMPARE(qRound(page.width() / dotsPerMm), 297);
    QCOMPARE(qRound(page.height() / dotsPerMm), 210);
    constexpr double kMinimumInk = 0.02;
    QVERIFY(InkShare(page, dotsPerMm, 20, 75, 95, 125) > kMinimumInk);  // the rest picture
    constexpr double kInstantPitch = 54.6;  // one caption and two frames
    constexpr double kFirstFrameTop = 28 + 5;
    constexpr double kFrameHeight = 21.5;
    for (int picture = 0; picture < 6; ++picture) {
        const double top =
            kFirstFrameTop + (picture / 2) * kInstantPitch + (picture % 2) * (kFrameHeight + 1.5);
        QVERIFY2(InkShare(page, dotsPerMm, 180, top + 5, 282, top + kFrameHeight - 2) > kMinimumInk,
                 qPrintable(QString("picture %1").arg(picture)));
    }
}

void RenderExportToolTest::refusesBadInputAndTouchesNothing_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("message");

    QTest::newRow("shift with run") << QStringList{"--run", "10", "--shift", "5", "--out", "r.gif"}
                                    << "--shift is not allowed with --run";
    QTest::newRow("step width 3") << QStringList{"--run", "3", "--out", "r.gif"}
                                  << "--run must be a step width of 1, 2, 5, 10 or 20";
    QTest::newRow("sheet as picture")
        << QStringList{"--sheet", "--out", "s.png"} << "--out must be a file name ending in .pdf";
    QTest::newRow("folder that is not empty")
        << QStringList{"--run", "20", "--out", "full/"} << "is a folder that is not empty";
    QTest::newRow("GIF over a folder")
        << QStringList{"--run", "20", "--out", "taken.gif"} << "is a folder";
    QTest::newRow("frames over a file")
        << QStringList{"--run", "20", "--out", "notes.txt/"} << "exists and is not a folder";
}

void RenderExportToolTest::refusesBadInputAndTouchesNothing() {
    QFETCH(QStringList, options);
    QFETCH(QString, message);
    QVERIFY(QDir(folder_->path()).mkpath("full"));
    QVERIFY(QDir(folder_->path()).mkpath("taken.gif"));
    QFile notes(Path("notes.txt"));
    QVERIFY(notes.open(QIODevice::WriteOnly));
    notes.write("keep\n");
    notes.close();
    QFile inside(Path("full/notes.txt"));
    QVERIFY(inside.open(QIODevice::WriteOnly));
    inside.close();
    const QStringList before = Entries();

    for (QString& option : options) {
        if (option.contains('.') || option.endsWith('/')) {
            option = Path(option);
        }
    }
    const Run run = RunRenderer(Settings("car", "0.9", 10) + options);
    QCOMPARE(run.exitCode, kExitBadInput);
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    QCOMPARE(run.err.count('\n'), 1);
    QCOMPARE(Entries(), before);
    QCOMPARE(Entries(Path("full")), QStringList{"notes.txt"});
    QCOMPARE(Entries(Path("taken.gif")), QStringList());
}

void RenderExportToolTest::reportsAFailedWriteAndLeavesNothingBehind_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("limitFileBytes");  // 0: no limit
    QTest::addColumn<QString>("reason");

    // The smallest frame file of the saucer's run has about 20 KB.
    QTest::newRow("GIF on a full disk")
        << QStringList{"--run", "20", "--out", "run.gif"} << 16384 << "File too large";
    QTest::newRow("PNG frames on a full disk")
        << QStringList{"--run", "20", "--out", "frames/"} << 16384 << "File too large";
    QTest::newRow("sheet on a full disk")
        << QStringList{"--sheet", "--out", "sheet.pdf"} << 16384 << "File too large";
    QTest::newRow("GIF in a missing folder")
        << QStringList{"--run", "20", "--out", "absent/run.gif"} << 0
        << "No such file or directory";
    QTest::newRow("frames in a missing folder")
        << QStringList{"--run", "20", "--out", "absent/frames/"} << 0
        << "No such file or directory";
}

void RenderExportToolTest::reportsAFailedWriteAndLeavesNothingBehind() {
    QFETCH(QStringList, options);
    QFETCH(int, limitFileBytes);
    QFETCH(QString, reason);
    options.last() = Path(options.last());
    const Run run =
        RunRenderer(Settings("ufo", "0.8", 40) + options, static_cast<rlim_t>(limitFileBytes));
    QCOMPARE(run.exitCode, kExitWriteFailure);
    QVERIFY2(run.err.startsWith("relcam-render: --out: cannot write \"" + options.last() +
                                "\": " + reason + "\n"),
             qPrintable(run.err));
    QCOMPARE(run.err.count('\n'), 1);
    QCOMPARE(Entries(), QStringList());
}

void RenderExportToolTest::leavesNothingBehindWhenInterrupted() {
    QProcess process;
    relcam::test::StartRenderer(
        process, Settings("car", "0.8", 40) + QStringList{"--run", "1", "--out", Path("run.gif")});
    QVERIFY(process.waitForStarted());
    // Interrupted once the temporary file exists, long before the run's
    // 1001 frames are written.
    QTRY_VERIFY_WITH_TIMEOUT(!Entries().isEmpty(), relcam::test::kProcessTimeoutMs);
    ::kill(static_cast<pid_t>(process.processId()), SIGINT);
    const Run run = Finish(process);
    QCOMPARE(run.exitCode, kExitInterrupted);
    QVERIFY2(run.err.contains("interrupted"), qPrintable(run.err));
    QCOMPARE(run.err.count('\n'), 1);
    QCOMPARE(Entries(), QStringList());
}

QTEST_GUILESS_MAIN(RenderExportToolTest)
#include "RenderExportToolTest.moc"
