#include "assets/PictureSet.h"

#include <QFile>
#include <QString>
#include <array>
#include <stdexcept>
#include <string>

#include "assets/BmpFile.h"
#include "imaging/Geometry.h"

namespace relcam {

namespace {

constexpr std::array<std::string_view, 5> kObjectNames = {
    "bike", "car", "rods-vertical", "ufo", "rods-horizontal",
};

Raster LoadPicture(const char* name, int width, int height) {
    const QString path = QStringLiteral(":/relcam/pictures/%1.bmp").arg(QLatin1String(name));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::logic_error(std::string("embedded picture missing: ") + name);
    }
    const QByteArray bytes = file.readAll();
    std::optional<Raster> raster =
        BmpFile::Decode(std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                  static_cast<std::size_t>(bytes.size())));
    if (!raster || raster->Width() != width || raster->Height() != height) {
        throw std::logic_error(std::string("embedded picture malformed: ") + name);
    }
    return std::move(*raster);
}

}  // namespace

PictureSet PictureSet::LoadEmbedded() {
    using namespace geometry;
    return PictureSet{
        .background = LoadPicture("background", kFrameWidth, kFrameHeight),
        .bike = LoadPicture("bike", kObjectWidth, kObjectHeight),
        .car = LoadPicture("car", kObjectWidth, kObjectHeight),
        .rodsVertical = LoadPicture("rods-vertical", kObjectWidth, kObjectHeight),
        .ufo = LoadPicture("ufo", kObjectWidth, kObjectHeight),
        .rodsHorizontal = LoadPicture("rods-horizontal", kObjectWidth, kObjectHeight),
        .info = LoadPicture("info", kInfoWidth, kInfoHeight),
        .infoEnglish = LoadPicture("info-en", kInfoWidth, kInfoHeight),
    };
}

std::span<const std::string_view> PictureSet::ObjectNames() {
    return kObjectNames;
}

const Raster* PictureSet::ObjectByName(std::string_view name) const {
    const std::array<const Raster*, kObjectNames.size()> pictures = {
        &bike, &car, &rodsVertical, &ufo, &rodsHorizontal,
    };
    for (std::size_t index = 0; index < kObjectNames.size(); ++index) {
        if (kObjectNames[index] == name) {
            return pictures[index];
        }
    }
    return nullptr;
}

}  // namespace relcam
