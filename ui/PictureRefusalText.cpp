/*
 * Turns a refusal into one German source sentence, translated by tr(). Message supplies the frame
 * with the file's name, and Reason fills in the cause; for drawings that are too complex and for
 * decoding limits it adds a phrase in brackets from SvgLimit or DecodeLimit. The phrases therefore
 * carry no full stop of their own. Where a limit has no wording here, the refusal's detail text
 * takes its place.
 */
#include "ui/PictureRefusalText.h"

#include <QFileInfo>

#include "ui/SystemErrorText.h"

namespace relcam {

namespace {

// Dividing by this drops the remainder: 2'500'000 pixels would read as 2 megapixels, so limits
// that are whole millions are shown exactly.
constexpr qint64 kPixelsPerMegapixel = 1'000'000;

}  // namespace

QString PictureRefusalText::Message(const QString& path, const PictureFile::Refusal& refusal) {
    // Both values go into a single arg() call, which replaces the markers in one pass. With two
    // chained calls, a file named "a%2.png" would have the reason inserted into its name. Only the
    // name is shown, without its folder.
    return tr("Das Bild „%1“ lässt sich nicht verwenden: %2.")
        .arg(QFileInfo(path).fileName(), Reason(refusal));
}

// Names the limit a drawing exceeded, mostly from the constants, so that the text follows when a
// limit is changed.
QString PictureRefusalText::SvgLimit(const PictureFile::Refusal& refusal) {
    using Limit = PictureFile::SvgLimit;
    switch (refusal.svgLimit) {
        case Limit::kBytes:
            // Chained arg() calls are harmless with numbers, as their digits cannot contain a
            // marker.
            return tr("%1 Bytes, höchstens %2").arg(refusal.amount).arg(PictureFile::kMaxSvgBytes);
        case Limit::kElements:
            return tr("mehr als %1 gezeichnete Elemente").arg(PictureFile::kMaxSvgElements);
        case Limit::kDepth:
            return tr("mehr als %1 Ebenen ineinander").arg(PictureFile::kMaxSvgDepth);
        case Limit::kUseNesting:
            return tr("Wiederholungen (<use>) mehr als %1 Ebenen ineinander")
                .arg(PictureFile::kMaxSvgUseNesting);
        case Limit::kTime:
            return tr("nicht in %1 Sekunden gezeichnet").arg(limits::kSvgTimeLimitSeconds);
        case Limit::kFileReference:
            return tr(
                "sie verweist auf eine andere Datei; nur eingebettete Bilder werden "
                "gezeichnet");
        case Limit::kFilter:
            return tr("Filter und eingebettetes HTML werden nicht gezeichnet");
        case Limit::kEmbeddedFormat:
            return tr(
                "sie bettet eine Zeichnung oder ein anderes Format ein; eingebettet werden nur "
                "PNG, JPEG, BMP und GIF");
        case Limit::kEmbeddedPixels:
            return tr("eingebettete Bilder mit zusammen mehr als %1 Megapixeln")
                .arg(limits::kMaxSvgEmbeddedPixels / kPixelsPerMegapixel);
        case Limit::kNone:
            // There is no default label, so a compiler that warns about unhandled enumerators can
            // point out a new limit that lacks a text.
            break;
    }
    return refusal.detail;
}

// The unit of refusal.amount depends on the limit: bytes for image data, a count of passes for
// scans, and a memory size that is converted to megabytes below.
QString PictureRefusalText::DecodeLimit(const PictureFile::Refusal& refusal) {
    using Limit = DecodeBounds::Limit;
    switch (refusal.decodeLimit) {
        case Limit::kMetadata:
            return tr("Text und Farbprofil ergäben mehr als %1 MB")
                .arg(limits::kMaxPngMetadataBytes / limits::kBytesPerMegabyte);
        case Limit::kImageData:
            return tr("die Bilddaten ergäben mehr als die %1 Bytes, die das Bild braucht")
                .arg(refusal.amount);
        case Limit::kScans:
            return tr("%1 Durchgänge oder mehr; höchstens %2, bei großen Bildern weniger")
                .arg(refusal.amount)
                .arg(limits::kMaxJpegScans);
        case Limit::kMemory:
            // The need and the maximum are converted differently. Plain division would cut the
            // remainder of the need as well, and one just above the maximum could then read the
            // same as the maximum.
            return tr("es bräuchte %1 MB Speicher, höchstens %2 MB")
                .arg(limits::MegabytesUp(refusal.amount))
                .arg(limits::kMaxDecodeBytes / limits::kBytesPerMegabyte);
        case Limit::kNone:
        // These have no wording of their own and fall through to the detail text.
        case Limit::kDamaged:
        case Limit::kAnimated:
            break;
    }
    return refusal.detail;
}

// Gives the cause as a clause without capital or full stop, to fit after the colon in Message.
QString PictureRefusalText::Reason(const PictureFile::Refusal& refusal) {
    using Reason = PictureFile::Reason;
    switch (refusal.reason) {
        case Reason::kNotFound:
            return tr("die Datei gibt es nicht");
        case Reason::kPermissionDenied:
            return tr("die Datei darf nicht gelesen werden");
        case Reason::kIsFolder:
            return tr("das ist ein Ordner");
        case Reason::kNotRegularFile:
            return tr("das ist keine gewöhnliche Datei");
        case Reason::kSystemError:
            // The error value and the detail both go to SystemErrorText, which words the part in
            // brackets.
            return tr("die Datei lässt sich nicht lesen (%1)")
                .arg(SystemErrorText::Reason(refusal.systemError, refusal.detail.toStdString()));
        case Reason::kFileTooLarge:
            return tr("die Datei ist zu groß (%1 Bytes)").arg(refusal.amount);
        case Reason::kUnknownFormat:
            return tr("das ist kein Bild im Format PNG, JPEG, BMP, GIF oder SVG");
        case Reason::kTooManyPixels:
            return tr("das Bild ist zu groß (%1 × %2 Pixel, höchstens %3 Megapixel)")
                .arg(refusal.pixels.width())
                .arg(refusal.pixels.height())
                .arg(PictureFile::kMaxPixels / kPixelsPerMegapixel);
        case Reason::kTooComplex:
            // The bracketed phrase is complete before it is inserted here; a new SVG limit needs a
            // text in SvgLimit, not a case in this switch.
            return tr("die Zeichnung ist zu umfangreich (%1)").arg(SvgLimit(refusal));
        case Reason::kDecodeLimit:
            return tr("das Entpacken wäre zu aufwendig (%1)").arg(DecodeLimit(refusal));
        case Reason::kWideText:
            return tr(
                "der Text ist in UTF-16 oder UTF-32 gespeichert; SVG-Zeichnungen werden "
                "in UTF-8 gelesen");
        case Reason::kCancelled:
            return tr("das Laden wurde abgebrochen");
        // Leaves the switch for the general sentence at the end, which also serves a value that
        // matches no case, so the message never lacks a reason.
        case Reason::kDamaged:
            break;
    }
    return tr("das Bild ist beschädigt oder unvollständig");
}

}  // namespace relcam
