#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include "FormDriver.h"
#include "ui/GroupBox.h"
#include "assets/RasterImage.h"

using relcam::TForm1;
using namespace relcam::test;

namespace {

// Far more than an export of a step-10 run or a worksheet takes, also
// under the sanitizers; only a hang reaches it.
constexpr int kExportMilliseconds = 120'000;

bool Finished(const TForm1& form) {
    return form.ExportInProgress() == nullptr || form.ExportInProgress()->IsDone();
}

QByteArray Head(const QString& path, int bytes) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(bytes) : QByteArray();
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
    void exportsARunWhileTheWindowRuns();
    void aCancelledExportLeavesNothing();
    void writesTheWorksheet();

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
    const QImage saved = QImage(path).convertToFormat(QImage::Format_RGB32);
    const QImage frame = relcam::ImageView(form.FrameBitmap());
    QCOMPARE(saved.size(), QSize(frame.width(), frame.height() * (comparison ? 2 : 1)));
    QCOMPARE(saved.copy(0, 0, frame.width(), frame.height()), frame);
    if (comparison) {
        QCOMPARE(saved.copy(0, frame.height(), frame.width(), frame.height()),
                 relcam::ImageView(form.ComparisonBitmap()));
    }
}

void ExportWindowTest::aFrameThatCannotBeWrittenLeavesNothing() {
    const QString path = folder_->filePath(QStringLiteral("missing/frame.png"));
    QVERIFY(!form_->SaveFrame(path));
    QVERIFY(form_->RefusalMessage() && form_->RefusalMessage()->isVisible());
    QVERIFY(form_->RefusalMessage()->text().contains(QStringLiteral("frame.png")));
    QVERIFY(QDir(folder_->path()).isEmpty());
}

// The run goes on and ends as without the export; the GIF appears whole.
void ExportWindowTest::exportsARunWhileTheWindowRuns() {
    TForm1& form = *form_;
    const QString path = folder_->filePath(QStringLiteral("run.gif"));
    form.ExportRun(path);
    QVERIFY(form.ExportInProgress());
    Click(form.Button1);
    QCOMPARE(form.LastComputedFrame().objectShift, 1010);
    QTRY_VERIFY_WITH_TIMEOUT(Finished(form), kExportMilliseconds);
    QCOMPARE(Head(path, 6), QByteArray("GIF89a"));
    QCOMPARE(QDir(folder_->path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

void ExportWindowTest::aCancelledExportLeavesNothing() {
    TForm1& form = *form_;
    ClickIndicator(form.RadioButton3);  // step 1: 1001 frames
    form.ExportRun(folder_->filePath(QStringLiteral("frames")));
    QVERIFY(form.ExportInProgress());
    form.ExportInProgress()->Cancel();
    QTRY_VERIFY_WITH_TIMEOUT(Finished(form), kExportMilliseconds);
    QVERIFY(QDir(folder_->path()).isEmpty());
}

void ExportWindowTest::writesTheWorksheet() {
    const QString path = folder_->filePath(QStringLiteral("sheet.pdf"));
    form_->WriteWorksheet(path);
    // One language for the whole page: the switch waits for the export.
    QVERIFY(!form_->GroupBox7->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(Finished(*form_), kExportMilliseconds);
    QVERIFY(form_->GroupBox7->isEnabled());
    QCOMPARE(Head(path, 4), QByteArray("%PDF"));
}

QTEST_MAIN(ExportWindowTest)
#include "ExportWindowTest.moc"
