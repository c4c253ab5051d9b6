// relcam-render --table as a user runs it: the bike's run at 0.80 c with
// the camera 40 pixels away, read back as a spreadsheet reads it, against
// the frames the run shows; and the refusals.

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>
#include <cstdlib>

#include "RenderProcess.h"
#include "assets/PictureSet.h"
#include "imaging/FrameReading.h"
#include "imaging/FrameRenderer.h"
#include "imaging/Geometry.h"

using relcam::test::Run;
using relcam::test::RunRenderer;

namespace {

using namespace relcam::geometry;

constexpr int kExitBadInput = 2;

// The table's lines split into their fields.
QList<QStringList> ReadTable(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    QList<QStringList> lines;
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (!line.isEmpty()) lines.append(QString::fromLatin1(line).split(','));
    }
    return lines;
}

// Whether the object covers frame column x on the camera's row: drawn over
// a white and over a black background, a covered pixel shows the object's
// colour in both, so it differs from at least one of the backgrounds.
bool Covered(const relcam::Raster& overWhite, const relcam::Raster& overBlack, int x) {
    return overWhite.GetPixel(x, kCameraRow) != relcam::colours::kWhite ||
           overBlack.GetPixel(x, kCameraRow) != relcam::colours::kBlack;
}

}  // namespace

class RenderTableToolTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { QVERIFY(folder_.isValid()); }
    void writesTheRunsEdgesAsTheFramesShowThem();
    void writesOneFramesTableAlone();
    void refusesASolidAndWritesNothing();

  private:
    QString Path(const QString& name) const { return folder_.filePath(name); }
    QTemporaryDir folder_;
};

void RenderTableToolTest::writesTheRunsEdgesAsTheFramesShowThem() {
    const Run run = RunRenderer({"--object", "bike", "--speed", "0.80", "--distance", "40", "--run",
                                 "10", "--table", Path("bike.csv")});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QString());
    const QList<QStringList> lines = ReadTable(Path("bike.csv"));
    QCOMPARE(lines.size(), 1 + 101);  // the header, shifts 10 ... 1010
    QCOMPARE(lines[0].join(','), QString("shift,camera_time,leading_x,trailing_x,length,ratio,"
                                         "leading_emitted,trailing_emitted"));

    const relcam::PictureSet pictures = relcam::PictureSet::LoadEmbedded();
    const relcam::Raster& bike = *pictures.ObjectByName("bike");
    int endsChecked = 0;
    for (qsizetype index = 1; index < lines.size(); ++index) {
        const QStringList& fields = lines[index];
        QCOMPARE(fields.size(), 8);
        std::array<double, 8> value{};
        for (std::size_t field = 0; field < value.size(); ++field) {
            bool ok = false;
            value[field] = fields[static_cast<qsizetype>(field)].toDouble(&ok);
            QVERIFY2(ok, qPrintable(fields.join(',')));
        }
        const int shift = static_cast<int>(value[0]);
        QCOMPARE(shift, 10 * static_cast<int>(index));
        const relcam::RenderState state = relcam::RenderState::ForShift(0.80, 40, shift);
        QCOMPARE(static_cast<int>(value[1]), state.cameraTime);
        const double leadingX = value[2];
        const double trailingX = value[3];
        QCOMPARE(value[4], trailingX - leadingX);
        QCOMPARE(value[5], value[4] / 409);

        relcam::Raster overWhite(kFrameWidth, kFrameHeight, relcam::colours::kWhite);
        relcam::Raster overBlack(kFrameWidth, kFrameHeight, relcam::colours::kBlack);
        relcam::RenderFrame(overWhite, bike, state);
        relcam::RenderFrame(overBlack, bike, state);
        const int marker = relcam::MarkerColumn(state);
        const auto clear = [marker](long x) {
            return x >= 0 && x < kFrameWidth &&
                   std::labs(x - marker) > kMarkerRadius + kMarkerPenWidth;
        };
        // The leading end is the object's rightmost pixel on the row, the
        // trailing end its leftmost; where the frame shows that end.
        const long leading = kCameraColumn - std::lrint(leadingX);
        if (clear(leading) && clear(leading + 1)) {
            QVERIFY2(Covered(overWhite, overBlack, static_cast<int>(leading)),
                     "at " + fields[0].toLatin1());
            QVERIFY(!Covered(overWhite, overBlack, static_cast<int>(leading + 1)));
            ++endsChecked;
        }
        const long trailing = kCameraColumn - std::lrint(trailingX);
        if (clear(trailing) && clear(trailing - 1)) {
            QVERIFY(Covered(overWhite, overBlack, static_cast<int>(trailing)));
            QVERIFY(!Covered(overWhite, overBlack, static_cast<int>(trailing - 1)));
            ++endsChecked;
        }
        // The pointer reading of those frame points: the same columns and
        // the same moments of emission.
        for (const auto& [x, column, emitted] :
             {std::tuple{leadingX, 1.0, value[6]}, std::tuple{trailingX, 410.0, value[7]}}) {
            const relcam::SeenPoint seen =
                relcam::SeenAt(state, {kCameraColumn - x, double(kCameraRow)});
            QVERIFY(seen.columnIndex.has_value());
            QVERIFY(std::abs(*seen.columnIndex - column) < 1e-6);
            QVERIFY(std::abs(seen.emissionTime - emitted) < 1e-6);
        }
    }
    // The run shows both ends on the frame for most of its frames.
    QVERIFY(endsChecked > 100);
}

void RenderTableToolTest::writesOneFramesTableAlone() {
    QDir(folder_.path()).mkdir("alone");
    const Run run = RunRenderer({"--object", "car", "--speed", "0.5", "--distance", "0", "--shift",
                                 "0", "--view", "contraction", "--table", Path("alone/car.csv")});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(QDir(Path("alone")).entryList(QDir::Files), QStringList{"car.csv"});
    const QList<QStringList> lines = ReadTable(Path("alone/car.csv"));
    QCOMPARE(lines.size(), 2);
    // At camera time 0 the contracted object: column i at i/gamma.
    const double gamma = 1 / std::sqrt(1 - 0.25);
    QCOMPARE(lines[1][0], QString("0"));
    QVERIFY(std::abs(lines[1][2].toDouble() - 1 / gamma) < 1e-12);
    QVERIFY(std::abs(lines[1][5].toDouble() - 1 / gamma) < 1e-12);
}

void RenderTableToolTest::refusesASolidAndWritesNothing() {
    QDir(folder_.path()).mkdir("solid");
    const Run run =
        RunRenderer({"--object", "die", "--speed", "0.8", "--distance", "200", "--run", "20",
                     "--table", Path("solid/die.csv"), "--out", Path("solid/die.gif")});
    QCOMPARE(run.exitCode, kExitBadInput);
    QVERIFY2(run.err.startsWith("relcam-render: --table: ") && run.err.count('\n') == 1,
             qPrintable(run.err));
    QVERIFY(run.err.contains("solid"));
    QCOMPARE(QDir(Path("solid")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList());
}

QTEST_GUILESS_MAIN(RenderTableToolTest)
#include "RenderTableToolTest.moc"
