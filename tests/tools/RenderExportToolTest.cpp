// Runs the built relcam-render with --run and --sheet as a user would: the
// PNG frames of a run equal the single frames --shift writes, the GIF and
// the worksheet appear whole, the worksheet's pictures share one scale and
// its solutions match the physics, and bad input, a write failure and an
// interrupt each give one line and leave nothing behind. The contents of
// GIF and PNG frames are checked pixel for pixel in tests/export, the
// worksheet's instants over every setting there too.

#include <signal.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <array>
#include <cmath>

#include "RenderProcess.h"

using relcam::test::Finish;
using relcam::test::Run;
using relcam::test::RunProgram;
using relcam::test::RunRenderer;

namespace {

constexpr int kExitWriteFailure = 1;
constexpr int kExitBadInput = 2;

QStringList Settings(const QString& object, const QString& speed, int distance) {
    return {"--object", object, "--speed", speed, "--distance", QString::number(distance)};
}

// Where the worksheet's pictures lie on its first page (millimetres): the
// rest picture, and the frames of the three instants, two each.
constexpr double kRestLeft = 11.6;
constexpr double kRestTop = 62.0;
constexpr double kRestWidth = 28.9;
constexpr double kFramesLeft = 179.65;
constexpr double kFramesRight = kFramesLeft + 105.75;
constexpr double kFirstFrameTop = 34.1;
constexpr double kFrameHeight = 21.15;
constexpr double kInstantPitch = 57.5;  // a caption, marks and two frames
constexpr double kPairPitch = kFrameHeight + 1.0;
constexpr double kCameraRowInFrame = 150.5 / 300 * kFrameHeight;
constexpr double kMillimetresPerInch = 25.4;

double FrameTop(int picture) {
    return kFirstFrameTop + (picture / 2) * kInstantPitch + (picture % 2) * kPairPitch;
}

// A page of a PDF rasterised in grey at `dotsPerInch`.
QImage RasterisedPage(const QString& pdf, int page, int dotsPerInch, const QString& stem) {
    const Run raster = RunProgram(
        "pdftoppm", {"-r", QString::number(dotsPerInch), "-gray", "-f", QString::number(page), "-l",
                     QString::number(page), "-singlefile", pdf, stem});
    return raster.exitCode == 0 ? QImage(stem + ".pgm") : QImage();
}

constexpr int kLightGrey = 200;

// Share of the pixels in a box of the page (millimetres) that are darker
// than light grey.
double InkShare(const QImage& page, double dotsPerMm, double left, double top, double right,
                double bottom) {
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

// Millimetres from the first to the last column of a box of the page with
// a pixel darker than light grey; 0 when none.
double InkWidth(const QImage& page, double dotsPerMm, double left, double top, double right,
                double bottom) {
    int first = -1;
    int last = -1;
    for (int x = static_cast<int>(left * dotsPerMm); x < static_cast<int>(right * dotsPerMm); ++x) {
        for (int y = static_cast<int>(top * dotsPerMm); y < static_cast<int>(bottom * dotsPerMm);
             ++y) {
            if (qGray(page.pixel(x, y)) < kLightGrey) {
                first = first < 0 ? x : first;
                last = x;
                break;
            }
        }
    }
    return first < 0 ? 0.0 : (last - first + 1) / dotsPerMm;
}

}  // namespace

class RenderExportToolTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void writesTheFramesThatShiftWrites_data();
    void writesTheFramesThatShiftWrites();
    void writesAGif();
    void writesTheWorksheetAndItsSolutions_data();
    void writesTheWorksheetAndItsSolutions();
    void pairsTheViewWithADifferentOne_data();
    void pairsTheViewWithADifferentOne();
    void printsEveryPictureAtOneScale();
    void measuresWhatThePhysicsGivesOnThePath();
    void saysWhichInstantsTheRunCannotShow();
    void followsTheSampling();
    void refusesBadInputAndTouchesNothing_data();
    void refusesBadInputAndTouchesNothing();
    void reportsAFailedWriteAndLeavesNothingBehind_data();
    void reportsAFailedWriteAndLeavesNothingBehind();
    void leavesNothingBehindWhenInterrupted_data();
    void leavesNothingBehindWhenInterrupted();
    void removesWhatAKilledRunLeft_data();
    void removesWhatAKilledRunLeft();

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

void RenderExportToolTest::writesTheWorksheetAndItsSolutions_data() {
    QTest::addColumn<QStringList>("language");
    QTest::addColumn<QByteArray>("systemLanguage");
    QTest::addColumn<QStringList>("studentsPage");
    QTest::addColumn<QStringList>("teachersPage");
    const QStringList german = {"Objekt: Fahrrad",
                                "v/c = 0,80",
                                "γ = 1,667",
                                "Abstand der Kamera: 40 Pixel",
                                "Maßstab aller Bilder",
                                "Länge im Bild (mm)",
                                "Verhältnis zur Länge in Ruhe",
                                "Das Objekt erscheint, bevor es die Kamera erreicht",
                                "Die Mitte erscheint auf Höhe der Kamera",
                                "Das Objekt erscheint, nachdem es die Kamera passiert hat",
                                "Kamerazeit t = ",
                                "relcam"};
    const QStringList germanSolutions = {"Lösungen für die Lehrkraft", "410 Pixel = 28,9 mm",
                                         "1/γ = 0,60", "Was die Verhältnisse zeigen"};
    const QStringList english = {"Object: Bicycle",
                                 "v/c = 0.80",
                                 "γ = 1.667",
                                 "Camera distance: 40 pixels",
                                 "Scale of all pictures",
                                 "Length in the picture (mm)",
                                 "Ratio to the length at rest",
                                 "The object appears before it reaches the camera",
                                 "The middle appears abreast of the camera",
                                 "The object appears after it has passed the camera",
                                 "camera time t = ",
                                 "relcam"};
    const QStringList englishSolutions = {"Solutions for the teacher", "410 pixels = 28.9 mm",
                                          "1/γ = 0.60", "What the ratios show"};
    QTest::newRow("German by default")
        << QStringList() << QByteArray("de_DE.UTF-8") << german << germanSolutions;
    // A tool for scripts: the system's language does not change the page.
    QTest::newRow("German on an English system")
        << QStringList() << QByteArray("en_US.UTF-8") << german << germanSolutions;
    QTest::newRow("--lang de") << QStringList{"--lang", "de"} << QByteArray("en_US.UTF-8") << german
                               << germanSolutions;
    QTest::newRow("--lang en") << QStringList{"--lang=en"} << QByteArray("de_DE.UTF-8") << english
                               << englishSolutions;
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
// students' page labels exactly the two, once in each shown instant (at
// 0.8 c and distance 40 the contraction-only view never shows the object
// before it reaches the camera: its leading edge is there at shift 0).
void RenderExportToolTest::pairsTheViewWithADifferentOne() {
    QFETCH(QString, view);
    QFETCH(QStringList, captions);
    const Run run = RunRenderer(Settings("bike", "0.8", 40) +
                                QStringList{"--view", view, "--sheet", "--out", Path("sheet.pdf")});
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);
    const Run text =
        RunProgram("pdftotext", {"-raw", "-f", "1", "-l", "1", Path("sheet.pdf"), "-"});
    QCOMPARE(text.exitCode, 0);
    const int shown = view == "contraction" ? 2 : 3;
    for (const QString& caption : captions) {
        QCOMPARE(text.out.count(caption), shown);
    }
}

void RenderExportToolTest::writesTheWorksheetAndItsSolutions() {
    QFETCH(QStringList, language);
    QFETCH(QByteArray, systemLanguage);
    QFETCH(QStringList, studentsPage);
    QFETCH(QStringList, teachersPage);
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
    QVERIFY2(info.out.contains(QRegularExpression("Pages:\\s+2\\n")), qPrintable(info.out));
    QVERIFY2(info.out.contains("842 x 595 pts (A4)"), qPrintable(info.out));

    const std::array<QStringList, 2> pages{studentsPage, teachersPage};
    for (std::size_t page = 0; page < pages.size(); ++page) {
        const QString number = QString::number(page + 1);
        const Run text =
            RunProgram("pdftotext", {"-f", number, "-l", number, Path("sheet.pdf"), "-"});
        QCOMPARE(text.exitCode, 0);
        for (const QString& expected : pages[page]) {
            QVERIFY2(text.out.contains(expected), qPrintable(number + ": " + expected));
        }
    }

    // The pictures' places on the page (millimetres, inside their
    // outlines and below their labels) are not blank.
    constexpr int kDotsPerInch = 50;
    const QImage page = RasterisedPage(Path("sheet.pdf"), 1, kDotsPerInch, Path("page"));
    QVERIFY(!page.isNull());
    const double dotsPerMm = kDotsPerInch / kMillimetresPerInch;
    QCOMPARE(qRound(page.width() / dotsPerMm), 297);
    QCOMPARE(qRound(page.height() / dotsPerMm), 210);
    constexpr double kMinimumInk = 0.02;
    QVERIFY(InkShare(page, dotsPerMm, kRestLeft + 1, kRestTop + 1, kRestLeft + kRestWidth - 1,
                     kRestTop + kFrameHeight - 1) > kMinimumInk);
    for (int picture = 0; picture < 6; ++picture) {
        const double top = FrameTop(picture);
        QVERIFY2(InkShare(page, dotsPerMm, kFramesLeft + 1, top + 4, kFramesRight - 1,
                          top + kFrameHeight - 1) > kMinimumInk,
                 qPrintable(QString("picture %1").arg(picture)));
    }
}

// On paper, the bicycle at 0.6 c seen by a camera on its path is 4/5 of
// its length at rest in the contraction-only picture (1b) and twice it
// in the camera's picture before it reaches the camera (1a): measured
// across the camera's row between the pictures' marks, so both are
// printed at the rest picture's scale.
void RenderExportToolTest::printsEveryPictureAtOneScale() {
    const Run run = RunRenderer(Settings("bike", "0.6", 0) +
                                QStringList{"--sheet", "--out", Path("sheet.pdf")});
    QCOMPARE(run.exitCode, 0);
    constexpr int kDotsPerInch = 300;
    const QImage page = RasterisedPage(Path("sheet.pdf"), 1, kDotsPerInch, Path("page"));
    QVERIFY(!page.isNull());
    const double dotsPerMm = kDotsPerInch / kMillimetresPerInch;
    constexpr double kBand = 0.5;   // millimetres above and below the camera's row
    constexpr double kInset = 0.3;  // inside a frame's outline
    const double restRow = kRestTop + kCameraRowInFrame;
    // The bicycle's grid reaches the rest picture's edges.
    // Between the marks outside the rest picture's outline.
    constexpr double kOutside = 0.15;
    const double atRest = InkWidth(page, dotsPerMm, kRestLeft - kOutside, restRow - kBand,
                                   kRestLeft + kRestWidth + kOutside, restRow + kBand);
    QVERIFY(std::abs(atRest - kRestWidth) < 0.5);
    const std::array<double, 2> ratios{2.0, 0.8};  // 1a, 1b
    for (int picture = 0; picture < 2; ++picture) {
        const double row = FrameTop(picture) + kCameraRowInFrame;
        const double width = InkWidth(page, dotsPerMm, kFramesLeft + kInset, row - kBand,
                                      kFramesRight - kInset, row + kBand);
        QVERIFY2(
            std::abs(width / atRest - ratios[picture]) < 0.05,
            qPrintable(QString("picture %1: %2 mm of %3 mm").arg(picture).arg(width).arg(atRest)));
    }
}

// With the camera on the path the solutions' measured ratios are the
// physics' factors (2, gamma = 1.25 and 1/2 for the camera, 1/gamma = 0.8
// for the contraction alone) to the printed two decimals.
void RenderExportToolTest::measuresWhatThePhysicsGivesOnThePath() {
    const Run run = RunRenderer(Settings("bike", "0.6", 0) +
                                QStringList{"--sheet", "--out", Path("sheet.pdf")});
    QCOMPARE(run.exitCode, 0);
    const Run text =
        RunProgram("pdftotext", {"-raw", "-f", "2", "-l", "2", Path("sheet.pdf"), "-"});
    QCOMPARE(text.exitCode, 0);
    // "1a Kamerabild (...) Verschiebung 0, t = 0 819 Pixel = 57,7 mm 2,00 √(...) = 2,00"
    const QRegularExpression row("^(\\d[ab]) .* (\\d,\\d\\d) \\S+ = (\\d,\\d\\d)$",
                                 QRegularExpression::MultilineOption);
    QStringList rows;
    for (const QRegularExpressionMatch& match : row.globalMatch(text.out)) {
        rows << match.captured(1);
        QCOMPARE(match.captured(2), match.captured(3));
    }
    QCOMPARE(rows, (QStringList{"1a", "1b", "2a", "2b", "3a", "3b"}));
}

// At 0.99 c with the camera 500 pixels from the path the middle would
// appear abreast only at shift 205 + beta gamma 500 = 3714: the sheet says
// so in place of both later instants.
void RenderExportToolTest::saysWhichInstantsTheRunCannotShow() {
    const Run run = RunRenderer(Settings("bike", "0.99", 500) +
                                QStringList{"--sheet", "--out", Path("sheet.pdf")});
    QCOMPARE(run.exitCode, 0);
    const Run text = RunProgram("pdftotext", {"-f", "1", "-l", "1", Path("sheet.pdf"), "-"});
    QCOMPARE(text.exitCode, 0);
    QVERIFY(text.out.contains("Das Objekt erscheint, bevor es die Kamera erreicht"));
    QVERIFY(!text.out.contains("Die Mitte erscheint"));
    QCOMPARE(text.out.count("In diesem Lauf nicht zu zeigen"), 2);
    QCOMPARE(text.out.count("Bei keiner Verschiebung von 0 bis 1000 erscheint das Objekt"), 2);
}

// --sampling area: the settings say so and the pictures are drawn without
// gaps, so they differ from the points' ones.
void RenderExportToolTest::followsTheSampling() {
    std::array<QImage, 2> pages;
    const std::array<QString, 2> samplings{"points", "area"};
    const std::array<QString, 2> settingsLines{"Bilder: einzelne Punkte", "Bilder: lückenlos"};
    for (std::size_t index = 0; index < samplings.size(); ++index) {
        const QString pdf = Path(samplings[index] + ".pdf");
        const Run run =
            RunRenderer(Settings("bike", "0.9", 40) +
                        QStringList{"--sheet", "--sampling", samplings[index], "--out", pdf});
        QCOMPARE(run.err, QString());
        QCOMPARE(run.exitCode, 0);
        const Run text = RunProgram("pdftotext", {"-f", "1", "-l", "1", pdf, "-"});
        QVERIFY2(text.out.contains(settingsLines[index]), qPrintable(samplings[index]));
        pages[index] = RasterisedPage(pdf, 1, 50, Path(samplings[index]));
        QVERIFY(!pages[index].isNull());
    }
    QVERIFY(pages[0] != pages[1]);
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

void RenderExportToolTest::leavesNothingBehindWhenInterrupted_data() {
    QTest::addColumn<int>("signal");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("name");
    for (const auto& [signal, name] :
         {std::pair{SIGINT, "SIGINT"}, {SIGTERM, "SIGTERM"}, {SIGHUP, "SIGHUP"}}) {
        for (const char* out : {"run.gif", "frames/"}) {
            QTest::addRow("%s, %s", name, out)
                << signal << QString::fromLatin1(out) << QString::fromLatin1(name);
        }
    }
}

// Ctrl+C, a termination request and a hang-up (the terminal closed) alike:
// the export stops, says which signal ended it and leaves nothing behind.
void RenderExportToolTest::leavesNothingBehindWhenInterrupted() {
    QFETCH(int, signal);
    QFETCH(QString, out);
    QFETCH(QString, name);
    QProcess process;
    relcam::test::StartRenderer(
        process, Settings("car", "0.8", 40) + QStringList{"--run", "1", "--out", Path(out)});
    QVERIFY(process.waitForStarted());
    // Interrupted once the temporary file exists, long before the run's
    // 1001 frames are written.
    QTRY_VERIFY_WITH_TIMEOUT(!Entries().isEmpty(), relcam::test::kProcessTimeoutMs);
    ::kill(static_cast<pid_t>(process.processId()), signal);
    const Run run = Finish(process);
    QCOMPARE(run.exitCode, 128 + signal);
    QVERIFY2(run.err.contains("interrupted by " + name), qPrintable(run.err));
    QCOMPARE(run.err.count('\n'), 1);
    QCOMPARE(Entries(), QStringList());
}

void RenderExportToolTest::removesWhatAKilledRunLeft_data() {
    QTest::addColumn<QString>("out");
    QTest::newRow("GIF") << QStringLiteral("run.gif");
    QTest::newRow("frames") << QStringLiteral("frames/");
}

// SIGKILL leaves the run's temporary behind (nothing can remove it then);
// the next run to the same target removes it, and only it.
void RenderExportToolTest::removesWhatAKilledRunLeft() {
    QFETCH(QString, out);
    QFile other(Path(QStringLiteral(".other.gif.1.0.tmp")));
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.close();
    QProcess process;
    relcam::test::StartRenderer(
        process, Settings("car", "0.8", 40) + QStringList{"--run", "1", "--out", Path(out)});
    QVERIFY(process.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(Entries().size() == 2, relcam::test::kProcessTimeoutMs);
    process.kill();
    QVERIFY(process.waitForFinished());
    QCOMPARE(Entries().size(), 2);
    const Run run =
        RunRenderer(Settings("car", "0.8", 40) + QStringList{"--run", "20", "--out", Path(out)});
    QCOMPARE(run.exitCode, 0);
    QStringList expected{other.fileName().section(u'/', -1), out.section(u'/', 0, 0)};
    expected.sort();
    QStringList entries = Entries();
    entries.sort();
    QCOMPARE(entries, expected);
}

QTEST_GUILESS_MAIN(RenderExportToolTest)
#include "RenderExportToolTest.moc"
