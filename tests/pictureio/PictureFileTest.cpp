// The picture loader on files a careless or hostile user might choose:
// every bad file is refused with its real reason, every good one decodes
// to its pixels whatever its name.

#include "pictureio/decoding/PictureFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>
#include <fstream>
#include <map>

#include "PictureFixtures.h"
#include "pictureio/decoding/SvgDecoder.h"

using relcam::PictureFile;
using Reason = PictureFile::Reason;
using relcam::test::FixtureFormat;

// QtTest keeps the values of a data table as QVariants, so an enum used as a column type has to be
// declared as a metatype.
Q_DECLARE_METATYPE(PictureFile::Reason)
Q_DECLARE_METATYPE(relcam::test::FixtureFormat)

namespace {

// The count leaves out the <svg> root, so the drawing holds count + 1 elements in all.
QByteArray SvgWithElements(int count) {
    QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\">";
    for (int index = 0; index < count; ++index) {
        svg += "<rect width=\"1\" height=\"1\"/>";
    }
    return svg + "</svg>";
}

// Every <g> is closed again, so the text stays well-formed at any depth and only the nesting can
// be the cause of a refusal.
QByteArray Nested(int depth) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\">" +
           QByteArray("<g>").repeated(depth) + QByteArray("</g>").repeated(depth) + "</svg>";
}

// Little-endian 32-bit field at `offset`, as BMP headers store it.
QByteArray WithField32(QByteArray bytes, int offset, quint32 value) {
    for (int byte = 0; byte < 4; ++byte) {
        bytes[offset + byte] = static_cast<char>((value >> (8 * byte)) & 0xFF);
    }
    return bytes;
}

// The 16-bit counterpart, low byte first, used for the screen size in a GIF header. The bytes come
// in by value, so the caller's picture stays as it was.
QByteArray WithField16(QByteArray bytes, int offset, quint16 value) {
    bytes[offset] = static_cast<char>(value & 0xFF);
    bytes[offset + 1] = static_cast<char>(value >> 8);
    return bytes;
}

// The first fixture stands for its format wherever one picture is enough.
QByteArray Fixture(FixtureFormat format) {
    return relcam::test::Fixtures(format).front().bytes;
}

// The largest channel difference between two pictures of the same size,
// compared premultiplied: the colour of a transparent pixel does not count.
int Difference(const QImage& first, const QImage& second) {
    const QImage a = first.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage b = second.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    int largest = 0;
    // The bounds come from the first picture alone, so the second must be at least as large for
    // the result to mean anything.
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest =
                std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                          std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    }
    return largest;
}

// The rows are copied without any conversion, which relies on the raster storing its pixels in the
// layout of Format_RGB32. The image owns its copy, so it may outlive a temporary raster passed in.
QImage ImageOf(const relcam::Raster& raster) {
    QImage image(raster.Width(), raster.Height(), QImage::Format_RGB32);
    for (int y = 0; y < raster.Height(); ++y) {
        std::memcpy(image.scanLine(y), raster.Row(y), raster.BytesPerLine());
    }
    return image;
}

}  // namespace

// QtTest runs each private slot as a test. A slot whose name ends in _data runs before the test it
// is named after and fills its table; the test then runs once per row and gets the values with
// QFETCH. The tests that need real files share one temporary folder.
class PictureFileTest : public QObject {
    Q_OBJECT

  private slots:
    // QtTest calls this before every other slot, and a failure here keeps the tests from running
    // at all, so none of them has to check the folder again.
    void initTestCase() { QVERIFY(folder_.isValid()); }

    void refusesWithTheRealReason_data();
    void refusesWithTheRealReason();
    void refusesFilesThatAreNotRegular_data();
    void refusesFilesThatAreNotRegular();
    void decodesEveryFormatToItsPixels_data();
    void decodesEveryFormatToItsPixels();
    void ignoresTheFileName();
    void appliesTheSvgLimitsAsThePageDoes_data();
    void appliesTheSvgLimitsAsThePageDoes();
    void drawsAnSvgNoLargerThanTheObject();
    void stopsAnSvgDrawingAtTheTimeLimit();
    void stopsADecodeWhenCancelled();
    void turnsAPhotoTheWayUp();
    void readsEveryScanOfAProgressiveJpeg();
    void readsATopDownBmp();
    void keepsTheObjectSizeAsItIs();
    void makesTheObjectPicture_data();
    void makesTheObjectPicture();

