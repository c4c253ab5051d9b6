// relcam-object-picture <picture file> <out.ppm>: the object picture the
// window makes of a user's picture file, as binary PPM, for the page's test
// that both editions make the same object of the same file
// (tests/web/own-pictures.test.mjs). A refused file writes nothing and
// prints "refused <reason>" with the reason's name as the page's tests
// name it; exit status 0, 1 for a refusal or a failed write, 2 for bad
// arguments.
#include <QGuiApplication>
#include <cstdint>
#include <cstdio>
#include <string>
#include <variant>
#include <vector>

#include "fileio/FileWriter.h"
#include "imaging/Raster.h"
#include "pictureio/decoding/PictureFile.h"

namespace {

using relcam::PictureFile;

const char* ReasonName(const PictureFile::Refusal& refusal) {
    using Reason = PictureFile::Reason;
    using Limit = PictureFile::SvgLimit;
    switch (refusal.reason) {
        case Reason::kFileTooLarge:
            return "fileTooLarge";
        case Reason::kUnknownFormat:
            return "unknownFormat";
        case Reason::kWideText:
            return "wideText";
        case Reason::kTooManyPixels:
            return "tooManyPixels";
        case Reason::kDamaged:
            return "damaged";
        case Reason::kTooComplex:
            switch (refusal.svgLimit) {
                case Limit::kBytes:
                    return "bytes";
                case Limit::kElements:
                    return "elements";
                case Limit::kDepth:
                    return "depth";
                case Limit::kFileReference:
                    return "fileReference";
                case Limit::kFilter:
                    return "filter";
                case Limit::kUseNesting:
                    return "useNesting";
                case Limit::kEmbeddedFormat:
                    return "embeddedFormat";
                case Limit::kEmbeddedPixels:
                    return "embeddedPixels";
                default:
                    return "tooComplex";
            }
        case Reason::kDecodeLimit:
            switch (refusal.decodeLimit) {
                case relcam::DecodeBounds::Limit::kMetadata:
                    return "metadata";
                case relcam::DecodeBounds::Limit::kImageData:
                    return "imageData";
                case relcam::DecodeBounds::Limit::kScans:
                    return "scans";
                case relcam::DecodeBounds::Limit::kMemory:
                    return "memory";
                default:
                    return "decodeLimit";
            }
        default:
            return "unreadable";
    }
}

constexpr int kRefused = 1;
constexpr int kUsage = 2;

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: relcam-object-picture <picture file> <out.ppm>\n", stderr);
        return kUsage;
    }
    // Fonts and the SVG renderer want an application; no display is used.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const PictureFile::Result result = PictureFile::Read(argv[1]);
    if (const auto* refusal = std::get_if<PictureFile::Refusal>(&result)) {
        std::printf("refused %s\n", ReasonName(*refusal));
        return kRefused;
    }
    const relcam::Raster object = PictureFile::ObjectPicture(std::get<QImage>(result));
    const std::string header =
        "P6\n" + std::to_string(object.Width()) + ' ' + std::to_string(object.Height()) + "\n255\n";
    std::vector<std::uint8_t> ppm(header.begin(), header.end());
    for (int y = 0; y < object.Height(); ++y) {
        for (int x = 0; x < object.Width(); ++x) {
            const relcam::Colour colour = object.GetPixel(x, y);
            ppm.insert(ppm.end(), {colour.Red(), colour.Green(), colour.Blue()});
        }
    }
    if (const auto failure = relcam::FileWriter::Write(argv[2], ppm)) {
        std::fprintf(stderr, "%s\n", failure->EnglishText().c_str());
        return kRefused;
    }
    return 0;
}
