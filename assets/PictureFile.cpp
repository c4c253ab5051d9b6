/*
 * Turns the bytes of a picture file into a QImage, or into a Refusal that says why not. Read
 * checks the file's type and size, loads it and hands the bytes to Decode, which takes the raster
 * or the SVG path by the format found in the content. Both paths check the picture's size before
 * they allocate the result image. A MessageCapture lives through the decoding and gathers the
 * image library's warnings, which the raster path treats as damage. ObjectPicture fits a decoded
 * picture into the object frame, and EnglishText puts a refusal into words.
 */
#include "assets/PictureFile.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QStringList>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <atomic>
#include <cstdlib>
#include <limits>
#include <cerrno>
#include <system_error>

#include "assets/RasterImage.h"
#include "imaging/Geometry.h"

#if defined(_WIN32)
#include <QFile>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace relcam {

namespace {

using Reason = PictureFile::Reason;
using Refusal = PictureFile::Refusal;

// For reasons that need at most a text; refusals over pixels, file size or an SVG limit fill the
// other fields themselves.
Refusal Refuse(Reason reason, QString detail = {}) {
    return Refusal{reason, std::move(detail), 0, QSize(), PictureFile::SvgLimit::kNone};
}

// Only the byte limit passes an amount: the element and depth checks stop at the first excess, so
// no total is known.
Refusal RefuseSvg(PictureFile::SvgLimit limit, QString detail, qint64 amount = 0) {
    return Refusal{Reason::kTooComplex, std::move(detail), amount, QSize(), limit};
}

// ------------------------------------------------------- decoder messages

// Collects what the image library reports through Qt's message handler
// while it is alive, on the thread that created it; messages of other
// threads go on to the handler that was installed before.
class MessageCapture {
  public:
    MessageCapture() {
        // Set before the handler is installed, so that a message raised on this thread finds its
        // collector from the start.
        current_ = this;
        previous_ = qInstallMessageHandler(&Handle);
    }
    ~MessageCapture() {
        qInstallMessageHandler(previous_);
        current_ = nullptr;
    }
    // current_ holds this object's address and the destructor puts the earlier handler back, so a
    // copy would undo the installation a second time.
    MessageCapture(const MessageCapture&) = delete;
    MessageCapture& operator=(const MessageCapture&) = delete;

    // Warnings and worse; info and debug messages are not signals of damage.
    const QStringList& Warnings() const { return warnings_; }

  private:
    static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        // A thread without a capture of its own has no collector here; its message is passed on,
        // or dropped when no earlier handler is recorded.
        if (current_ == nullptr) {
            if (const QtMessageHandler previous = previous_.load()) {
                previous(type, context, text);
            }
        } else if (type != QtDebugMsg && type != QtInfoMsg) {
            // simplified() folds line breaks and runs of spaces, so that the message fits into the
            // one-line detail of a refusal.
            current_->warnings_ << text.simplified();
        }
    }

    QStringList warnings_;
    static inline thread_local MessageCapture* current_ = nullptr;
    // Atomic because Handle reads it on whichever thread logs, while the capturing thread writes
    // it.
    static inline std::atomic<QtMessageHandler> previous_ = nullptr;
};

// With the messages "a" and "b", the detail "not a drawing" becomes "not a drawing (a; b)";
// without messages it stays as it is.
QString WithMessages(QString detail, const QStringList& messages) {
    if (!messages.isEmpty()) {
        detail += QStringLiteral(" (%1)").arg(messages.join(QStringLiteral("; ")));
    }
    return detail;
}

// ------------------------------------------------------- completeness

std::uint32_t Little16(const QByteArray& bytes, qsizetype at) {
    // char may be signed: without the cast to uint8_t a byte of 0xFF would widen to 0xFFFFFFFF and
    // overwrite the upper bits. The caller has to make sure that at + 1 lies inside the array.
    return static_cast<std::uint8_t>(bytes[at]) |
           (static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[at + 1])) << 8);
}
std::uint32_t Little32(const QByteArray& bytes, qsizetype at) {
    // The upper half sits two bytes further on: 36 28 01 00 gives 0x2836 | 0x0001 << 16 = 0x12836.
    // Needs four bytes from `at`.
    return Little16(bytes, at) | (Little16(bytes, at + 2) << 16);
}

