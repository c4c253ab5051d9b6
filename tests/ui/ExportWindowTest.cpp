#include <sys/stat.h>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <optional>
#include <thread>

#include "FormDriver.h"
#include "assets/PictureSet.h"
#include "assets/RasterImage.h"
#include "export/RotationInstants.h"
#include "export/RotationWorksheet.h"
#include "export/RunShifts.h"
#include "export/Worksheet.h"
#include "i18n/Language.h"
#include "imaging/Geometry.h"
#include "lesson/MeasurementTable.h"
#include "simulation/Controls.h"
#include "solid/SolidRenderer.h"
#include "ui/ExportController.h"
#include "ui/ExportJob.h"
#include "ui/GroupBox.h"
#include "ui/TerminationSignals.h"

using relcam::ExportJob;
using relcam::ExportOutcome;
using relcam::Language;
using relcam::TForm1;
using relcam::WriteFailure;
using namespace relcam::test;

namespace {

// Far more than an export of a step-10 run or a worksheet takes, also
// under the sanitizers; only a hang reaches it.
constexpr int kExportMilliseconds = 120'000;

// No job counts as finished too, so waiting on this does not prove that an export ever started;
// the file or message checked after the wait has to show that.
bool Finished(const TForm1& form) {
    return form.ExportInProgress() == nullptr || form.ExportInProgress()->IsDone();
}

// A file that cannot be opened gives an empty array and a short one fewer bytes, so a missing
// export fails the comparison with its signature.
QByteArray Head(const QString& path, int bytes) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(bytes) : QByteArray();
}

// Holds the worker until `release` is set (or a hang would follow).
void WaitFor(const std::atomic<bool>& release) {
    // The flag may also be a job's own cancel flag: the worker then stands still until Cancel is
    // called.
    const QDeadlineTimer hang(kExportMilliseconds);
    while (!release && !hang.hasExpired()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// Work that waits for `release`, then reports the file written or a
// failure; `ended` tells when it has returned.
ExportJob::Work HeldWork(const std::atomic<bool>& release, std::atomic<bool>& ended, bool written) {
    // Both flags are captured by reference and must outlive the worker. The job's cancel flag is
    // left unnamed and ignored, so a cancelled job stays busy until `release` is set; that is how
    // a test keeps an old worker running beside a new one.
    return [&release, &ended, written](const std::atomic<bool>&, const auto&) {
        WaitFor(release);
        // Set before the outcome is handed back, so a true `ended` does not yet mean that the job
        // is done.
        ended = true;
        // An outcome built without a failure counts as written.
        return written ? ExportOutcome{}
                       : ExportOutcome{WriteFailure::Of(WriteFailure::Kind::kPermissionDenied)};
    };
}

// Clicks `button` and answers what opens until the click returns, as a
// user would: every question with No (the list of their object names is
// returned), each save dialog with `onDialog`. A timer polls for them,
// since the click runs their modal loops.
QStringList ClickAnsweringNo(QPushButton& button,
                             const std::function<void(QFileDialog&)>& onDialog) {
    QStringList asked;
    QTimer answerer;
    constexpr int kAnswerMilliseconds = 20;
    answerer.setInterval(kAnswerMilliseconds);
    // The lambda works on this function's locals; the timer is one of them and is destroyed before
    // `asked`, so no tick can arrive once they are gone.
    QObject::connect(&answerer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        // With nothing open the widget is null and both casts give null, so the tick does nothing.
        // A question on top of a save dialog is the active one and is answered first; the dialog
        // gets its turn on a later tick.
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            asked << box->objectName();
            // button() gives null for a box that has no No button, so the questions met here must
            // offer one.
            box->button(QMessageBox::No)->click();
        } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            // Comes again on each tick while the dialog stays the active one, so `onDialog` must
            // cope with repeated calls and close the dialog in the end.
            onDialog(*dialog);
        }
    });
    answerer.start();
    // Returns once the click's handler and the modal loops inside it have ended, so the list is
    // complete by then.
    button.click();
    return asked;
}

}  // namespace

class ExportWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void savesWhatTheFrameViewShows_data();
    void savesWhatTheFrameViewShows();
    void aFrameThatCannotBeWrittenLeavesNothing();
    void refusesAPipeNamedAsThePictureAndKeepsIt();
    void wordsAFailedExportInTheWindowsLanguage_data();
    void wordsAFailedExportInTheWindowsLanguage();
    void exportsARunWhileTheWindowRuns();
    void aGifPlaysAtTheChosenTempo();
    void aCancelledExportLeavesNothing();
    void aTerminationSignalEndsTheWindowAndLeavesNothing_data();
    void aTerminationSignalEndsTheWindowAndLeavesNothing();
    void writesTheWorksheet_data();
    void writesTheWorksheet();
    void aCancelledWorksheetLeavesNothing_data();
    void aCancelledWorksheetLeavesNothing();
    void aNewExportGoesOnWithoutWaitingForTheOld();
    void neverReplacesAFileUnasked_data();
    void neverReplacesAFileUnasked();
    void aNewExportAsksBeforeCancellingTheOld_data();
    void aNewExportAsksBeforeCancellingTheOld();
    void exportsASolidsRunAsTheTracerDrawsIt();
    void writesTheRotationWorksheet();
    void refusesASolidsExportsWhereTheCameraIsTooClose_data();
    void refusesASolidsExportsWhereTheCameraIsTooClose();
    void writesTheRunsMeasurementsAndRefusesASolid();

  private:
    std::unique_ptr<TForm1> form_;
    std::unique_ptr<QTemporaryDir> folder_;
};

void ExportWindowTest::init() {
    form_ = OpenForm();
    QVERIFY(form_);
    ShowSimulation(*form_);
    folder_ = std::make_unique<QTemporaryDir>();
}

void ExportWindowTest::cleanup() {
    // The window goes first: an export of its own could still be writing into the folder, which
    // QTemporaryDir removes with its contents when it is destroyed.
    form_.reset();
    folder_.reset();
}

void ExportWindowTest::savesWhatTheFrameViewShows_data() {
    QTest::addColumn<bool>("comparison");
    QTest::newRow("frame") << false;
    QTest::newRow("frame and comparison") << true;
}

void ExportWindowTest::savesWhatTheFrameViewShows() {
    QFETCH(bool, comparison);
    TForm1& form = *form_;
    if (comparison) {
        form.ComparisonCheck->click();
    }
    const QString path = folder_->filePath(QStringLiteral("frame.png"));
    QVERIFY(form.SaveFrame(path));
    // Images of different pixel formats never compare equal, and the reader chooses the format by
    // the file, so the saved picture is first brought to a fixed one.
    const QImage saved = QImage(path).convertToFormat(QImage::Format_RGB32);
    const QImage frame = relcam::ImageView(form.FrameBitmap());
    // The comparison is stacked below the frame: the width stays, the height doubles, and the
    // second half is compared on its own below.
    QCOMPARE(saved.size(), QSize(frame.width(), frame.height() * (comparison ? 2 : 1)));
    QCOMPARE(saved.copy(0, 0, frame.width(), frame.height()), frame);
    if (comparison) {
        QCOMPARE(saved.copy(0, frame.height(), frame.width(), frame.height()),
                 relcam::ImageView(form.ComparisonBitmap()));
    }
}

void ExportWindowTest::aFrameThatCannotBeWrittenLeavesNothing() {
    // The folder "missing" does not exist. The last check shows that it was not created on the way
    // either.
    const QString path = folder_->filePath(QStringLiteral("missing/frame.png"));
    QVERIFY(!form_->SaveFrame(path));
    QVERIFY(form_->RefusalMessage() && form_->RefusalMessage()->isVisible());
    QVERIFY(form_->RefusalMessage()->text().contains(QStringLiteral("frame.png")));
    QVERIFY(QDir(folder_->path()).isEmpty());
}