  private:
    // Writing to a name again replaces the old content, which lets every row of a table use the
    // same name. The file is closed when the function returns, so the caller gets the path of a
    // finished file.
    QString Write(const QString& name, const QByteArray& bytes) {
        QFile file(folder_.filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return file.fileName();
    }

    // The folder and all that the tests put into it are removed when the test object is destroyed.
    QTemporaryDir folder_;
};

// The text column holds a part of the message, not the whole, so a row states only the words that
// matter to it.
void PictureFileTest::refusesWithTheRealReason_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Reason>("reason");
    QTest::addColumn<QString>("text");

    for (const FixtureFormat format :
         {FixtureFormat::kPng, FixtureFormat::kJpeg, FixtureFormat::kBmp, FixtureFormat::kGif}) {
        const QByteArray whole = Fixture(format);
        // One cut takes off just the last twentieth, where the header and most of the data are
        // intact; the other loses four tenths. Both must be noticed, not filled up with blank
        // pixels.
        for (const double kept : {0.95, 0.6}) {
            QTest::addRow("%s cut to %d%%",
                          relcam::test::Fixtures(format).front().name.toLatin1().constData(),
                          static_cast<int>(kept * 100))
                << whole.left(static_cast<qsizetype>(whole.size() * kept)) << Reason::kDamaged
                << "damaged or incomplete";
        }
    }
    // A JPEG whose scan is cut off and followed by an end marker.
    const QByteArray jpeg = Fixture(FixtureFormat::kJpeg);
    // The marker FF D9 makes the file look finished, so a check for a proper ending alone would
    // accept it; the missing scan data has to be noticed.
    QTest::newRow("jpeg scan cut, then its end marker")
        << jpeg.left(jpeg.size() * 6 / 10) + QByteArray("\xFF\xD9", 2) << Reason::kDamaged
        << "damaged or incomplete";
    // A GIF must end with its trailer byte; a BMP must hold its rows.
    const QByteArray gif = Fixture(FixtureFormat::kGif);
    QTest::newRow("gif without trailer") << gif.chopped(1) << Reason::kDamaged << "damaged";
    const QByteArray svg = Fixture(FixtureFormat::kSvg);
    QTest::newRow("svg cut") << svg.left(svg.size() / 2) << Reason::kDamaged << "damaged";