// The image library stops reading an uncompressed BMP at the end of the
// file and leaves the rows it did not reach as they were, so the file must
// hold the pixel data its header declares:
//   offset of the pixels + rows * stride, stride = ceil(width * bits / 32) * 4
// bytes, or, for run-length encoded pixels, + the declared image size.
bool BmpHoldsItsPixels(const QByteArray& bytes) {
    // Offsets count from the start of the file, so they include the 14-byte file header in front
    // of the info header.
    constexpr qsizetype kPixelOffsetAt = 10;
    constexpr qsizetype kHeaderSizeAt = 14;
    constexpr std::uint32_t kCoreHeaderSize = 12;  // 16-bit width and height
    constexpr std::uint32_t kInfoHeaderSize = 40;
    constexpr std::uint32_t kRle8 = 1;
    constexpr std::uint32_t kRle4 = 2;
    constexpr qint64 kStrideBits = 32;
    constexpr qint64 kStrideBytes = 4;
    if (bytes.size() < kHeaderSizeAt + 4) {
        return false;
    }
    const qint64 pixelOffset = Little32(bytes, kPixelOffsetAt);
    const std::uint32_t headerSize = Little32(bytes, kHeaderSizeAt);
    qint64 width = 0;
    qint64 height = 0;
    qint64 bits = 0;
    std::uint32_t compression = 0;
    qint64 declaredImageSize = 0;
    // Each branch first makes sure that its last field lies inside the file: the bit count at 24
    // needs 26 bytes, the image size at 34 needs 38.
    if (headerSize == kCoreHeaderSize && bytes.size() >= 26) {
        width = Little16(bytes, 18);
        height = Little16(bytes, 20);
        bits = Little16(bytes, 24);
    } else if (headerSize >= kInfoHeaderSize && bytes.size() >= 38) {
        // Signed in this header: a negative height marks rows stored from top to bottom and is
        // valid, while a negative width fails the final test.
        width = static_cast<std::int32_t>(Little32(bytes, 18));
        height = static_cast<std::int32_t>(Little32(bytes, 22));
        bits = Little16(bytes, 28);
        compression = Little32(bytes, 30);
        declaredImageSize = Little32(bytes, 34);
    } else {
        return false;
    }
    const qint64 rows = height < 0 ? -height : height;
    // 10 pixels of 24 bits are 240 bits: (240 + 31) / 32 = 8 words, so a row takes 32 bytes and 5
    // rows take 160. Run-length encoded rows have no fixed stride, hence the declared size for
    // them.
    const qint64 pixelBytes = compression == kRle8 || compression == kRle4
                                  ? declaredImageSize
                                  : (width * bits + kStrideBits - 1) / kStrideBits * kStrideBytes * rows;
    return width >= 0 && pixelOffset + pixelBytes <= bytes.size();
}

