/*
 * Encodes the parts of an animated GIF as separate byte vectors that give one valid file when
 * joined. giflib writes whole streams, so both encoders open a complete stream into a vector, let
 * giflib close it and then cut away what belongs to another piece: the closing byte in both, and
 * the screen with its palette in a frame. Header and Frame share no state, but they need the same
 * size and palette, since a frame's indices refer to the palette stored in the header.
 */
#include "export/GifStream.h"

#include <gif_lib.h>

#include <array>
#include <memory>

namespace relcam {

namespace {

constexpr int kSignatureBytes = 6;        // "GIF89a"
constexpr int kScreenBytes = 7;           // logical screen descriptor
constexpr int kBytesPerPaletteEntry = 3;  // red, green, blue
constexpr int kBitsPerIndex = 8;
constexpr std::uint8_t kTrailer = 0x3B;  // ';'
// Application block "NETSCAPE2.0" with loop count 0: play forever.
constexpr std::array<std::uint8_t, 11> kLoopApplication = {'N', 'E', 'T', 'S', 'C', 'A',
                                                           'P', 'E', '2', '.', '0'};
constexpr std::array<std::uint8_t, 3> kLoopForever = {1, 0, 0};

// giflib's output callback: UserData is the vector given to EGifOpen. The full count is returned
// because giflib takes a smaller number for a failed write.
int AppendToBuffer(GifFileType* gif, const GifByteType* bytes, int count) {
    auto* buffer = static_cast<std::vector<std::uint8_t>*>(gif->UserData);
    buffer->insert(buffer->end(), bytes, bytes + count);
    return count;
}

// Closes a stream that is given up on an error path; the result of closing is dropped, as the
// bytes are thrown away too.
struct GifDeleter {
    void operator()(GifFileType* gif) const {
        int error = 0;
        EGifCloseFile(gif, &error);
    }
};
using GifHandle = std::unique_ptr<GifFileType, GifDeleter>;

struct ColourMapDeleter {
    void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};

std::unique_ptr<ColorMapObject, ColourMapDeleter> MakeColourMap(
    const std::vector<std::uint32_t>& palette) {
    // giflib accepts only powers of two as map sizes, and a GIF palette has at least two entries:
    // 1 colour gives 2 entries, 5 give 8, and 256 stay 256. The entries past the palette become
    // black.
    int entries = 2;
    while (entries < static_cast<int>(palette.size())) {
        entries *= 2;
    }
    std::unique_ptr<ColorMapObject, ColourMapDeleter> map(GifMakeMapObject(entries, nullptr));
    if (!map) {
        return map;
    }
    for (int index = 0; index < entries; ++index) {
        const std::uint32_t rgb =
            index < static_cast<int>(palette.size()) ? palette[static_cast<std::size_t>(index)] : 0;
        map->Colors[index] =
            GifColorType{static_cast<GifByteType>(rgb >> 16), static_cast<GifByteType>(rgb >> 8),
                         static_cast<GifByteType>(rgb)};
    }
    return map;
}

// A stream into `buffer` that starts with the signature, the screen and
// the global palette; nothing on failure.
GifHandle OpenWithScreen(std::vector<std::uint8_t>& buffer, int width, int height,
                         const ColorMapObject& map) {
    int error = 0;
    GifHandle gif(EGifOpen(&buffer, &AppendToBuffer, &error));
    if (!gif) {
        return gif;
    }
    // Must come before the screen descriptor, which writes the signature; the loop and delay
    // extensions belong to GIF89a.
    EGifSetGifVersion(gif.get(), true);
    if (EGifPutScreenDesc(gif.get(), width, height, kBitsPerIndex, 0, &map) != GIF_OK) {
        gif.reset();
    }
    return gif;
}

// Closes the stream (giflib writes the trailer) and checks it.
bool Close(GifHandle gif, const std::vector<std::uint8_t>& buffer) {
    int error = 0;
    // release() hands the stream over, so that the deleter doesn't close it a second time.
    const bool closed = EGifCloseFile(gif.release(), &error) == GIF_OK;
    return closed && !buffer.empty() && buffer.back() == kTrailer;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> GifStream::Header(
    int width, int height, const std::vector<std::uint32_t>& palette) {
    const auto map = MakeColourMap(palette);
    if (!map) {
        return std::nullopt;
    }
    // Declared before the stream: on an early return the stream is destroyed first, and closing it
    // may still append to this buffer.
    std::vector<std::uint8_t> buffer;
    GifHandle gif = OpenWithScreen(buffer, width, height, *map);
    // The operands run from left to right, so the stream is moved into Close only after each
    // extension call has succeeded.
    if (!gif || EGifPutExtensionLeader(gif.get(), APPLICATION_EXT_FUNC_CODE) != GIF_OK ||
        EGifPutExtensionBlock(gif.get(), kLoopApplication.size(), kLoopApplication.data()) !=
            GIF_OK ||
        EGifPutExtensionBlock(gif.get(), kLoopForever.size(), kLoopForever.data()) != GIF_OK ||
        EGifPutExtensionTrailer(gif.get()) != GIF_OK || !Close(std::move(gif), buffer)) {
        return std::nullopt;
    }
    buffer.pop_back();
    return buffer;
}

std::optional<std::vector<std::uint8_t>> GifStream::Frame(int width, int height,
                                                          const std::vector<std::uint32_t>& palette,
                                                          std::uint8_t* indices,
                                                          int delayCentiseconds) {
    const auto map = MakeColourMap(palette);
    if (!map) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> buffer;
    GifHandle gif = OpenWithScreen(buffer, width, height, *map);
    if (!gif) {
        return std::nullopt;
    }
    // What giflib wrote so far is the Header's part; the frame follows.
    const std::size_t screenBytes = buffer.size();
    // Checks the length that is cut off below: 13 bytes plus 3 per palette entry, so 781 for 256
    // entries and 37 for 8.
    if (screenBytes != static_cast<std::size_t>(kSignatureBytes + kScreenBytes +
                                                kBytesPerPaletteEntry * map->ColorCount)) {
        return std::nullopt;
    }

    GraphicsControlBlock control{};
    control.DisposalMode = DISPOSE_DO_NOT;
    control.UserInputFlag = false;
    control.DelayTime = delayCentiseconds;
    control.TransparentColor = NO_TRANSPARENT_COLOR;
    std::array<GifByteType, 4> controlBytes{};
    EGifGCBToExtension(&control, controlBytes.data());
    // The null colour map makes the image use the global palette. This stream's own palette is cut
    // off below, but giflib needs it to know how many bits an index has when it compresses.
    if (EGifPutExtension(gif.get(), GRAPHICS_EXT_FUNC_CODE, controlBytes.size(),
                         controlBytes.data()) != GIF_OK ||
        EGifPutImageDesc(gif.get(), 0, 0, width, height, false, nullptr) != GIF_OK) {
        return std::nullopt;
    }
    for (int y = 0; y < height; ++y) {
        // EGifPutLine masks the line's indices in place before compressing.
        GifPixelType* line = indices + static_cast<std::size_t>(y) * width;
        if (EGifPutLine(gif.get(), line, width) != GIF_OK) {
            return std::nullopt;
        }
    }
    if (!Close(std::move(gif), buffer)) {
        return std::nullopt;
    }
    // The trailer goes first, then the prefix, which leaves the graphic control block and the
    // image.
    buffer.pop_back();
    buffer.erase(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(screenBytes));
    return buffer;
}

std::vector<std::uint8_t> GifStream::Trailer() {
    return {kTrailer};
}

}  // namespace relcam