    const QByteArray bmp = Fixture(FixtureFormat::kBmp);
    // A BMP header holds the width at byte 18 and the height at byte 22. The product,
    // 10,000,000,000, does not fit in 32 bits, so the pixel count has to be worked out in a wider
    // type. The file holds nowhere near that many rows, yet the expected reason is the size and
    // not the damage, so the size is judged first.
    QTest::newRow("bmp declaring 100000 x 100000")
        << WithField32(WithField32(bmp, 18, 100000), 22, 100000) << Reason::kTooManyPixels
        << "too large: 100000 x 100000 pixels, at most 50000000 pixels";
    // The screen width and height follow the six bytes of the GIF signature, and 65535 is the
    // largest value either can hold.
    QTest::newRow("gif declaring 65535 x 65535")
        << WithField16(WithField16(gif, 6, 65535), 8, 65535) << Reason::kTooManyPixels
        << "65535 x 65535 pixels";
    QTest::newRow("svg of 100000 x 100000")
        << QByteArray(
               "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100000\" "
               "height=\"100000\"/>")
        << Reason::kTooManyPixels << "100000 x 100000 pixels";
    QTest::newRow("svg of 20000 elements")
        << SvgWithElements(20000) << Reason::kTooComplex << "more than 10000 elements";
    // Here the elements drawn break the limit, not those written in the file: each <use> draws its
    // target again, so the number multiplies with every level. The word "drawn" in the message
    // tells this case from the row above.
    QTest::newRow("svg of 10 <use>s of 10 ..., 6 deep")
        << relcam::test::UseTreeSvg(10, 6) << Reason::kTooComplex
        << "more than 10000 elements drawn";
    // Nine levels pass the limit of eight, and the expected text names the nesting, so this row
    // must not be refused for the number of elements.
    QTest::newRow("svg of 2 <use>s of 2 ..., 9 deep")
        << relcam::test::UseTreeSvg(2, 9) << Reason::kTooComplex
        << "<use> repeating <use> more than 8 deep";
    // Each group draws the other, so following the references would never end. The refusal has to
    // come from the nesting rule.
    QTest::newRow("svg <use> cycle")
        << QByteArray(
               "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"9\" height=\"9\">"
               "<g id=\"a\"><use href=\"#b\"/></g><g id=\"b\"><use href=\"#a\"/></g></svg>")
        << Reason::kTooComplex << "<use> repeating <use>";
    QTest::newRow("svg nested 1000 deep") << Nested(1000) << Reason::kTooComplex << "nested";
    // Reading /dev/zero never reaches an end, so a loader that followed the reference would not
    // come back with an answer. The name alone must be enough to refuse the drawing.
    QTest::newRow("svg naming another file")
        << QByteArray(
               "<svg xmlns=\"http://www.w3.org/2000/svg\" "
               "xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"9\" height=\"9\">"
               "<image xlink:href=\"/dev/zero\" width=\"9\" height=\"9\"/></svg>")
        << Reason::kTooComplex << "refers to another file";
    QTest::newRow("svg without size") << QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\"/>")
                                      << Reason::kDamaged << "no size";
    QTest::newRow("text") << QByteArray("not a picture\n") << Reason::kUnknownFormat
                          << "not a picture; PNG, JPEG, BMP, GIF and SVG are read";
    QTest::newRow("empty") << QByteArray() << Reason::kUnknownFormat << "not a picture";
    // The byte order mark and the six characters of <svg/> are 7 units of 2 bytes, hence 14 bytes
    // without the terminator. fromRawData does not copy them, which is fine for a literal, since
    // it lasts as long as the program.
    QTest::newRow("svg in utf-16")
        << QByteArray::fromRawData(reinterpret_cast<const char*>(u"\uFEFF<svg/>"), 14)
        << Reason::kWideText << "a text in UTF-16 or UTF-32; SVG drawings are read in UTF-8";
    // The length is given because the header contains zero bytes, at the first of which the text
    // would otherwise end. The format is named in the message although the reason is still
    // kUnknownFormat.
    QTest::newRow("tiff") << QByteArray("II*\0\x08\0\0\0", 8) << Reason::kUnknownFormat
                          << "a TIFF picture";
    // A drawing in a drawing naming a device that would block any reader.
    QTest::newRow("svg nesting a drawing naming /dev/ptmx")
        << ("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"9\" height=\"9\">"
            "<image width=\"9\" height=\"9\" href=\"data:image/svg+xml;base64," +
            QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" "
                       "xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"9\" height=\"9\">"
                       "<image xlink:href=\"/dev/ptmx\" width=\"9\" height=\"9\"/></svg>")
                .toBase64() +
            "\"/></svg>")
        << Reason::kTooComplex << "embeds something other than PNG, JPEG, BMP or GIF";
}

void PictureFileTest::refusesWithTheRealReason() {
    QFETCH(QByteArray, bytes);
    QFETCH(Reason, reason);
    QFETCH(QString, text);
    // The bytes go through a real file, so opening and reading are tested along with decoding. The
    // name has no extension and gives no hint of the format.
    const PictureFile::Result result = PictureFile::Read(Write("bad", bytes).toStdString());
    const auto* refusal = std::get_if<PictureFile::Refusal>(&result);
    // The check returns from the test when a picture was accepted, so the lines below never use a
    // null pointer.
    QVERIFY2(refusal != nullptr, "accepted");
    QCOMPARE(refusal->reason, reason);
    const QString english = PictureFile::EnglishText(*refusal);
    QVERIFY2(english.contains(text), qPrintable(english));
    // Each message has to fit on one line.
    QVERIFY(!english.contains('\n'));
}

