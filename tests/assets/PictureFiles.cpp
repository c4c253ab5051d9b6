/*
 * Builds paths below the assets folder fixed at compile time and loads a file either as raw bytes
 * or as decoded pixels.
 */
#include "PictureFiles.h"

#include <QImage>
#include <QString>
#include <fstream>
#include <iterator>

#include "assets/RasterImage.h"

namespace relcam::test {

std::string AssetPath(const std::string& name) {
    return std::string(RELCAM_ASSETS_DIR) + "/" + name;
}

std::vector<std::uint8_t> ReadBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    // A stream that failed to open equals the end iterator at once.
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(file),
                                     std::istreambuf_iterator<char>());
}

Raster ReadWithImageLibrary(const std::string& path) {
    return RasterFromImage(QImage(QString::fromStdString(path)));
}

}  // namespace relcam::test