// The GIF decoder draws what it has of a cut-off picture over the
// background, so the file's block structure is walked first: header,
// logical screen, colour table, then extension and image blocks (each a
// chain of length-prefixed sub-blocks ending in a 0 length) up to the
// trailer byte 0x3B.
bool GifIsComplete(const QByteArray& bytes) {
    constexpr qsizetype kScreenEnd = 13;
    constexpr qsizetype kFlagsAt = 10;
    constexpr int kColourTableFlag = 0x80;
    constexpr int kColourTableBits = 0x07;
    constexpr qsizetype kImageDescriptorSize = 9;
    constexpr qsizetype kImageFlagsAt = 8;
    constexpr char kExtension = 0x21;
    constexpr char kImage = 0x2C;
    constexpr char kTrailer = 0x3B;
    auto colourTableBytes = [](int flags) -> qsizetype {
        // The low three bits give the table's length as a power of two: flags 0x87 mean 2 << 7 =
        // 256 colours of 3 bytes, 768 in all; 0x80 means 2 colours, 6 bytes.
        return (flags & kColourTableFlag) != 0 ? 3 * (qsizetype{2} << (flags & kColourTableBits))
                                               : 0;
    };
    const qsizetype size = bytes.size();
    if (size < kScreenEnd) {
        return false;
    }
    // A table that runs past the end leaves `at` beyond size; the loop below is then not entered
    // and the file counts as incomplete.
    qsizetype at = kScreenEnd + colourTableBytes(static_cast<std::uint8_t>(bytes[kFlagsAt]));
    // Moves the shared cursor `at` behind the closing 0 length. For 03 x x x 00 it skips three
    // bytes, reads the 0 and stops at the next block. A length that leads past the end also ends
    // the loop, with false.
    auto skipSubBlocks = [&bytes, &at, size] {
        while (at < size) {
            const int length = static_cast<std::uint8_t>(bytes[at++]);
            if (length == 0) {
                return true;
            }
            at += length;
        }
        return false;
    };
    while (at < size) {
        const char block = bytes[at++];
        // Whatever follows the trailer is not looked at.
        if (block == kTrailer) {
            return true;
        }
        // The fixed part of an extension starts with its own length, so after the label it is
        // skipped like any other sub-block.
        if (block == kExtension) {
            ++at;  // label
        } else if (block == kImage) {
            // The descriptor has to lie inside the file before its ninth byte, the flags, is read.
            // The colour table behind it needs no check of its own, as skipSubBlocks fails once
            // the cursor is past the end.
            if (at + kImageDescriptorSize > size) {
                return false;
            }
            at += kImageDescriptorSize +
                  colourTableBytes(static_cast<std::uint8_t>(bytes[at + kImageFlagsAt]));
            ++at;  // LZW minimum code size
        } else {
            // Any other byte at the start of a block, a stray 0 included, is refused, since
            // nothing tells how far to skip.
            return false;
        }
        if (!skipSubBlocks()) {
            return false;
        }
    }
    // The data ran out before a trailer, which counts as incomplete even if the images up to there
    // were whole.
    return false;
}

// ------------------------------------------------------- SVG

// Counts elements and nesting and refuses references to other files (an
// <image> that names a file would make the renderer open it, a pipe
// included) before anything is rendered.
std::optional<Refusal> CheckSvg(const QByteArray& bytes) {
    if (bytes.size() > PictureFile::kMaxSvgBytes) {
        return RefuseSvg(PictureFile::SvgLimit::kBytes,
                         QStringLiteral("%1 bytes, at most %2 bytes")
                             .arg(bytes.size())
                             .arg(PictureFile::kMaxSvgBytes),
                         bytes.size());
    }
    // The stream reader yields one token at a time and builds no tree, so a document over a limit
    // is given up at the first excess.
    QXmlStreamReader xml(bytes);
    int elements = 0;
    int depth = 0;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        // A self-closing element yields an end token too, so siblings do not add up: a group
        // holding two such shapes reaches depth 2, not 3.
        if (token == QXmlStreamReader::EndElement) {
            --depth;
        }
        if (token != QXmlStreamReader::StartElement) {
            continue;
        }
        // Counts before comparing, so exactly kMaxSvgElements elements pass and the next one is
        // refused; the depth test below works the same way.
        if (++elements > PictureFile::kMaxSvgElements) {
            return RefuseSvg(PictureFile::SvgLimit::kElements,
                             QStringLiteral("more than %1 elements")
                                 .arg(PictureFile::kMaxSvgElements));
        }
        if (++depth > PictureFile::kMaxSvgDepth) {
            return RefuseSvg(PictureFile::SvgLimit::kDepth,
                             QStringLiteral("elements nested more than %1 deep")
                                 .arg(PictureFile::kMaxSvgDepth));
        }
        if (xml.name() == QLatin1String("image")) {
            for (const QXmlStreamAttribute& attribute : xml.attributes()) {
                // name() leaves out the namespace prefix, so xlink:href is caught like a plain
                // href. An empty reference is refused as well, since it does not start with data:.
                if (attribute.name() == QLatin1String("href") &&
                    !attribute.value().trimmed().startsWith(QLatin1String("data:"))) {
                    return RefuseSvg(PictureFile::SvgLimit::kFileReference,
                                     QStringLiteral("refers to another file; only pictures "
                                                    "embedded as data: are drawn"));
                }
            }
        }
    }
    // atEnd() also becomes true on a parse error, so leaving the loop does not yet mean that the
    // document is well formed.
    if (xml.hasError()) {
        return Refuse(Reason::kDamaged, xml.errorString());
    }
    return std::nullopt;
}