// Besides filling the table, this creates the pipe, the folder and the links on disk; the test
// itself only joins the names to the folder's path.
void PictureFileTest::refusesFilesThatAreNotRegular_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<Reason>("reason");
    QTest::addColumn<QString>("text");

    const QDir dir(folder_.path());
    // Opening a pipe for reading normally waits until someone opens it for writing. Nobody does
    // here, so a loader that opened it in the ordinary way would hang instead of answering.
    QVERIFY(::mkfifo(QFile::encodeName(dir.filePath("pipe.png")).constData(), 0600) == 0);
    QVERIFY(dir.mkdir("folder.png"));
    // The first argument is the target and the second the link, so loop.png points to itself and
    // can never be resolved.
    QVERIFY(QFile::link("loop.png", dir.filePath("loop.png")));
    // The link has a harmless name and a device as its target, so the check has to look at what
    // the link leads to.
    QVERIFY(QFile::link("/dev/zero", dir.filePath("zero.png")));

    QTest::newRow("pipe without writer")
        << "pipe.png" << Reason::kNotRegularFile << "is not a regular file but a named pipe";
    QTest::newRow("folder") << "folder.png" << Reason::kIsFolder << "is a folder";
    // A system error without a reason of its own arrives as kSystemError and keeps the system's
    // own wording.
    QTest::newRow("symbolic link loop")
        << "loop.png" << Reason::kSystemError << "Too many levels of symbolic links";
    QTest::newRow("link to a device") << "zero.png" << Reason::kNotRegularFile << "a device";
    QTest::newRow("missing") << "missing.png" << Reason::kNotFound << "No such file or directory";
    // Root may read a file whatever its permission bits say, so under root this row would find the
    // picture accepted and is left out.
    if (::geteuid() != 0) {
        Write("locked.png", Fixture(FixtureFormat::kPng));
        // The picture is written first and loses its read permission afterwards; only the owner's
        // right to write remains.
        QFile::setPermissions(dir.filePath("locked.png"), QFileDevice::WriteOwner);
        QTest::newRow("no permission")
            << "locked.png" << Reason::kPermissionDenied << "Permission denied";
    }
}

void PictureFileTest::refusesFilesThatAreNotRegular() {
    QFETCH(QString, name);
    QFETCH(Reason, reason);
    QFETCH(QString, text);
    const PictureFile::Result result =
        PictureFile::Read(QFile::encodeName(folder_.filePath(name)).toStdString());
    const auto* refusal = std::get_if<PictureFile::Refusal>(&result);
    QVERIFY2(refusal != nullptr, "accepted");
    QCOMPARE(refusal->reason, reason);
    QVERIFY2(PictureFile::EnglishText(*refusal).contains(text),
             qPrintable(PictureFile::EnglishText(*refusal)));
}

void PictureFileTest::decodesEveryFormatToItsPixels_data() {
    QTest::addColumn<FixtureFormat>("format");
    QTest::addColumn<int>("tolerance");  // largest channel difference, premultiplied
    QTest::newRow("png") << FixtureFormat::kPng << 0;
    QTest::newRow("bmp") << FixtureFormat::kBmp << 0;
    QTest::newRow("gif") << FixtureFormat::kGif << 0;
    QTest::newRow("svg") << FixtureFormat::kSvg << 1;    // opacity as a fraction
    QTest::newRow("jpeg") << FixtureFormat::kJpeg << 0;  // against the decoder's own pixels
}

// Decodes each fixture of the format from memory and compares it with the picture it was made
// from. The size is compared before the pixels, since Difference takes its bounds from one picture
// only.
void PictureFileTest::decodesEveryFormatToItsPixels() {
    QFETCH(FixtureFormat, format);
    QFETCH(int, tolerance);
    for (const relcam::test::Fixture& fixture : relcam::test::Fixtures(format)) {
        const PictureFile::Result result = PictureFile::Decode(fixture.bytes);
        if (const auto* refusal = std::get_if<PictureFile::Refusal>(&result)) {
            QFAIL(qPrintable(fixture.name + ": " + PictureFile::EnglishText(*refusal)));
        }
        const QImage& image = std::get<QImage>(result);
        QCOMPARE(image.devicePixelRatio(), 1.0);
        if (format == FixtureFormat::kSvg && fixture.picture.width() > 410) {
            // Drawn at the size it takes in the object (drawsAnSvgNoLargerThanTheObject).
            QCOMPARE(image.size(), fixture.picture.size().scaled(410, 300, Qt::KeepAspectRatio));
            continue;
        }
        QCOMPARE(image.size(), fixture.picture.size());
        // JPEG loses detail, so its pixels are compared with Qt's own decoding of the same bytes
        // and not with the picture before encoding. That is why its tolerance can be 0.
        const QImage expected =
            format == FixtureFormat::kJpeg ? QImage::fromData(fixture.bytes) : fixture.picture;
        QVERIFY2(Difference(image, expected) <= tolerance, qPrintable(fixture.name));
    }
}

