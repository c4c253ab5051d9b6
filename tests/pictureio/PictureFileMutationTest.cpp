// Seeded mutations of small pictures in every format the loader reads:
// bit flips, cut files and header fields set to extremes. Every input is
// either made into a 410 x 300 object picture or refused with a reason;
// none may crash or hang (the test's time limit). A failure names the
// seed, format and input number to replay it.

#include <QtTest>
#include <random>

#include "PictureFixtures.h"
#include "pictureio/decoding/PictureFile.h"

using relcam::PictureFile;
using relcam::test::FixtureFormat;

Q_DECLARE_METATYPE(relcam::test::FixtureFormat)

namespace {

constexpr std::uint32_t kSeed = 20260615;
constexpr int kInputsPerFormat = 2000;
// Mutations reach into the headers often: the first bytes decide most.
constexpr qsizetype kHeaderBytes = 64;
constexpr int kMostFlips = 8;
constexpr int kWideEvery = 10;

QByteArray Mutate(QByteArray bytes, std::mt19937& random) {
    auto below = [&random](qsizetype bound) {
        return static_cast<qsizetype>(
            std::uniform_int_distribution<qint64>(0, std::max<qint64>(bound, 1) - 1)(random));
    };
    if (bytes.isEmpty()) {
        return bytes;
    }
    switch (below(4)) {
        case 0: {  // flipped bits anywhere
            const qsizetype flips = 1 + below(kMostFlips);
            for (qsizetype flip = 0; flip < flips; ++flip) {
                bytes[below(bytes.size())] ^= static_cast<char>(1 << below(8));
            }
            break;
        }
        case 1:  // cut short
            bytes.truncate(below(bytes.size()));
            break;
        case 2: {  // a header field of 1, 2 or 4 bytes set to an extreme
            static constexpr std::array<quint32, 6> kExtremes = {0,      1,          0x7F,
                                                                 0x7FFF, 0x7FFFFFFF, 0xFFFFFFFF};
            const quint32 value = kExtremes[static_cast<std::size_t>(below(kExtremes.size()))];
            const qsizetype width = qsizetype{1} << below(3);
            const qsizetype at = below(std::min(bytes.size(), kHeaderBytes));
            for (qsizetype byte = 0; byte < width && at + byte < bytes.size(); ++byte) {
                bytes[at + byte] = static_cast<char>((value >> (8 * byte)) & 0xFF);
            }
            break;
        }
        default: {  // a number in the text made extreme (SVG), or bytes in the header flipped
            const qsizetype at = below(std::min(bytes.size(), kHeaderBytes));
            const qsizetype digit = bytes.indexOf(QByteArrayView("1"), at);
            if (digit >= 0 && bytes.startsWith('<')) {
                static constexpr std::array<const char*, 4> kNumbers = {"99999999", "-1", "0",
                                                                        "1e308"};
                bytes.replace(digit, 1, kNumbers[static_cast<std::size_t>(below(4))]);
            } else {
                bytes[at] = static_cast<char>(~bytes[at]);
            }
        }
    }
    return bytes;
}

}  // namespace

class PictureFileMutationTest : public QObject {
    Q_OBJECT

  private slots:
    void loadsOrRefusesEveryInput_data() {
        QTest::addColumn<FixtureFormat>("format");
        QTest::newRow("png") << FixtureFormat::kPng;
        QTest::newRow("jpeg") << FixtureFormat::kJpeg;
        QTest::newRow("bmp") << FixtureFormat::kBmp;
        QTest::newRow("gif") << FixtureFormat::kGif;
        QTest::newRow("svg") << FixtureFormat::kSvg;
    }

    void loadsOrRefusesEveryInput() {
        QFETCH(FixtureFormat, format);
        const std::vector<relcam::test::Fixture> fixtures = relcam::test::Fixtures(format);
        std::mt19937 random(kSeed + static_cast<std::uint32_t>(format));
        int loaded = 0;
        for (int input = 0; input < kInputsPerFormat; ++input) {
            // The 6000 x 100 picture (last) costs most to decode: one input in ten.
            const std::size_t small = fixtures.size() - 1;
            const relcam::test::Fixture& fixture =
                input % kWideEvery == kWideEvery - 1
                    ? fixtures.back()
                    : fixtures[static_cast<std::size_t>(input) % small];
            const QByteArray bytes = Mutate(fixture.bytes, random);
            const PictureFile::Result result = PictureFile::Decode(bytes);
            const QString where = QStringLiteral("seed %1, %2, input %3")
                                      .arg(kSeed)
                                      .arg(QTest::currentDataTag())
                                      .arg(input);
            if (const QImage* image = std::get_if<QImage>(&result)) {
                QVERIFY2(!image->isNull(), qPrintable(where));
                const relcam::Raster object = PictureFile::ObjectPicture(*image);
                QVERIFY2(object.Width() == 410 && object.Height() == 300, qPrintable(where));
                ++loaded;
            } else {
                const QString text =
                    PictureFile::EnglishText(std::get<PictureFile::Refusal>(result));
                QVERIFY2(!text.isEmpty() && !text.contains('\n'), qPrintable(where + ": " + text));
            }
        }
        // Both outcomes occur, or the mutations miss the decoder.
        QVERIFY(loaded > 0 && loaded < kInputsPerFormat);
    }
};

QTEST_GUILESS_MAIN(PictureFileMutationTest)
#include "PictureFileMutationTest.moc"