// Keeps the size as numbers beside the English detail. It also serves when an image within the
// pixel limit cannot be allocated.
Refusal RefusePixels(QSize size) {
    return Refusal{Reason::kTooManyPixels,
                   QStringLiteral("%1 x %2 pixels").arg(size.width()).arg(size.height()), 0, size,
                   PictureFile::SvgLimit::kNone};
}

bool TooManyPixels(QSize size) {
    // Widened before multiplying: 70000 x 70000 is 4.9 billion, more than an int holds. An invalid
    // QSize() is -1 x -1, whose product 1 passes, so callers have to test for validity separately.
    return qint64{size.width()} * size.height() > PictureFile::kMaxPixels;
}

// CheckSvg has to come first, because the constructor of QSvgRenderer already parses the bytes.
// Unlike in DecodeRaster, a warning alone does not refuse the picture; warnings only add to the
// text when the renderer rejects it.
PictureFile::Result DecodeSvg(const QByteArray& bytes, const MessageCapture& capture) {
    if (std::optional<Refusal> refusal = CheckSvg(bytes)) {
        return *refusal;
    }
    QSvgRenderer renderer(bytes);
    if (!renderer.isValid()) {
        return Refuse(Reason::kDamaged,
                      WithMessages(QStringLiteral("not a drawing"), capture.Warnings()));
    }
    const QSize size = renderer.defaultSize();
    if (size.isEmpty()) {
        return Refuse(Reason::kDamaged, QStringLiteral("the drawing has no size"));
    }
    if (TooManyPixels(size)) {
        return RefusePixels(size);
    }
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // Within the pixel limit a null image means that the memory could not be had.
    if (image.isNull()) {
        return RefusePixels(size);
    }
    // A new QImage has undefined pixels. What the drawing leaves uncovered stays transparent, and
    // ObjectPicture later lays it over white.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

// ------------------------------------------------------- raster formats

// The allocation limit of the image library, in MiB: one 32-bit picture of
// kMaxPixels.
constexpr int kAllocationLimitMiB = static_cast<int>((PictureFile::kMaxPixels * 4 >> 20) + 1);

bool IsOneOf(const QByteArray& format, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        if (format == name) {
            return true;
        }
    }
    return false;
}

// A picture of `size` every pixel of which is defined: white, or index 0
// for palette formats.
QImage Blank(QSize size, QImage::Format format) {
    // The reader could not name a format ahead of decoding, and an image of Format_Invalid would
    // be null.
    if (format == QImage::Format_Invalid) {
        format = QImage::Format_ARGB32;
    }
    QImage image(size, format);
    if (image.colorCount() > 0 || format == QImage::Format_Indexed8 ||
        format == QImage::Format_Mono || format == QImage::Format_MonoLSB) {
        // In these formats a pixel is an index into a colour table, so the raw index is written
        // instead of a colour.
        image.fill(0u);
    } else {
        image.fill(Qt::white);
    }
    return image;
}

// The size a BMP, GIF or PNG header declares, read directly: the image
// library may refuse to tell a size it deems too large, and the refusal
// should name it.
QSize DeclaredSize(const QByteArray& bytes, const QByteArray& format) {
    constexpr qsizetype kBmpSizeAt = 18;
    constexpr qsizetype kGifSizeAt = 6;
    constexpr qsizetype kPngSizeAt = 16;  // in the IHDR chunk, big-endian
    // Puts the two little-endian halves back in order: 00 00 02 80 is read as 0x0000 and 0x8002,
    // which become 0x02 << 8 | 0x80 = 640.
    auto big32 = [&bytes](qsizetype at) {
        return (Little16(bytes, at) & 0xFF) << 24 | (Little16(bytes, at) >> 8) << 16 |
               (Little16(bytes, at + 2) & 0xFF) << 8 | Little16(bytes, at + 2) >> 8;
    };
    std::int64_t width = -1;
    std::int64_t height = -1;
    // Only headers of 40 bytes and more have 32-bit sizes at this place. A BMP with the short
    // header keeps -1 here and is judged by the size the reader reports.
    if (format == "bmp" && bytes.size() >= kBmpSizeAt + 8 && Little32(bytes, 14) >= 40) {
        width = static_cast<std::int32_t>(Little32(bytes, kBmpSizeAt));
        // Taken in 64 bits, because -2147483648 has no positive counterpart in an int.
        height = std::abs(static_cast<std::int64_t>(
            static_cast<std::int32_t>(Little32(bytes, kBmpSizeAt + 4))));
    } else if (format == "gif" && bytes.size() >= kGifSizeAt + 4) {
        width = Little16(bytes, kGifSizeAt);
        height = Little16(bytes, kGifSizeAt + 2);
    } else if (format == "png" && bytes.size() >= kPngSizeAt + 8) {
        width = big32(kPngSizeAt);
        height = big32(kPngSizeAt + 4);
    }
    constexpr std::int64_t kLargest = std::numeric_limits<int>::max();
    // Formats not handled above, such as JPEG, give an invalid size. A PNG can declare more than
    // an int holds: 4000000000 is clamped to 2147483647 instead of turning negative.
    return width < 0 || height < 0
               ? QSize()
               : QSize(static_cast<int>(std::min(width, kLargest)),
                       static_cast<int>(std::min(height, kLargest)));
}