void PictureFileTest::ignoresTheFileName() {
    // An RGBA picture; the image library reads "@2x" in a name as a
    // device pixel ratio hint, and would draw the picture at half size.
    const QByteArray png = relcam::test::Fixtures(FixtureFormat::kPng)[2].bytes;
    // The names try a scale hint, an extension of the wrong format, a byte that is not valid
    // UTF-8, and no extension at all. The format must come from the content in each case.
    for (const QByteArray& name : {QByteArray("half@2x.png"), QByteArray("picture.jpg"),
                                   QByteArray("car\xff.png"), QByteArray("no extension")}) {
        // The path is put together from bytes, because the name with \xff might not survive a trip
        // through QString.
        const std::string bytes = (QFile::encodeName(folder_.path()) + "/" + name).toStdString();
        // The stream is a temporary and closes at the end of this statement, so the file is
        // complete before it is read.
        std::ofstream(bytes, std::ios::binary).write(png.constData(), png.size());
        const PictureFile::Result result = PictureFile::Read(bytes);
        QVERIFY2(std::holds_alternative<QImage>(result), name.constData());
        // Both the size and the ratio are checked, since a hint that was obeyed could leave the 8
        // x 8 pixels alone and change only the ratio.
        QCOMPARE(std::get<QImage>(result).size(), QSize(8, 8));
        QCOMPARE(std::get<QImage>(result).devicePixelRatio(), 1.0);
    }
}

// The table the page's test reads too (tests/fixtures/svg-limits.json):
// both editions refuse the same drawings for the same limit.
void PictureFileTest::appliesTheSvgLimitsAsThePageDoes_data() {
    QTest::addColumn<QByteArray>("svg");
    QTest::addColumn<QString>("verdict");
    QFile file(QStringLiteral(RELCAM_SVG_LIMITS_FIXTURE));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QJsonArray cases = QJsonDocument::fromJson(file.readAll()).array();
    // JSON that cannot be parsed also gives an empty array, so this catches a broken table as well
    // as an empty one. Without it the test would have no rows of its own to fail.
    QVERIFY(!cases.isEmpty());
    for (const QJsonValue& entry : cases) {
        const QJsonObject row = entry.toObject();
        QTest::newRow(row[QStringLiteral("name")].toString().toUtf8().constData())
            << row[QStringLiteral("svg")].toString().toUtf8()
            << row[QStringLiteral("verdict")].toString();
    }
}

void PictureFileTest::appliesTheSvgLimitsAsThePageDoes() {
    QFETCH(QByteArray, svg);
    QFETCH(QString, verdict);
    using Limit = PictureFile::SvgLimit;
    // The verdicts of the table that stand for a limit of the drawing itself. "ok", "damaged" and
    // "metadata" are dealt with before the lookup; any other word makes at() throw, so a new
    // verdict cannot slip through unnoticed.
    const std::map<QString, Limit> limits{
        {QStringLiteral("bytes"), Limit::kBytes},
        {QStringLiteral("elements"), Limit::kElements},
        {QStringLiteral("depth"), Limit::kDepth},
        {QStringLiteral("useNesting"), Limit::kUseNesting},
        {QStringLiteral("fileReference"), Limit::kFileReference},
        {QStringLiteral("filter"), Limit::kFilter},
        {QStringLiteral("embeddedFormat"), Limit::kEmbeddedFormat},
        {QStringLiteral("embeddedPixels"), Limit::kEmbeddedPixels}};
    const PictureFile::Result result = PictureFile::Decode(svg);
    const auto* refusal = std::get_if<PictureFile::Refusal>(&result);
    if (verdict == u"ok") {
        // The message is built only when there is a refusal to describe, as the pointer is null in
        // the passing case.
        QVERIFY2(refusal == nullptr, refusal ? qPrintable(PictureFile::EnglishText(*refusal)) : "");
        return;
    }
    QVERIFY2(refusal != nullptr, "accepted");
    if (verdict == u"damaged") {
        QCOMPARE(refusal->reason, Reason::kDamaged);
        return;
    }
    // An embedded picture beyond a decode limit.
    if (verdict == u"metadata") {
        // This limit belongs to the embedded picture's format, so it is reported in decodeLimit
        // and not in svgLimit.
        QCOMPARE(refusal->reason, Reason::kDecodeLimit);
        QCOMPARE(refusal->decodeLimit, relcam::DecodeBounds::Limit::kMetadata);
        return;
    }
    QCOMPARE(refusal->reason, Reason::kTooComplex);
    QCOMPARE(refusal->svgLimit, limits.at(verdict));
}