// A named pipe is never replaced by a regular file nor written into.
void ExportWindowTest::refusesAPipeNamedAsThePictureAndKeepsIt() {
    const QString path = folder_->filePath(QStringLiteral("x.png"));
    // Nobody reads from this pipe, and opening one for writing normally blocks until somebody
    // does, so an attempt to write through it would hang here and not merely fail.
    QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    QVERIFY(!form_->SaveFrame(path));
    QCOMPARE(form_->RefusalMessage()->text(),
             QStringLiteral("„x.png“ konnte nicht geschrieben werden: das ist keine gewöhnliche "
                            "Datei."));
    // symlink_status looks at the entry itself and follows no link, so a pipe moved aside and
    // linked to would not pass.
    QVERIFY(std::filesystem::is_fifo(
        std::filesystem::symlink_status(QFile::encodeName(path).toStdString())));
    // Qt lists pipes only with QDir::System, and files starting with a dot only with QDir::Hidden;
    // without the first the pipe would be missing from the list, without the second a hidden
    // temporary file would go unnoticed.
    QCOMPARE(QDir(folder_->path())
                 .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
             QStringList{"x.png"});
}

// Every reason is the window's own text in its language, for a refusal
// found at the start and for the system's error found while writing.
void ExportWindowTest::wordsAFailedExportInTheWindowsLanguage_data() {
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("message");
    // "full" is a folder the test fills beforehand, "absent" one it never makes. The messages name
    // just the last part of the path: "absent/run.gif" is reported as "run.gif".
    const QString notEmpty = QStringLiteral("full");
    const QString missing = QStringLiteral("absent/run.gif");
    QTest::newRow("German, folder not empty")
        << false << notEmpty
        << QStringLiteral("„full“ konnte nicht geschrieben werden: der Ordner ist nicht leer.");
    QTest::newRow("English, folder not empty")
        << true << notEmpty
        << QStringLiteral("“full” could not be written: the folder is not empty.");
    QTest::newRow("German, missing folder")
        << false << missing
        << QStringLiteral("„run.gif“ konnte nicht geschrieben werden: den Ordner gibt es nicht.");
    QTest::newRow("English, missing folder")
        << true << missing
        << QStringLiteral("“run.gif” could not be written: the folder does not exist.");
}