PictureFile::Result DecodeRaster(const QByteArray& bytes, const QByteArray& format,
                                 QImageReader& reader, const MessageCapture& capture) {
    // An invalid declared size passes this test, and the reader's own size decides below.
    if (const QSize declared = DeclaredSize(bytes, format); TooManyPixels(declared)) {
        return RefusePixels(declared);
    }
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty()) {
        return Refuse(Reason::kDamaged, WithMessages(QStringLiteral("no picture size in the header"),
                                                     capture.Warnings()));
    }
    if (TooManyPixels(size)) {
        return RefusePixels(size);
    }
    // Comes after the size checks, so a picture both oversized and cut off is refused for its
    // size.
    if ((format == "bmp" && !BmpHoldsItsPixels(bytes)) ||
        (format == "gif" && !GifIsComplete(bytes))) {
        return Refuse(Reason::kDamaged, QStringLiteral("the file ends before the picture"));
    }

    // read() may decode into the image it is given when size and format match, so pixels the
    // decoder does not reach hold a defined value instead of leftover memory.
    QImage image = Blank(size, reader.imageFormat());
    if (image.isNull()) {
        return RefusePixels(size);
    }
    // libjpeg reports a cut-off or corrupt stream only as a warning and
    // fills the rest with grey; any warning while decoding is damage.
    if (!reader.read(&image) || image.isNull() || !capture.Warnings().isEmpty()) {
        return Refuse(Reason::kDamaged, WithMessages(reader.errorString(), capture.Warnings()));
    }
    image.setDevicePixelRatio(1.0);
    return image;
}

// ------------------------------------------------------- files

QString SystemText(int error) {
    return QString::fromStdString(std::generic_category().message(error));
}

Refusal RefusalForError(int error) {
    switch (error) {
        // ENOTDIR means that an earlier part of the path is not a folder, so the file named cannot
        // exist either.
        case ENOENT:
        case ENOTDIR:
            return Refuse(Reason::kNotFound, SystemText(error));
        case EACCES:
        case EPERM:
            return Refuse(Reason::kPermissionDenied, SystemText(error));
        case EISDIR:
            return Refuse(Reason::kIsFolder);
        default:
            return Refuse(Reason::kSystemError, SystemText(error));
    }
}

// An empty result means that reading may go on. A type without a case of its own,
// file_type::unknown among them, is refused without a detail.
std::optional<Refusal> CheckType(std::filesystem::file_type type) {
    using std::filesystem::file_type;
    switch (type) {
        case file_type::regular:
            return std::nullopt;
        case file_type::directory:
            return Refuse(Reason::kIsFolder);
        case file_type::fifo:
            return Refuse(Reason::kNotRegularFile, QStringLiteral("a named pipe"));
        case file_type::socket:
            return Refuse(Reason::kNotRegularFile, QStringLiteral("a socket"));
        case file_type::block:
        case file_type::character:
            return Refuse(Reason::kNotRegularFile, QStringLiteral("a device"));
        default:
            return Refuse(Reason::kNotRegularFile);
    }
}

