#pragma once

#include <QImage>
#include <QString>
#include <string_view>

#include "imaging/Raster.h"
#include "tools/pictures/IconFile.h"

namespace relcam {

// Draws every built-in picture from its source in `sourceDir` (SVG
// drawings, the info text) and from the measurements in
// PictureMeasurements.h. Throws std::runtime_error naming the source when
// one is missing or unusable, or when the info page's font is not
// installed.
class PictureGenerator {
  public:
    explicit PictureGenerator(QString sourceDir);

    static Raster Background();
    static Raster RodsVertical();
    static Raster RodsHorizontal();

    // The bicycle drawing over the pixel-exact blue grid.
    Raster Bike() const;
    Raster Car() const;
    Raster Ufo() const;
    // The info page typeset from the text `sourceName` in the source
    // directory (info.txt in German, info-en.txt in English).
    Raster InfoPage(std::string_view sourceName) const;

    // The icon drawing at `size` x `size`, antialiased.
    QImage Icon(int size) const;
    // The icon drawing reduced to 16 grey levels, for the 4-bit icon file
    // and the small PNGs.
    IconFile::Image PaletteIcon(int size) const;
    static QImage ImageFromPalette(const IconFile::Image& icon);

  private:
    QString SourcePath(std::string_view name) const;
    QImage RenderDrawing(const char* name, QImage canvas) const;

    QString sourceDir_;
};

}  // namespace relcam