void ExportWindowTest::wordsAFailedExportInTheWindowsLanguage() {
    QFETCH(bool, english);
    QFETCH(QString, target);
    QFETCH(QString, message);
    // Made for all rows, so "full" is also the one entry expected at the end where the missing
    // folder is the target.
    QVERIFY(QDir(folder_->path()).mkpath(QStringLiteral("full/kept")));
    form_->SetLanguage(english ? Language::kEnglish : Language::kGerman);
    form_->ExportRun(folder_->filePath(target));
    QTRY_VERIFY_WITH_TIMEOUT(Finished(*form_), kExportMilliseconds);
    QVERIFY(form_->RefusalMessage() && form_->RefusalMessage()->isVisible());
    QCOMPARE(form_->RefusalMessage()->text(), message);
    // Lists hidden entries as well: neither "absent" nor a temporary file or folder may have
    // appeared beside "full".
    QCOMPARE(
        QDir(folder_->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
        QStringList{"full"});
}

// The run goes on and ends as without the export; the GIF appears whole.
void ExportWindowTest::exportsARunWhileTheWindowRuns() {
    TForm1& form = *form_;
    const QString path = folder_->filePath(QStringLiteral("run.gif"));
    // Started before the run, so that the worker and the window's own computing overlap.
    form.ExportRun(path);
    QVERIFY(form.ExportInProgress());
    Click(form.Button1);
    QCOMPARE(form.LastComputedFrame().objectShift, 1010);
    QTRY_VERIFY_WITH_TIMEOUT(Finished(form), kExportMilliseconds);
    QCOMPARE(Head(path, 6), QByteArray("GIF89a"));
    // Hidden files count too, so the GIF must be the one file there, with no temporary one beside
    // it.
    QCOMPARE(QDir(folder_->path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

// ⅛×: 8 × 100 / 60 cs = 13.3, a delay of 13 cs in each frame's graphic
// control block (0x21 0xF9 0x04, flags, delay little-endian).
void ExportWindowTest::aGifPlaysAtTheChosenTempo() {
    TForm1& form = *form_;
    ClickIndicator(form.RadioButton7);  // step 20: 51 frames
    // findData gives -1 if no entry carries 8, and that would clear the choice instead of setting
    // a tempo.
    form.TempoChoice->setCurrentIndex(form.TempoChoice->findData(8));
    const QString path = folder_->filePath(QStringLiteral("slow.gif"));
    form.ExportRun(path);
    QTRY_VERIFY_WITH_TIMEOUT(Finished(form), kExportMilliseconds);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray gif = file.readAll();
    // Finds the first control block, so the delay of the first frame stands for the others. It
    // cannot lie at 0, where the file's signature is.
    const qsizetype control = gif.indexOf(QByteArray::fromHex("21F904"));
    QVERIFY(control > 0);
    constexpr int kDelayOffset = 4;
    // Counted from the 0x21, the flags are at 3 and the delay at 4 and 5, low byte first: 13 is
    // 0x0D 0x00. The cast keeps a byte above 127 from turning negative where char is signed.
    QCOMPARE(static_cast<unsigned char>(gif[control + kDelayOffset]), 13);
    QCOMPARE(static_cast<unsigned char>(gif[control + kDelayOffset + 1]), 0);
}

void ExportWindowTest::aCancelledExportLeavesNothing() {
    TForm1& form = *form_;
    // A long run, so that the cancel finds the export still at work.
    ClickIndicator(form.RadioButton3);  // step 1: 1001 frames
    form.ExportRun(folder_->filePath(QStringLiteral("frames")));
    QVERIFY(form.ExportInProgress());
    form.ExportInProgress()->Cancel();
    // The folder is looked at only after the job has ended; before that the worker may still be
    // clearing away what it wrote.
    QTRY_VERIFY_WITH_TIMEOUT(Finished(form), kExportMilliseconds);
    QVERIFY(QDir(folder_->path()).isEmpty());
}

void ExportWindowTest::aTerminationSignalEndsTheWindowAndLeavesNothing_data() {
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGHUP, terminal closed") << SIGHUP;
    QTest::newRow("SIGINT") << SIGINT;
}

// While a run is exported, and the close question open: no question
// stays, no temporary folder is left behind.
void ExportWindowTest::aTerminationSignalEndsTheWindowAndLeavesNothing() {
    QFETCH(int, signal);
    TForm1& form = *form_;
    // Has to exist before the signal is raised: by default each of these three signals ends the
    // process, and the test with it.
    const relcam::TerminationSignals termination([&form] { form.EndWithoutAsking(); });
    ClickIndicator(form.RadioButton3);  // step 1: 1001 frames
    form.ExportRun(folder_->filePath(QStringLiteral("frames")));
    QVERIFY(form.ExportInProgress());
    // Queued before close(), because close() may hold this function in the question's own event
    // loop. The timer fires inside that loop, so the signal arrives while the question is open;
    // raised after close(), it would come too late.
    QTimer::singleShot(0, &form, [signal] { ::raise(signal); });
    form.close();
    QTRY_VERIFY(!form.isVisible());
    // Destroyed here and not left to cleanup, so that the folder is checked as the ended program
    // would leave it.
    form_.reset();
    QVERIFY(QDir(folder_->path()).isEmpty());
}

void ExportWindowTest::writesTheWorksheet_data() {
    QTest::addColumn<bool>("gapFree");
    QTest::addColumn<QString>("pictures");
    QTest::newRow("points") << false << "Bilder: einzelne Punkte";
    QTest::newRow("gap-free") << true << "Bilder: lückenlos";
}

// The sheet's pictures follow "Lückenlos", and its settings say so.
void ExportWindowTest::writesTheWorksheet() {
    QFETCH(bool, gapFree);
    QFETCH(QString, pictures);
    if (gapFree) {
        Click(form_->SamplingCheck);
    }
    const QString path = folder_->filePath(QStringLiteral("sheet.pdf"));
    form_->WriteWorksheet(path);
    QTRY_VERIFY_WITH_TIMEOUT(Finished(*form_), kExportMilliseconds);
    QCOMPARE(Head(path, 4), QByteArray("%PDF"));
    QProcess text;
    // "-" sends the text to standard output and "-l 1" stops after the first page, so the settings
    // must stand on that page. Without pdftotext on the machine waitForFinished gives false and
    // the test fails; it is not skipped.
    text.start(QStringLiteral("pdftotext"),
               {QStringLiteral("-l"), QStringLiteral("1"), path, QStringLiteral("-")});
    QVERIFY(text.waitForFinished());
    QVERIFY2(QString::fromUtf8(text.readAllStandardOutput()).contains(pictures),
             qPrintable(pictures));
}

// The cancel comes before the page's first drawing step: the worker waits
// for it.
void ExportWindowTest::aCancelledWorksheetLeavesNothing_data() {
    QTest::addColumn<bool>("solid");
    QTest::newRow("picture") << false;
    QTest::newRow("die, rotation") << true;
}

void ExportWindowTest::aCancelledWorksheetLeavesNothing() {
    QFETCH(bool, solid);
    const relcam::Raster object = relcam::PictureSet::LoadEmbedded().bike;
    const relcam::WorksheetSettings settings{&object, "Fahrrad", 80, 40, relcam::ViewKind::kCamera};
    const relcam::RotationWorksheetSettings rotation{
        relcam::SolidObject::BuiltIn(relcam::BuiltInSolid::kDie), "Würfel", 80, 200,
        relcam::ViewKind::kCamera};
    const std::filesystem::path target(
        QFile::encodeName(folder_->filePath(QStringLiteral("sheet.pdf"))).toStdString());
    std::optional<ExportOutcome> outcome;
    ExportJob job(
        nullptr, form_.get(), QString(), 0,
        [&, wording = relcam::Worksheet::InstalledWording(),
         rotationWording = relcam::RotationWorksheet::InstalledWording()](
            const std::atomic<bool>& cancel, const auto&) {
            WaitFor(cancel);
            return solid
                       ? relcam::RotationWorksheet::Write(rotation, rotationWording, target, cancel)
                       : relcam::Worksheet::Write(settings, wording, target, cancel);
        },
        [&outcome](const ExportOutcome& ended) { outcome = ended; });
    job.Cancel();
    QTRY_VERIFY_WITH_TIMEOUT(job.IsDone(), kExportMilliseconds);
    QVERIFY(outcome.has_value());
    QVERIFY(outcome->Cancelled());
    QVERIFY(QDir(folder_->path()).isEmpty());
}

// The old export's worker is still held when the new one starts: starting
// waited for nothing. The old outcome, a failure, is never reported.
void ExportWindowTest::aNewExportGoesOnWithoutWaitingForTheOld() {
    // A controller of the test's own, so that it can be given held work instead of a real export.
    relcam::ExportController exports(*form_);
    std::atomic<bool> releaseOld{false}, oldEnded{false};
    // Released from the beginning: the new work returns at its first look at the flag.
    std::atomic<bool> releaseNew{true}, newEnded{false};
    std::vector<bool> reported;
    const auto report = [&reported](const ExportOutcome& outcome) {
        reported.push_back(outcome.Written());
    };
    exports.Start(QString(), 0, HeldWork(releaseOld, oldEnded, false), report);
    // Turns null when the job is deleted, which lets the test watch the old job's end without
    // owning it.
    const QPointer<ExportJob> old = exports.Current();
    exports.Start(QString(), 0, HeldWork(releaseNew, newEnded, true), report);
    QVERIFY(!oldEnded);
    QVERIFY(old && exports.Current() != old.data());
    // Only the new export's progress dialog is left.
    QCOMPARE(form_->findChildren<QProgressDialog*>().size(), 1);
    // The new export ends while the old worker is still held; the old one is released only
    // afterwards, so the order of the two ends is fixed.
    QTRY_VERIFY_WITH_TIMEOUT(exports.Current()->IsDone(), kExportMilliseconds);
    releaseOld = true;
    // Once its worker has returned the replaced job is deleted, with nobody asking for it.
    QTRY_VERIFY_WITH_TIMEOUT(old.isNull(), kExportMilliseconds);
    QVERIFY(oldEnded);
    // A report from the old export would add a false to the list.
    QCOMPARE(reported, std::vector{true});
}

void ExportWindowTest::neverReplacesAFileUnasked_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("existing");
    // The file on disk has the completed name, not the typed one: "bild.v2" has a suffix, but not
    // a picture's, and becomes "bild.v2.png". Looking for the typed name alone would find no file
    // and raise no question.
    QTest::newRow("picture, no extension") << "SaveButton"
                                           << "bild"
                                           << "bild.png";
    QTest::newRow("picture, another suffix") << "SaveButton"
                                             << "bild.v2"
                                             << "bild.v2.png";
    QTest::newRow("run, no extension") << "RunExportButton"
                                       << "lauf"
                                       << "lauf.gif";
    QTest::newRow("worksheet, no extension") << "WorksheetButton"
                                             << "blatt"
                                             << "blatt.pdf";
}

// The name is typed into the save dialog as a user would; every replace
// question is answered No, and then the dialog is cancelled.
void ExportWindowTest::neverReplacesAFileUnasked() {
    QFETCH(QString, button);
    QFETCH(QString, typed);
    QFETCH(QString, existing);
    const QString existingPath = folder_->filePath(existing);
    const QByteArray old("earlier contents");
    {
        // The block closes the file, so its contents are on disk before the dialog opens.
        QFile file(existingPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(old);
    }
    bool typedOnce = false;
    auto* target = form_->findChild<QPushButton*>(button);
    QVERIFY(target);
    const QStringList asked = ClickAnsweringNo(*target, [&](QFileDialog& dialog) {
        // The first call types the name and queues the accept. The replace question then takes the
        // ticks; after its No the save dialog is active again, and this second call closes it,
        // which lets the click return.
        if (typedOnce) {
            dialog.reject();
            return;
        }
        typedOnce = true;
        // Typed into the name field, as a user does (selectFile alone
        // loses the name while the dialog reads a new folder).
        dialog.setDirectory(folder_->path());
        // The object name of the name field in Qt's own dialog; a native dialog of the platform
        // has no such child.
        auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        // On failure this leaves just the lambda. The next tick then rejects the dialog, so the
        // click still returns.
        QVERIFY(name);
        name->setText(typed);
        // Queued: the dialog's replace question runs a nested event loop,
        // in which the answering timer must fire again.
        QMetaObject::invokeMethod(&dialog, &QDialog::accept, Qt::QueuedConnection);
    });
    const int questions = static_cast<int>(asked.size());

    QVERIFY(typedOnce);
    // None would mean that the file could be replaced unasked, two that the user is asked twice
    // about the same file.
    QCOMPARE(questions, 1);
    // Up to 100 bytes are read, more than the 16 written, so anything appended would show as well.
    QCOMPARE(Head(existingPath, 100), old);
    QVERIFY(form_->ExportInProgress() == nullptr);
    QCOMPARE(
        QDir(folder_->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
        QStringList{existing});
}

void ExportWindowTest::aNewExportAsksBeforeCancellingTheOld_data() {
    QTest::addColumn<QString>("button");
    QTest::newRow("run") << "RunExportButton";
    QTest::newRow("worksheet") << "WorksheetButton";
}

// While a run's frames are written, another export button asks first; a
// no leaves that export going and opens no save dialog.
void ExportWindowTest::aNewExportAsksBeforeCancellingTheOld() {
    QFETCH(QString, button);
    TForm1& form = *form_;
    ClickIndicator(form.RadioButton3);  // step 1: 1001 frames, long enough
    const QString frames = folder_->filePath(QStringLiteral("frames"));
    form.ExportRun(frames);
    const QPointer<ExportJob> running = form.ExportInProgress();
    // The question depends on an export that is still going, so one that had already ended would
    // leave the rest of the test without a subject.
    QVERIFY(running && !running->IsDone());

    bool dialogOpened = false;
    const QStringList asked =
        ClickAnsweringNo(*form.findChild<QPushButton*>(button), [&](QFileDialog& dialog) {
            // Reached only if the click got past the question. The dialog is closed all the same,
            // so that the test fails on the flag and does not hang in the dialog.
            dialogOpened = true;
            dialog.reject();
        });

    QCOMPARE(asked, QStringList{QStringLiteral("NewExportQuestion")});
    QVERIFY(!dialogOpened);
    // Still the same job, not a new one started in its place; the folder of frames at the end
    // shows that it also ran through.
    QCOMPARE(form.ExportInProgress(), running.data());
    QTRY_VERIFY_WITH_TIMEOUT(Finished(form), kExportMilliseconds);
    QVERIFY(QFileInfo(frames).isDir());
}

// The die's point-sampled frames hold few colours, so its GIF palette holds
// them exactly: every frame decodes to the tracer's frame.
void ExportWindowTest::exportsASolidsRunAsTheTracerDrawsIt() {
    TForm1& form = *form_;
    constexpr int kDistance = 200;
    ClickIndicator(form.SolidChoices[0]);
    // Set after the die is chosen, far enough away for it to be drawn: at the start distance the
    // export would be refused.
    form.ScrollBar2->setValue(kDistance);
    ClickIndicator(form.RadioButton7);  // step 20: 51 frames
    const QString path = folder_->filePath(QStringLiteral("die.gif"));
    form.ExportRun(path);
    QTRY_VERIFY_WITH_TIMEOUT(Finished(form), kExportMilliseconds);

    QImageReader reader(path);
    const std::vector<int> shifts = relcam::RunShifts::ForStepWidth(20);
    QCOMPARE(reader.imageCount(), static_cast<int>(shifts.size()));
    const relcam::SolidObject die = relcam::SolidObject::BuiltIn(relcam::BuiltInSolid::kDie);
    // Taken from the slider, so the expected frames follow whatever speed the window starts with.
    const double speed = relcam::controls::SpeedRatioForPosition(form.ScrollBar1->value());
    // Each read() moves on to the next frame, so the shifts must come in the order in which the
    // export wrote them.
    for (const int shift : shifts) {
        relcam::Raster expected(relcam::geometry::kFrameWidth, relcam::geometry::kFrameHeight);
        // Drawing may be refused for a camera that is too close; the raster is worth comparing
        // only after kDrawn.
        QVERIFY(relcam::RenderSolidFrame(expected, die,
                                         relcam::RenderState::ForShift(speed, kDistance, shift)) ==
                relcam::SolidFrameOutcome::kDrawn);
        const QImage frame = reader.read();
        QVERIFY2(relcam::RasterFromImage(frame.convertToFormat(QImage::Format_RGB32)) == expected,
                 qPrintable(QStringLiteral("shift %1").arg(shift)));
    }
}

// While a solid is the object the worksheet is the rotation sheet, and its
// teacher's page gives the widths measured at the instant abreast.
void ExportWindowTest::writesTheRotationWorksheet() {
    TForm1& form = *form_;
    constexpr int kSpeedPosition = 60;
    constexpr int kDistance = 500;
    ClickIndicator(form.SolidChoices[0]);
    form.ScrollBar1->setValue(kSpeedPosition);
    form.ScrollBar2->setValue(kDistance);
    const QString path = folder_->filePath(QStringLiteral("rotation.pdf"));
    form.WriteWorksheet(path);
    QTRY_VERIFY_WITH_TIMEOUT(Finished(form), kExportMilliseconds);
    QCOMPARE(Head(path, 4), QByteArray("%PDF"));

    const double speed = relcam::controls::SpeedRatioForPosition(kSpeedPosition);
    const relcam::SolidObject die = relcam::SolidObject::BuiltIn(relcam::BuiltInSolid::kDie);
    // Index 1 is the instant abreast. Its shift may be used only if it is shown, hence the check
    // before the widths are measured.
    const relcam::PassInstant abreast =
        relcam::RotationInstants(die, speed).Choose(kDistance, relcam::ViewKind::kCamera)[1];
    QVERIFY(abreast.Shown());
    // Measured here with the same speed, distance and shift as the sheet should use, so the
    // expected pixels follow the renderer and are not written down as fixed numbers.
    const relcam::FaceWidths widths = relcam::RotationInstants::Widths(
        die, relcam::RenderState::ForShift(speed, kDistance, abreast.shift));
    QProcess text;
    // No page limit this time, since the measured widths are on the teacher's page. "-layout"
    // keeps a printed line together, so that a number and the word after it can be found as one
    // piece.
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    QVERIFY(text.waitForFinished());
    const QString pages = QString::fromUtf8(text.readAllStandardOutput());
    QVERIFY(pages.contains(QStringLiteral("Die scheinbare Drehung eines schnellen Körpers")));
    QVERIFY(pages.contains(QStringLiteral("Körper: Würfel")));
    for (const int width : {widths.front, widths.trailing}) {
        const QString measured = QStringLiteral("%1 Pixel = ").arg(width);
        QVERIFY2(pages.contains(measured), qPrintable(measured));
    }
    QCOMPARE(QDir(folder_->path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

void ExportWindowTest::refusesASolidsExportsWhereTheCameraIsTooClose_data() {
    QTest::addColumn<bool>("worksheet");
    QTest::newRow("run") << false;
    QTest::newRow("worksheet") << true;
}

// At distance 40 the camera lies inside the die's depth: the window's
// note, and neither a dialog nor a file.
void ExportWindowTest::refusesASolidsExportsWhereTheCameraIsTooClose() {
    QFETCH(bool, worksheet);
    TForm1& form = *form_;
    ClickIndicator(form.SolidChoices[0]);
    form.ScrollBar2->setValue(40);
    QPushButton* button = worksheet ? form.WorksheetButton : form.RunExportButton;
    QVERIFY(button->isEnabled());
    bool dialog = false;
    const QStringList asked = ClickAnsweringNo(*button, [&dialog](QFileDialog& open) {
        dialog = true;
        open.reject();
    });
    QVERIFY(asked.isEmpty());
    QVERIFY(!dialog);
    QVERIFY(form.RefusalMessage() && form.RefusalMessage()->isVisible());
    QCOMPARE(form.RefusalMessage()->text(), form.DistanceNote());
    QVERIFY(form.RefusalMessage()->text().contains(QStringLiteral("81")));
    QVERIFY(!form.ExportInProgress());
    QVERIFY(QDir(folder_->path()).isEmpty());
}

// The run's dialog offers the measurements as a third kind of file: a name
// typed without extension gets ".csv", and the file holds the table of the
// run the window is set to. A solid has no columns to follow.
void ExportWindowTest::writesTheRunsMeasurementsAndRefusesASolid() {
    TForm1& form = *form_;
    form.ScrollBar2->setValue(0);
    ClickIndicator(form.RadioButton7);  // step 20
    bool typed = false;
    ClickAnsweringNo(*form.RunExportButton, [&](QFileDialog& dialog) {
        typed = true;
        dialog.setDirectory(folder_->path());
        // Chosen in the file type list: the dialog selects the filter
        // and tells of it.
        const QString csv = QStringLiteral("Messwerte, CSV-Tabelle (*.csv)");
        dialog.selectNameFilter(csv);
        QCOMPARE(dialog.selectedNameFilter(), csv);
        emit dialog.filterSelected(csv);
        auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        name->setText(QStringLiteral("bike"));
        QMetaObject::invokeMethod(&dialog, &QDialog::accept, Qt::QueuedConnection);
    });
    QVERIFY(typed);
    const QString path = folder_->filePath(QStringLiteral("bike.csv"));
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const double speed = relcam::controls::SpeedRatioForPosition(form.ScrollBar1->value());
    const std::vector<int> shifts = relcam::RunShifts::ForStepWidth(20);
    const std::string expected = relcam::MeasurementTable::Csv(
        relcam::MeasurementTable::Rows(speed, 0, relcam::ViewKind::kCamera, shifts));
    QCOMPARE(written.readAll().toStdString(), expected);
    QVERIFY(form.ExportInProgress() == nullptr);  // written at once

    ClickIndicator(form.SolidChoices[0]);
    const QString solidPath = folder_->filePath(QStringLiteral("die.csv"));
    QVERIFY(!form.ExportMeasurements(solidPath));
    QVERIFY(form.RefusalMessage() && form.RefusalMessage()->isVisible());
    QVERIFY(form.RefusalMessage()->text().contains(QStringLiteral("410")));
    QVERIFY(!QFileInfo::exists(solidPath));
}

QTEST_MAIN(ExportWindowTest)
#include "ExportWindowTest.moc"