std::optional<Refusal> CheckFileSize(qint64 size) {
    // A file of exactly kMaxFileBytes passes. The size goes into the refusal both as text and as a
    // number.
    if (size > PictureFile::kMaxFileBytes) {
        return Refusal{Reason::kFileTooLarge, QStringLiteral("%1 bytes").arg(size), size, QSize(),
                       PictureFile::SvgLimit::kNone};
    }
    return std::nullopt;
}

#if defined(_WIN32)
// On Windows each failure to open is reported as kSystemError with Qt's text; the errno-based
// reasons belong to the other branch.
std::variant<QByteArray, Refusal> ReadBytes(const std::filesystem::path& path) {
    QFile file(QString::fromStdWString(path.wstring()));
    if (!file.open(QIODevice::ReadOnly)) {
        return Refuse(Reason::kSystemError, file.errorString());
    }
    if (std::optional<Refusal> refusal = CheckFileSize(file.size())) {
        return *refusal;
    }
    return file.readAll();
}
#else
// Owns one file descriptor and closes it on every way out of ReadBytes. A negative value stands
// for a failed open and is not closed; copying is ruled out because two owners would close the
// same descriptor twice.
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd_; }

  private:
    int fd_;
};

// Gives the standard library's type for a stat mode, so that CheckType can judge both the path and
// the opened descriptor.
std::filesystem::file_type TypeOf(mode_t mode) {
    using std::filesystem::file_type;
    if (S_ISREG(mode)) return file_type::regular;
    if (S_ISDIR(mode)) return file_type::directory;
    if (S_ISFIFO(mode)) return file_type::fifo;
    if (S_ISSOCK(mode)) return file_type::socket;
    if (S_ISBLK(mode)) return file_type::block;
    if (S_ISCHR(mode)) return file_type::character;
    return file_type::unknown;
}

// Opening with O_NONBLOCK returns at once even for a pipe without writer;
// the descriptor's own type is checked again, as the path may have been
// replaced between the check and the open.
std::variant<QByteArray, Refusal> ReadBytes(const std::filesystem::path& path) {
    struct stat status {};
    // stat follows symbolic links, so a link is judged by its target. Checking before the open
    // keeps a pipe or device found here from being opened at all.
    if (::stat(path.c_str(), &status) != 0) {
        return RefusalForError(errno);
    }
    if (std::optional<Refusal> refusal = CheckType(TypeOf(status.st_mode))) {
        return *refusal;
    }
    // O_CLOEXEC keeps the descriptor out of programs started meanwhile, and O_NOCTTY keeps a
    // terminal from becoming the controlling one.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.Get() < 0) {
        return RefusalForError(errno);
    }
    if (::fstat(file.Get(), &status) != 0) {
        // errno is turned into a refusal before the destructor of `file` calls close, which could
        // change it.
        return RefusalForError(errno);
    }
    if (std::optional<Refusal> refusal = CheckType(TypeOf(status.st_mode))) {
        return *refusal;
    }
    // Uses the size of the opened file, not that of the earlier stat, since this is the file that
    // is read. An empty file passes and is later refused by Decode as not a picture.
    if (std::optional<Refusal> refusal = CheckFileSize(status.st_size)) {
        return *refusal;
    }
    QByteArray bytes;
    bytes.resize(static_cast<qsizetype>(status.st_size));
    qsizetype filled = 0;
    // A file that grows while it is read is read up to the size checked.
    while (filled < bytes.size()) {
        // read may deliver less than asked for, so each round goes on behind what is already
        // filled.
        const ssize_t count = ::read(file.Get(), bytes.data() + filled,
                                     static_cast<std::size_t>(bytes.size() - filled));
        // A signal interrupted the call before any data arrived, so it is simply repeated.
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            return RefusalForError(errno);
        }
        // The file ended before the size checked, as when it was shortened meanwhile; truncate
        // then drops the part never filled.
        if (count == 0) {
            break;
        }
        filled += count;
    }
    bytes.truncate(filled);
    return bytes;
}
#endif

}  // namespace

PictureFile::Result PictureFile::Read(const std::filesystem::path& path) {
    std::variant<QByteArray, Refusal> bytes = ReadBytes(path);
    if (Refusal* refusal = std::get_if<Refusal>(&bytes)) {
        return std::move(*refusal);
    }
    return Decode(std::get<QByteArray>(bytes));
}

