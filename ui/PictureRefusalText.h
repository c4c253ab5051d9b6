#pragma once

#include <QCoreApplication>
#include <QString>

#include "pictureio/decoding/PictureFile.h"

namespace relcam {

// Words a refused picture in the current language from the refusal's
// values (bytes, pixel size, which SVG limit); the loader's English detail
// appears only where no value says it (the system's own error text).
class PictureRefusalText {
    Q_DECLARE_TR_FUNCTIONS(relcam::PictureRefusalText)

  public:
    // "Das Bild „name“ lässt sich nicht verwenden: reason." for the file at
    // `path`.
    static QString Message(const QString& path, const PictureFile::Refusal& refusal);
    static QString Reason(const PictureFile::Refusal& refusal);

  private:
    static QString SvgLimit(const PictureFile::Refusal& refusal);
    static QString DecodeLimit(const PictureFile::Refusal& refusal);
};

}  // namespace relcam