void PictureFileTest::stopsADecodeWhenCancelled() {
    // The flag is set before decoding starts, so every format has to look at it at least once,
    // even for a small and valid picture. Decode gets only its address.
    const std::atomic<bool> cancelled{true};
    for (const FixtureFormat format :
         {FixtureFormat::kPng, FixtureFormat::kJpeg, FixtureFormat::kBmp, FixtureFormat::kGif,
          FixtureFormat::kSvg}) {
        const PictureFile::Result result = PictureFile::Decode(Fixture(format), &cancelled);
        const auto* refusal = std::get_if<PictureFile::Refusal>(&result);
        QVERIFY(refusal != nullptr);
        QCOMPARE(refusal->reason, Reason::kCancelled);
    }
}

void PictureFileTest::drawsAnSvgNoLargerThanTheObject() {
    // 3 <use>s of 3 ..., 6 deep: 2,185 rectangles, within the limits.
    const PictureFile::Result repeated = PictureFile::Decode(relcam::test::UseTreeSvg(3, 6));
    QVERIFY(std::holds_alternative<QImage>(repeated));
    // A small drawing keeps its own size here; enlarging it to the object is left to
    // ObjectPicture.
    QCOMPARE(std::get<QImage>(repeated).size(), QSize(10, 10));
    // Drawn at the size it takes in the object, not at its own 8200 x 3000.
    const PictureFile::Result wide = PictureFile::Decode(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8200\" height=\"3000\">"
        "<rect width=\"8200\" height=\"3000\" fill=\"#008000\"/></svg>");
    QVERIFY(std::holds_alternative<QImage>(wide));
    const QImage& image = std::get<QImage>(wide);
    // 410 / 8200 is 1/20, and 3000 / 20 gives 150. The drawing's 24,600,000 pixels are below the
    // limit of 50,000,000, so it is scaled and not refused.
    QCOMPARE(image.size(), QSize(410, 150));
    QCOMPARE(image.pixel(0, 0), qRgb(0, 128, 0));
    // The last pixel has the fill colour too, so the drawing reaches the far corner of the smaller
    // image.
    QCOMPARE(image.pixel(409, 149), qRgb(0, 128, 0));
}

void PictureFileTest::stopsAnSvgDrawingAtTheTimeLimit() {
    // A clock that passes the limit while the fourth band is drawn.
    const QByteArray svg = Fixture(FixtureFormat::kSvg);
    int bands = 0;
    // Each reading of this clock counts as one band. The first three return 0 ms and the fourth
    // returns one more than the limit, so no real time passes in the test.
    const auto slow = [&bands] {
        return std::chrono::milliseconds(++bands > 3 ? relcam::limits::kSvgTimeLimitMs + 1 : 0);
    };
    const relcam::MessageCapture capture;
    // SvgDecoder is called directly because it takes the clock as an argument.
    const PictureFile::Result late = relcam::SvgDecoder::Decode(svg, capture, slow);
    const auto* refusal = std::get_if<PictureFile::Refusal>(&late);
    QVERIFY(refusal != nullptr);
    QCOMPARE(refusal->svgLimit, PictureFile::SvgLimit::kTime);
    // Exactly four readings show that drawing stops at the first late one.
    QCOMPARE(bands, 4);
    // A time equal to the limit is still accepted; only a longer one stops the drawing.
    const auto onTime = [] { return std::chrono::milliseconds(relcam::limits::kSvgTimeLimitMs); };
    QVERIFY(std::holds_alternative<QImage>(relcam::SvgDecoder::Decode(svg, capture, onTime)));
}