PictureFile::Result PictureFile::Decode(const QByteArray& bytes) {
    // QBuffer wants a pointer to a non-const array. The local shares its data with `bytes` through
    // implicit sharing, and it is declared first so that it outlives the buffer and the reader.
    QByteArray content = bytes;
    QBuffer buffer(&content);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // The shift in kAllocationLimitMiB rounds down and the added 1 makes up for it: 40000000
    // pixels would be 160000000 bytes, 152 MiB and a fraction, so the limit would be 153.
    reader.setAllocationLimit(kAllocationLimitMiB);
    // Created before the reader first looks at the bytes, so warnings from detecting the format
    // are gathered too.
    const MessageCapture capture;
    const QByteArray format = reader.format();
    if (IsOneOf(format, {"png", "jpeg", "bmp", "gif"})) {
        return DecodeRaster(bytes, format, reader, capture);
    }
    // The reader may not recognise a drawing, so unrecognised content that starts like XML is
    // tried as SVG as well and left for DecodeSvg to judge.
    if (format == "svg" || (format.isEmpty() && bytes.trimmed().startsWith('<'))) {
        return DecodeSvg(bytes, capture);
    }
    // A format the reader knows but this program does not take is named: "webp" becomes "a WEBP
    // picture" in EnglishText.
    return Refuse(Reason::kUnknownFormat,
                  format.isEmpty() ? QString() : QString::fromLatin1(format).toUpper());
}

QString PictureFile::EnglishText(const Refusal& refusal) {
    // There is no default, so a compiler that checks switches over enums can point out a reason
    // added without a text.
    switch (refusal.reason) {
        case Reason::kNotFound:
        case Reason::kPermissionDenied:
        case Reason::kSystemError:
            return refusal.detail;
        case Reason::kIsFolder:
            return QStringLiteral("is a folder");
        case Reason::kNotRegularFile:
            return refusal.detail.isEmpty()
                       ? QStringLiteral("is not a regular file")
                       : QStringLiteral("is not a regular file but %1").arg(refusal.detail);
        case Reason::kFileTooLarge:
            return QStringLiteral("too large: %1, at most %2 bytes")
                .arg(refusal.detail)
                .arg(kMaxFileBytes);
        case Reason::kUnknownFormat:
            return (refusal.detail.isEmpty()
                        ? QStringLiteral("not a picture")
                        : QStringLiteral("a %1 picture").arg(refusal.detail)) +
                   QStringLiteral("; PNG, JPEG, BMP, GIF and SVG are read");
        case Reason::kTooManyPixels:
            return QStringLiteral("too large: %1, at most %2 pixels")
                .arg(refusal.detail)
                .arg(kMaxPixels);
        case Reason::kTooComplex:
            return QStringLiteral("SVG drawing too complex: %1").arg(refusal.detail);
        case Reason::kDamaged:
            break;
    }
    return QStringLiteral("damaged or incomplete: %1").arg(refusal.detail);
}

// The result has the object frame's size whatever the input; a null picture gives a plain white
// one.
Raster PictureFile::ObjectPicture(const QImage& picture) {
    using geometry::kObjectHeight;
    using geometry::kObjectWidth;
    const QSize frame(kObjectWidth, kObjectHeight);
    QImage canvas(frame, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    if (!picture.isNull()) {
        QImage source = picture;
        source.setDevicePixelRatio(1.0);
        // At least one pixel each way: 6000 x 100 fits as 410 x 6.8.
        const QSize fitted =
            source.size().scaled(frame, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
        // scaled() also enlarges: 41 x 30 becomes 410 x 300 in a frame of that size. A picture
        // that already fits skips the smoothing and keeps its exact pixels.
        if (fitted != source.size()) {
            // `fitted` already has the right proportions; keeping them here again could bring back
            // the zero side that expandedTo removed.
            source = source.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
        QPainter painter(&canvas);
        // Centres the picture: 410 x 6 in a 410 x 300 frame starts at row (300 - 6) / 2 = 147.
        // With an odd remainder the spare row or column falls below or to the right.
        painter.drawImage(QPoint((kObjectWidth - fitted.width()) / 2,
                                 (kObjectHeight - fitted.height()) / 2),
                          source);
    }
    return RasterFromImage(canvas);
}

}  // namespace relcam
