/*
 * Decodes the built-in BMP pictures from the program's resources into a PictureSet. The names in
 * ObjectCatalogue::kObjects double as file names, and their order ties together kObjectNames, the
 * indices in LoadEmbedded and the pointer list in ObjectByName. A change to that order has to
 * reach the last two by hand, or a name would yield another object's picture.
 */
#include "assets/PictureSet.h"

#include <QFile>
#include <QString>
#include <array>
#include <stdexcept>
#include <string>

#include "content/ObjectCatalogue.h"
#include "imaging/Geometry.h"
#include "pictureio/BmpFile.h"

namespace relcam {

namespace {

// The short names in the order of the object choice.
constexpr std::array<std::string_view, ObjectCatalogue::kCount> kObjectNames = [] {
    std::array<std::string_view, ObjectCatalogue::kCount> names{};
    for (std::size_t index = 0; index < names.size(); ++index) {
        names[index] = ObjectCatalogue::kObjects[index].name;
    }
    return names;
}();

// Returns only a picture that exists, decodes and has exactly the given size; anything else
// throws.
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
    // data() drops the length of a name, so each catalogue name has to end in a null character, as
    // string literals do.
    return PictureSet{
        .background = LoadPicture("background", kFrameWidth, kFrameHeight),
        .bike = LoadPicture(kObjectNames[0].data(), kObjectWidth, kObjectHeight),
        .car = LoadPicture(kObjectNames[1].data(), kObjectWidth, kObjectHeight),
        .rodsVertical = LoadPicture(kObjectNames[2].data(), kObjectWidth, kObjectHeight),
        .ufo = LoadPicture(kObjectNames[3].data(), kObjectWidth, kObjectHeight),
        .rodsHorizontal = LoadPicture(kObjectNames[4].data(), kObjectWidth, kObjectHeight),
        .info = LoadPicture("info", kInfoWidth, kInfoHeight),
        .infoEnglish = LoadPicture("info-en", kInfoWidth, kInfoHeight),
        .infoRotation = LoadPicture("info-rotation", kInfoWidth, kInfoHeight),
        .infoRotationEnglish = LoadPicture("info-rotation-en", kInfoWidth, kInfoHeight),
    };
}

std::span<const std::string_view> PictureSet::ObjectNames() {
    return kObjectNames;
}

const Raster* PictureSet::ObjectByName(std::string_view name) const {
    // Same order as the catalogue, since IndexOf supplies the index. The pointer returned aims
    // into this set and must not outlive it.
    const std::array<const Raster*, ObjectCatalogue::kCount> pictures = {
        &bike, &car, &rodsVertical, &ufo, &rodsHorizontal,
    };
    const auto index = ObjectCatalogue::IndexOf(name);
    return index ? pictures[*index] : nullptr;
}

}  // namespace relcam
