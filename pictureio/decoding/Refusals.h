#pragma once

#include <QSize>
#include <QString>
#include <optional>

#include "pictureio/UntrustedFile.h"
#include "pictureio/decoding/PictureFile.h"

namespace relcam {

// The refusals the loader's parts build, each with the values its reason
// carries (PictureFile::Refusal).
struct Refusals {
    using Refusal = PictureFile::Refusal;

    static Refusal Plain(RefusalReason reason, QString detail = {});
    // kTooComplex: which limit, and for kBytes the drawing's bytes.
    static Refusal Svg(PictureFile::SvgLimit limit, QString detail, qint64 amount = 0);
    // kTooManyPixels, detail "W x H pixels".
    static Refusal Pixels(QSize size);
    static Refusal FromFile(const UntrustedFile::Failure& failure);
    // kDecodeLimit, or kDamaged for DecodeBounds' damage; nothing for kNone.
    static std::optional<Refusal> FromBounds(const DecodeBounds::Verdict& verdict);
};

}  // namespace relcam
