#include "pictureio/decoding/SvgDecoder.h"

#include <QBuffer>
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <algorithm>
#include <optional>
#include <vector>

#include "imaging/Geometry.h"
#include "imaging/ObjectFit.h"
#include "pictureio/DataUrl.h"
#include "pictureio/decoding/RasterDecoder.h"
#include "pictureio/decoding/Refusals.h"

namespace relcam {

namespace {

using SvgLimit = PictureFile::SvgLimit;

constexpr QLatin1String kXlinkNamespace("http://www.w3.org/1999/xlink");

// The element tree of a drawing, as far as the limits need it: which
// elements each holds, and which element a <use> repeats; and the text the
// renderer is given (see ReadTree).
struct ElementTree {
    struct Element {
        std::vector<int> children;
        QString useTarget;  // the id a <use> names with "#id"; empty otherwise
    };
    std::vector<Element> elements;  // the root first
    QHash<QString, int> byId;       // the first element of each id
    QString text;
};

PictureFile::Refusal ElementsRefusal() {
    return Refusals::Svg(
        SvgLimit::kElements,
        QStringLiteral("more than %1 elements drawn").arg(limits::kMaxSvgElements));
}

QString Escaped(QStringView value) {
    QString escaped;
    escaped.reserve(value.size());
    for (const QChar c : value) {
        switch (c.unicode()) {
            case '&':
                escaped += QLatin1String("&amp;");
                break;
            case '<':
                escaped += QLatin1String("&lt;");
                break;
            case '"':
                escaped += QLatin1String("&quot;");
                break;
            case '\t':
                escaped += QLatin1String("&#9;");
                break;
            case '\n':
                escaped += QLatin1String("&#10;");
                break;
            case '\r':
                escaped += QLatin1String("&#13;");
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

// The reference an <image> or <use> follows: SVG 2's href before XLink's,
// as a browser reads them; null when it has neither.
QString Reference(const QXmlStreamAttributes& attributes) {
    QString xlink;
    for (const QXmlStreamAttribute& attribute : attributes) {
        if (attribute.name() != QLatin1String("href")) {
            continue;
        }
        if (attribute.namespaceUri().isEmpty()) {
            return attribute.value().trimmed().toString();
        }
        if (attribute.namespaceUri() == kXlinkNamespace) {
            xlink = attribute.value().trimmed().toString();
        }
    }
    return xlink;
}

// An embedded picture, checked and decoded as a file is; handed to the
// renderer as a PNG of its decoded pixels, so that the image library reads
// only bytes relcam wrote. `pixelsLeft` is the drawing's budget.
std::variant<QString, PictureFile::Refusal> EmbeddedPicture(const QString& reference,
                                                            std::int64_t& pixelsLeft,
                                                            const MessageCapture& capture,
                                                            PictureFile::Cancel cancel) {
    const QByteArray url = reference.toUtf8();
    const std::optional<std::vector<std::uint8_t>> bytes =
        DataUrl::Bytes(std::string_view(url.constData(), static_cast<std::size_t>(url.size())));
    if (!bytes) {
        return Refusals::Plain(RefusalReason::kDamaged,
                               QStringLiteral("an embedded picture's data: URL is broken"));
    }
    const PictureFormat::Kind kind = PictureFormat::Recognise(*bytes);
    if (kind == PictureFormat::Kind::kUnknown || kind == PictureFormat::Kind::kSvg) {
        return Refusals::Svg(SvgLimit::kEmbeddedFormat,
                             QStringLiteral("embeds something other than PNG, JPEG, BMP or GIF"));
    }
    if (const std::optional<PictureFormat::PixelSize> size =
            PictureFormat::DeclaredSize(*bytes, kind)) {
        pixelsLeft -= size->width * size->height;
    }
    if (pixelsLeft < 0) {
        return Refusals::Svg(SvgLimit::kEmbeddedPixels,
                             QStringLiteral("embedded pictures of more than %1 pixels together")
                                 .arg(limits::kMaxSvgEmbeddedPixels));
    }
    const QByteArray embedded = QByteArray::fromRawData(
        reinterpret_cast<const char*>(bytes->data()), static_cast<qsizetype>(bytes->size()));
    PictureFile::Result decoded = RasterDecoder::Decode(embedded, kind, capture, cancel);
    if (auto* refusal = std::get_if<PictureFile::Refusal>(&decoded)) {
        return std::move(*refusal);
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // Quality 100 stores the rows uncompressed: quick, and read back at once.
    constexpr int kUncompressed = 100;
    std::get<QImage>(decoded).save(&buffer, "PNG", kUncompressed);
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
}

// The start tag the renderer is given in place of the drawing's own: the
// same element and attributes, but an <image> or <use> with its reference
// as the one xlink:href the renderer reads (a browser's choice among href
// and xlink:href), and without an id an earlier element has (a browser
// finds the first).
QString StartTag(const QXmlStreamReader& xml, bool selfClosing, const QString* reference,
                 bool dropId) {
    QString tag = u'<' + xml.qualifiedName().toString();
    for (const QXmlStreamNamespaceDeclaration& declaration : xml.namespaceDeclarations()) {
        if (reference != nullptr && declaration.prefix() == QLatin1String("xlink")) {
            continue;
        }
        tag += declaration.prefix().isEmpty()
                   ? QStringLiteral(" xmlns=\"")
                   : QStringLiteral(" xmlns:%1=\"").arg(declaration.prefix());
        tag += Escaped(declaration.namespaceUri()) + u'"';
    }
    for (const QXmlStreamAttribute& attribute : xml.attributes()) {
        if (attribute.isDefault() ||
            (reference != nullptr && (attribute.name() == QLatin1String("href") ||
                                      attribute.prefix() == QLatin1String("xlink"))) ||
            (dropId && attribute.qualifiedName() == QLatin1String("id"))) {
            continue;
        }
        tag += u' ' + attribute.qualifiedName().toString() + QStringLiteral("=\"") +
               Escaped(attribute.value()) + u'"';
    }
    if (reference != nullptr && !reference->isEmpty()) {
        tag += QStringLiteral(" xmlns:xlink=\"%1\" xlink:href=\"%2\"")
                   .arg(kXlinkNamespace, Escaped(*reference));
    }
    return tag + (selfClosing ? QStringLiteral("/>") : QStringLiteral(">"));
}

bool MentionsFilter(QStringView text) {
    return text.contains(QLatin1String("filter"), Qt::CaseInsensitive);
}

// A filter (<filter>, a primitive fe..., a filter attribute or a filter in
// a style), whose work no count bounds, or HTML inside the drawing.
bool UsesFilter(const QXmlStreamReader& xml) {
    const QStringView name = xml.name();
    if (name == QLatin1String("filter") || name == QLatin1String("foreignObject") ||
        (name.size() > 2 && name.startsWith(QLatin1String("fe")) && name[2].isUpper())) {
        return true;
    }
    const QXmlStreamAttributes attributes = xml.attributes();
    return std::any_of(attributes.begin(), attributes.end(),
                       [](const QXmlStreamAttribute& attribute) {
                           return attribute.name() == QLatin1String("filter") ||
                                  (attribute.name() == QLatin1String("style") &&
                                   MentionsFilter(attribute.value()));
                       });
}

PictureFile::Refusal FilterRefusal() {
    return Refusals::Svg(SvgLimit::kFilter,
                         QStringLiteral("filters and HTML inside a drawing are not drawn"));
}

// Walks the XML once; refuses what the limits refuse from the text alone,
// checks and decodes every embedded picture, and writes the text the
// renderer draws: the drawing read as UTF-8 (as the page reads it), each
// <image> and <use> start tag and each one repeating an earlier id written
// anew (StartTag), everything else as it was.
std::variant<ElementTree, PictureFile::Refusal> ReadTree(const QByteArray& bytes,
                                                         const MessageCapture& capture,
                                                         PictureFile::Cancel cancel) {
    if (bytes.size() > limits::kMaxSvgBytes) {
        return Refusals::Svg(SvgLimit::kBytes,
                             QStringLiteral("%1 bytes, at most %2 bytes")
                                 .arg(bytes.size())
                                 .arg(limits::kMaxSvgBytes),
                             bytes.size());
    }
    ElementTree tree;
    QString text = QString::fromUtf8(bytes);
    if (text.startsWith(QChar(QChar::ByteOrderMark))) {
        text.remove(0, 1);
    }
    std::int64_t embeddedPixelsLeft = limits::kMaxSvgEmbeddedPixels;
    std::vector<int> open;
    QXmlStreamReader xml(text);
    qint64 copiedUpTo = 0;
    bool inStyle = false;  // in a <style> element's text
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) {
            open.pop_back();
            inStyle = false;
        }
        if (token == QXmlStreamReader::Characters && inStyle && MentionsFilter(xml.text())) {
            return FilterRefusal();
        }
        if (token != QXmlStreamReader::StartElement) {
            continue;
        }
        if (std::ssize(tree.elements) == limits::kMaxSvgElements) {
            return ElementsRefusal();
        }
        if (std::ssize(open) == limits::kMaxSvgDepth) {
            return Refusals::Svg(
                SvgLimit::kDepth,
                QStringLiteral("elements nested more than %1 deep").arg(limits::kMaxSvgDepth));
        }
        if (UsesFilter(xml)) {
            return FilterRefusal();
        }
        inStyle = xml.name() == QLatin1String("style");
        const int index = static_cast<int>(tree.elements.size());
        ElementTree::Element& element = tree.elements.emplace_back();
        if (!open.empty()) {
            tree.elements[static_cast<std::size_t>(open.back())].children.push_back(index);
        }
        open.push_back(index);
        const QXmlStreamAttributes attributes = xml.attributes();
        bool repeatsId = false;
        if (const QStringView id = attributes.value(QLatin1String("id")); !id.isEmpty()) {
            repeatsId = tree.byId.contains(id.toString());
            if (!repeatsId) {
                tree.byId.insert(id.toString(), index);
            }
        }
        const bool image = xml.name() == QLatin1String("image");
        const bool use = xml.name() == QLatin1String("use");
        std::optional<QString> reference;
        if (image) {
            for (const QXmlStreamAttribute& attribute : attributes) {
                if (attribute.name() == QLatin1String("href") &&
                    !attribute.value().trimmed().startsWith(QLatin1String("data:"))) {
                    return Refusals::Svg(SvgLimit::kFileReference,
                                         QStringLiteral("refers to another file; only pictures "
                                                        "embedded as data: are drawn"));
                }
            }
            reference = Reference(attributes);
            if (!reference->isEmpty()) {
                auto embedded = EmbeddedPicture(*reference, embeddedPixelsLeft, capture, cancel);
                if (auto* refusal = std::get_if<PictureFile::Refusal>(&embedded)) {
                    return std::move(*refusal);
                }
                reference = std::get<QString>(std::move(embedded));
            }
        } else if (use) {
            reference = Reference(attributes);
            if (reference->startsWith(u'#')) {
                element.useTarget = reference->mid(1);
            }
        }
        if (!reference && !repeatsId) {
            continue;
        }
        // The start tag's text ends where the reader stands and begins at
        // the last '<' before (no attribute value holds one; the reader
        // may have read past the '<' already with the text before it).
        const qint64 tokenEnd = xml.characterOffset();
        const qint64 tokenStart =
            tokenEnd > 0 && tokenEnd <= text.size() ? text.lastIndexOf(u'<', tokenEnd - 1) : -1;
        if (tokenStart < copiedUpTo || tokenEnd - tokenStart < 2 || text[tokenEnd - 1] != u'>' ||
            QStringView(text).mid(tokenStart + 1, xml.qualifiedName().size()) !=
                xml.qualifiedName()) {
            return Refusals::Plain(RefusalReason::kDamaged,
                                   QStringLiteral("a start tag the reader cannot place"));
        }
        tree.text += QStringView(text).mid(copiedUpTo, tokenStart - copiedUpTo);
        tree.text +=
            StartTag(xml, text[tokenEnd - 2] == u'/', reference ? &*reference : nullptr, repeatsId);
        copiedUpTo = tokenEnd;
    }
    if (xml.hasError()) {
        return Refusals::Plain(RefusalReason::kDamaged, xml.errorString());
    }
    tree.text += QStringView(text).mid(copiedUpTo);
    return tree;
}

// Counts the elements drawn, each <use> adding the elements it repeats;
// stops at the first limit passed, so that the work is bounded by the
// limits and not by what a drawing would expand to.
class DrawnElements {
  public:
    explicit DrawnElements(const ElementTree& tree) : tree_(tree) {}

    // A document without elements passes here and is left to the renderer to judge.
    std::optional<PictureFile::Refusal> Check() {
        if (tree_.elements.empty() || Visit(0, 0)) {
            return std::nullopt;
        }
        return refusal_;
    }

  private:
    // Counts the element, then its children, then what it repeats. Take a root holding a group of
    // 9 shapes and two <use> of that group: 1 for the root, 10 for the group, 2 * (1 + 10) for the
    // uses, 33 in all. False means that refusal_ is set, and it ends the whole walk. The recursion
    // is at most kMaxSvgDepth * (kMaxSvgUseNesting + 1) calls deep.
    bool Visit(int index, int useNesting) {
        if (++count_ > limits::kMaxSvgElements) {
            refusal_ = ElementsRefusal();
            return false;
        }
        const ElementTree::Element& element = tree_.elements[static_cast<std::size_t>(index)];
        for (const int child : element.children) {
            if (!Visit(child, useNesting)) {
                return false;
            }
        }
        const auto target = tree_.byId.constFind(element.useTarget);
        // A <use> whose target is absent repeats nothing and counts only as itself.
        if (element.useTarget.isEmpty() || target == tree_.byId.cend()) {
            return true;
        }
        // This also ends cycles: a <use> inside the very group it names goes one level deeper on
        // each round until the limit is met.
        if (useNesting == limits::kMaxSvgUseNesting) {
            refusal_ = Refusals::Svg(SvgLimit::kUseNesting,
                                     QStringLiteral("<use> repeating <use> more than %1 deep")
                                         .arg(limits::kMaxSvgUseNesting));
            return false;
        }
        return Visit(*target, useNesting + 1);
    }

    const ElementTree& tree_;
    std::int64_t count_ = 0;
    PictureFile::Refusal refusal_;
};

// The text to draw, or why not.
std::variant<QString, PictureFile::Refusal> CheckSvg(const QByteArray& bytes,
                                                     const MessageCapture& capture,
                                                     PictureFile::Cancel cancel) {
    auto tree = ReadTree(bytes, capture, cancel);
    if (auto* refusal = std::get_if<PictureFile::Refusal>(&tree)) {
        return std::move(*refusal);
    }
    if (std::optional<PictureFile::Refusal> refusal =
            DrawnElements(std::get<ElementTree>(tree)).Check()) {
        return *refusal;
    }
    return std::move(std::get<ElementTree>(tree).text);
}

// The drawing's own size, or the size it takes in the object when it is
// larger (ObjectFit's rule, so that the fitting then keeps its pixels).
QSize RenderSize(QSize own) {
    // Either side may be the one that is too large: 820 x 200 is fitted although its height is
    // within 300.
    if (own.width() <= geometry::kObjectWidth && own.height() <= geometry::kObjectHeight) {
        return own;
    }
    const ObjectFit::Size fitted = ObjectFit::FittedSize(own.width(), own.height());
    return QSize(fitted.width, fitted.height);
}

}  // namespace

PictureFile::Result SvgDecoder::Decode(const QByteArray& bytes, const MessageCapture& capture,
                                       PictureFile::Cancel cancel) {
    const auto start = std::chrono::steady_clock::now();
    return Decode(
        bytes, capture,
        [start] {
            return std::chrono::duration_cast<std::chrono::milliseconds>(
                std::chrono::steady_clock::now() - start);
        },
        cancel);
}

PictureFile::Result SvgDecoder::Decode(const QByteArray& bytes, const MessageCapture& capture,
                                       const Elapsed& elapsed, PictureFile::Cancel cancel) {
    auto checked = CheckSvg(bytes, capture, cancel);
    if (auto* refusal = std::get_if<PictureFile::Refusal>(&checked)) {
        return std::move(*refusal);
    }
    QXmlStreamReader drawing(std::get<QString>(checked));
    QSvgRenderer renderer(&drawing);
    if (!renderer.isValid()) {
        return Refusals::Plain(RefusalReason::kDamaged,
                               capture.WithWarnings(QStringLiteral("not a drawing")));
    }
    const QSize own = renderer.defaultSize();
    if (own.isEmpty()) {
        return Refusals::Plain(RefusalReason::kDamaged, QStringLiteral("the drawing has no size"));
    }
    if (PictureFormat::TooManyPixels({own.width(), own.height()})) {
        return Refusals::Pixels(own);
    }
    const QSize size = RenderSize(own);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) {
        return Refusals::Pixels(size);
    }
    image.fill(Qt::transparent);
    QPainter painter(&image);
    const int bandHeight = (size.height() + kBands - 1) / kBands;
    for (int top = 0; top < size.height(); top += bandHeight) {
        painter.setClipRect(QRect(0, top, size.width(), bandHeight));
        renderer.render(&painter, QRectF(QPointF(0, 0), size));
        if (cancel != nullptr && cancel->load()) {
            return Refusals::Plain(RefusalReason::kCancelled);
        }
        if (elapsed() > std::chrono::milliseconds(limits::kSvgTimeLimitMs)) {
            return Refusals::Svg(
                SvgLimit::kTime,
                QStringLiteral("not drawn within %1 s").arg(limits::kSvgTimeLimitSeconds));
        }
    }
    return image;
}

}  // namespace relcam
