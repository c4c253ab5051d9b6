/*
 * Builds refusals so that the fields a reason does not use keep neutral values: amount 0, an empty
 * size and no SVG limit. The decoders return these directly, and PictureFile::EnglishText later
 * reads the fields that belong to the reason.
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

std::optional<Refusals::Refusal> Refusals::FromBounds(const DecodeBounds::Verdict& verdict) {
    using Limit = DecodeBounds::Limit;
    switch (verdict.limit) {
        case Limit::kNone:
            // No refusal: the caller goes on to decode.
            return std::nullopt;
        case Limit::kDamaged:
            return Plain(RefusalReason::kDamaged,
                         QStringLiteral("compressed data that does not inflate to the picture"));
        case Limit::kAnimated:
            // An animated PNG is recognised as PNG but refused like a foreign format, with its
            // name as the detail.
            return Plain(RefusalReason::kUnknownFormat, QStringLiteral("APNG"));
        default:
            break;
    }
    // The detail stays empty, because the text is worded later from the limit and the amount.
    Refusal refusal = Plain(RefusalReason::kDecodeLimit);
    refusal.decodeLimit = verdict.limit;
    refusal.amount = verdict.amount;
    return refusal;
}

Refusals::Refusal Refusals::FromFile(const UntrustedFile::Failure& failure) {
    // The values are positional and must follow the order of Refusal's fields; the file's size
    // becomes the amount.
    return Refusal{failure.reason, QString::fromStdString(failure.detail), failure.bytes,
                   QSize(),        PictureFile::SvgLimit::kNone,           failure.systemError};
}

}  // namespace relcam
