/*
 * Builds Refusal values in one place, filling the fields in their declared order and leaving those
 * a reason does not use at zero, empty or kNone.
 */
#include "pictureio/decoding/Refusals.h"

namespace relcam {

Refusals::Refusal Refusals::Plain(RefusalReason reason, QString detail) {
    return Refusal{reason, std::move(detail), 0, QSize(), PictureFile::SvgLimit::kNone};
}

Refusals::Refusal Refusals::Svg(PictureFile::SvgLimit limit, QString detail, qint64 amount) {
    return Refusal{RefusalReason::kTooComplex, std::move(detail), amount, QSize(), limit};
}

Refusals::Refusal Refusals::Pixels(QSize size) {
    return Refusal{RefusalReason::kTooManyPixels,
                   QStringLiteral("%1 x %2 pixels").arg(size.width()).arg(size.height()), 0, size,
                   PictureFile::SvgLimit::kNone};
}

// The byte count becomes the amount, nonzero only for a file too large; the system's error number
// is passed through.
Refusals::Refusal Refusals::FromFile(const UntrustedFile::Failure& failure) {
    return Refusal{failure.reason, QString::fromStdString(failure.detail), failure.bytes,
                   QSize(),        PictureFile::SvgLimit::kNone,           failure.systemError};
}

}  // namespace relcam
