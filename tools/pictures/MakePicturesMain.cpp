// relcam-make-pictures ASSETS_DIR
//
// Regenerates every built-in picture of ASSETS_DIR from ASSETS_DIR/sources
// and the measurements: the eight BMPs (the info page in German and in
// English among them), relcam.ico and icons/relcam-*.png.

#include <QDir>
#include <QGuiApplication>
#include <QSaveFile>
#include <QTextStream>
#include <algorithm>
#include <array>
#include <cstdio>
#include <exception>
#include <stdexcept>

#include "assets/IconSizes.h"
#include "pictureio/BmpFile.h"
#include "tools/pictures/IconFile.h"
#include "tools/pictures/PictureGenerator.h"
#include "tools/pictures/PictureMeasurements.h"

namespace {

// A wrong call and a failed run give different exit statuses, so a script can tell them apart.
constexpr int kExitUsage = 2;
constexpr int kExitFailure = 1;
// The 16-colour icon sizes; larger sizes are stored as full-colour PNGs.
constexpr std::array<int, 2> kPaletteIconSizes = {16, 32};

// The info pages: their source texts in sources/ and the pictures written.
struct InfoPage {
    const char* source;
    const char* picture;
};
constexpr std::array<InfoPage, 4> kInfoPages = {{
    {"info.txt", "info.bmp"},
    {"info-en.txt", "info-en.bmp"},
    {"info-rotation.txt", "info-rotation.bmp"},
    {"info-rotation-en.txt", "info-rotation-en.bmp"},
}};

// QSaveFile writes to a temporary file, and commit puts it in place of the old one. The tests run
// from left to right, so commit is reached only after all bytes are written; if an earlier step
// fails, the exception leaves the old picture as it was.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        throw std::runtime_error("cannot write " + path.toStdString() + ": " +
                                 file.errorString().toStdString());
    }
    QTextStream(stdout) << "wrote " << QDir::current().relativeFilePath(path) << '\n';
}

// The cast only changes how the bytes are viewed; QByteArray then makes its own copy of them.
void WriteBytes(const QString& path, const std::vector<std::uint8_t>& bytes) {
    WriteFile(path, QByteArray(reinterpret_cast<const char*>(bytes.data()),
                               static_cast<qsizetype>(bytes.size())));
}

void WritePng(const QString& path, const QImage& image) {
    QSaveFile file(path);
    // The image is encoded straight into the open file, and commit again comes last, so a failed
    // encoding replaces nothing.
    if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") || !file.commit()) {
        throw std::runtime_error("cannot write " + path.toStdString());
    }
    QTextStream(stdout) << "wrote " << QDir::current().relativeFilePath(path) << '\n';
}

}  // namespace

int main(int argc, char* argv[]) {
    // Fonts and text painting in the generator need a QGuiApplication, so it has to exist before
    // any picture is made.
    QGuiApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    // The list starts with the program name, so two entries mean one folder argument.
    if (arguments.size() != 2) {
        std::fputs("usage: relcam-make-pictures ASSETS_DIR\n", stderr);
        return kExitUsage;
    }

    // The generator and the writers report failure by exception. The run stops at the first one,
    // and files already written stay.
    try {
        const QDir assets(arguments[1]);
        const relcam::PictureGenerator generator(assets.filePath(QStringLiteral("sources")));
        using relcam::BmpFile;
        WriteBytes(assets.filePath("background.bmp"), BmpFile::Encode(generator.Background()));
        WriteBytes(assets.filePath("bike.bmp"), BmpFile::Encode(generator.Bike()));
        WriteBytes(assets.filePath("car.bmp"), BmpFile::Encode(generator.Car()));
        WriteBytes(assets.filePath("rods-vertical.bmp"), BmpFile::Encode(generator.RodsVertical()));
        WriteBytes(assets.filePath("ufo.bmp"), BmpFile::Encode(generator.Ufo()));
        WriteBytes(assets.filePath("rods-horizontal.bmp"),
                   BmpFile::Encode(generator.RodsHorizontal()));
        for (const InfoPage& page : kInfoPages) {
            WriteBytes(assets.filePath(page.picture),
                       BmpFile::Encode(generator.InfoPage(page.source)));
        }

        // Used twice below, for the .ico file and for the small PNGs, which therefore show the
        // same pixels. The order must follow kPaletteIconSizes, since the PNG loop uses a position
        // in that list as the index here.
        std::vector<relcam::IconFile::Image> paletteIcons;
        for (const int size : kPaletteIconSizes) {
            paletteIcons.push_back(generator.PaletteIcon(size));
        }
        WriteBytes(assets.filePath("relcam.ico"), relcam::IconFile::Encode(paletteIcons));

        // QSaveFile does not create folders, so this one has to exist before the loop.
        assets.mkpath(QStringLiteral("icons"));
        for (const int size : relcam::kIconSizes) {
            const QString path = assets.filePath(QStringLiteral("icons/relcam-%1.png").arg(size));
            // Size 32 is found at position 1 and takes paletteIcons[1]; a size not in the list
            // gets the full-colour icon drawn for it.
            const auto palette =
                std::find(kPaletteIconSizes.begin(), kPaletteIconSizes.end(), size);
            WritePng(path, palette != kPaletteIconSizes.end()
                               ? relcam::PictureGenerator::ImageFromPalette(
                                     paletteIcons[static_cast<std::size_t>(
                                         palette - kPaletteIconSizes.begin())])
                               : generator.Icon(size));
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "relcam-make-pictures: %s\n", error.what());
        return kExitFailure;
    }
    return 0;
}