void PictureFileTest::turnsAPhotoTheWayUp() {
    // A phone's JPEG: the sensor's 12 x 8 pixels and, in an EXIF segment
    // right after the start marker, orientation 6 (turn clockwise by a
    // quarter to show): "Exif", a big-endian TIFF header, one IFD entry
    // (tag 0x0112, SHORT, 1 value: 6), no next IFD.
    const QImage sensor = relcam::test::Pattern(12, 8);
    const QByteArray plain = relcam::test::Encode(sensor, FixtureFormat::kJpeg);
    // The length field 0x0022 is 34: its own 2 bytes, 6 for the name with its padding, 8 for the
    // TIFF header, 2 for the entry count, 12 for the entry and 4 for the next IFD. The marker FFE1
    // is not counted.
    const QByteArray exif = QByteArray::fromHex(
        "FFE10022"
        "457869660000"
        "4D4D002A00000008"
        "0001"
        "011200030000000100060000"
        "00000000");
    // The start marker takes up the first two bytes, so the segment goes in right after it.
    const QByteArray photo = plain.left(2) + exif + plain.mid(2);
    const PictureFile::Result result = PictureFile::Decode(photo);
    QVERIFY(std::holds_alternative<QImage>(result));
    const QImage& shown = std::get<QImage>(result);
    QCOMPARE(shown.size(), QSize(8, 12));
    QImage stored;
    QVERIFY(stored.loadFromData(plain));
    // The expected picture is the same JPEG without the segment, decoded and then turned by a
    // quarter. The losses of the encoding are equal on both sides, so the difference can be
    // exactly 0.
    QCOMPARE(Difference(shown, stored.transformed(QTransform().rotate(90))), 0);
}

// A progressive JPEG (DC and AC scans and their refinements) is read whole;
// cut anywhere in its scans and closed with an end marker it is refused by
// the checks both editions run, before the image library would fill the
// rest.
void PictureFileTest::readsEveryScanOfAProgressiveJpeg() {
    // Neither side is a multiple of 8 (203 = 25 * 8 + 3, 131 = 16 * 8 + 3), so the picture ends in
    // partly filled blocks on the right and at the bottom.
    const QImage pattern = relcam::test::Pattern(203, 131);
    QByteArray progressive;
    QBuffer buffer(&progressive);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(true);
    writer.setQuality(90);
    QVERIFY(writer.write(pattern));
    // The whole file must be accepted first; otherwise the refusals below would prove nothing
    // about the cuts.
    QVERIFY(std::holds_alternative<QImage>(PictureFile::Decode(progressive)));
    // FF DA starts a scan. Cuts are measured from the first one, so the headers before it stay
    // whole and only scan data goes missing.
    const qsizetype firstScan = progressive.indexOf("\xFF\xDA");
    QVERIFY(firstScan > 0);
    for (const double kept : {0.3, 0.5, 0.7, 0.9}) {
        const qsizetype cut =
            firstScan + static_cast<qsizetype>((progressive.size() - firstScan) * kept);
        const QByteArray closed = progressive.left(cut) + QByteArray("\xFF\xD9", 2);
        const relcam::DecodeBounds::Verdict verdict = relcam::DecodeBounds::Check(
            std::span(reinterpret_cast<const std::uint8_t*>(closed.constData()),
                      static_cast<std::size_t>(closed.size())),
            relcam::PictureFormat::Kind::kJpeg);
        QVERIFY2(verdict.limit == relcam::DecodeBounds::Limit::kDamaged,
                 qPrintable(QString::number(kept)));
    }
}

// A BMP may store its rows top row first, with a negative height; it is
// the same picture as the bottom-up file of the same pixels.
void PictureFileTest::readsATopDownBmp() {
    const QImage pattern = relcam::test::Pattern(12, 8).convertToFormat(QImage::Format_RGB888);
    const QByteArray bottomUp = relcam::test::Encode(pattern, FixtureFormat::kBmp);
    // Byte positions in the BMP header: where the pixel rows start, and the height.
    constexpr int kPixelsAt = 10;
    constexpr int kHeightAt = 22;
    const auto read32 = [&bottomUp](int at) {
        return qFromLittleEndian<qint32>(bottomUp.constData() + at);
    };
    const int offset = read32(kPixelsAt);
    const int height = read32(kHeightAt);
    // The row length is taken from the file itself, so it includes any padding: 12 pixels of 3
    // bytes make 36 bytes, and 8 rows make 288.
    const int stride = static_cast<int>((bottomUp.size() - offset) / height);
    QByteArray topDown = bottomUp.left(offset);
    // The rows are appended from the last to the first, and the header before them is kept as it
    // is.
    for (int row = height - 1; row >= 0; --row)
        topDown += bottomUp.mid(offset + row * stride, stride);
    // The sign of the height tells the reader the row order, so it has to change together with the
    // rows: 8 becomes -8.
    qToLittleEndian<qint32>(-height, topDown.data() + kHeightAt);
    const PictureFile::Result result = PictureFile::Decode(topDown);
    QVERIFY(std::holds_alternative<QImage>(result));
    QCOMPARE(Difference(std::get<QImage>(result), pattern), 0);
}

// A picture that already has the object's 410 x 300 must come through with every pixel unchanged,
// without any smoothing from a needless scaling.
void PictureFileTest::keepsTheObjectSizeAsItIs() {
    const QImage pattern = relcam::test::Pattern(410, 300);
    QCOMPARE(ImageOf(PictureFile::ObjectPicture(pattern)),
             pattern.convertToFormat(QImage::Format_RGB32));
}

void PictureFileTest::makesTheObjectPicture_data() {
    QTest::addColumn<QImage>("picture");
    QTest::addColumn<QRect>("area");   // where the picture lands; white around it
    QTest::addColumn<QRgb>("inside");  // a colour at the area's centre

    QImage red(1, 1, QImage::Format_RGB32);
    red.fill(qRgb(255, 0, 0));
    // The smaller of the two factors, 410 and 300, decides, so the pixel becomes a square of 300
    // with (410 - 300) / 2 = 55 columns on its left.
    QTest::newRow("1x1 fills the height") << red << QRect(55, 0, 300, 300) << qRgb(255, 0, 0);
    QImage wide(6000, 100, QImage::Format_Grayscale8);
    wide.fill(qRgb(60, 60, 60));
    // The width decides here: the height of 6.83 is cut to 6 rows, and (300 - 6) / 2 = 147 rows
    // lie above them.
    QTest::newRow("6000x100 grayscale fills the width")
        << wide << QRect(0, 147, 410, 6) << qRgb(60, 60, 60);
    QImage clear(20, 30, QImage::Format_ARGB32);
    clear.fill(Qt::transparent);
    // A factor of 10 gives 200 x 300, with 105 columns on the left. The clear pixels inside the
    // area have to take on the white behind them and not turn black.
    QTest::newRow("transparent becomes white")
        << clear << QRect(105, 0, 200, 300) << qRgb(255, 255, 255);
    QImage indexed(41, 30, QImage::Format_Indexed8);
    indexed.setColorTable({qRgb(0, 128, 0)});
    indexed.fill(0);
    // 41 x 30 fits exactly at a factor of 10. The pixels are indices into a colour table, so the
    // colour at the centre shows that they were looked up.
    QTest::newRow("indexed, scaled up") << indexed << QRect(0, 0, 410, 300) << qRgb(0, 128, 0);
}

void PictureFileTest::makesTheObjectPicture() {
    QFETCH(QImage, picture);
    QFETCH(QRect, area);
    QFETCH(QRgb, inside);
    const QImage object = ImageOf(PictureFile::ObjectPicture(picture));
    QCOMPARE(object.size(), QSize(410, 300));
    // The alpha bits are set on the left because qRgb always returns an opaque colour.
    QCOMPARE(object.pixel(area.center()) | 0xFF000000u, inside);
    for (const QPoint outside :
         {area.topLeft() - QPoint(1, 1), area.bottomRight() + QPoint(1, 1)}) {
        if (object.rect().contains(outside)) {
            QCOMPARE(object.pixel(outside), qRgb(255, 255, 255));
        }
    }
}

// This main creates no GUI application, so the test needs no display. The moc file has to be
// included after the class, because Q_OBJECT stands in a source file and not in a header.
QTEST_GUILESS_MAIN(PictureFileTest)
#include "PictureFileTest.moc"
