/*
 * Draws an SVG into an image after proving from its text that the work stays within the drawing
 * limits. ReadTree parses the XML once into a flat element tree, and DrawnElements walks that tree
 * to count what each <use> would repeat. Only a drawing that passes both reaches QSvgRenderer,
 * whose size is then checked before an image is allocated. Rendering goes band by band, with the
 * time compared to its limit after each one. The first check that fails decides the refusal.
 */
#include "pictureio/decoding/SvgDecoder.h"

#include <QHash>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <optional>
#include <vector>

#include "imaging/Geometry.h"
#include "imaging/ObjectFit.h"
#include "pictureio/decoding/Refusals.h"

namespace relcam {

namespace {

using SvgLimit = PictureFile::SvgLimit;

// The element tree of a drawing, as far as the limits need it: which
// elements each holds, and which element a <use> repeats.
struct ElementTree {
    // Elements refer to each other by index into the vector, because pointers would dangle when it
    // grows.
    struct Element {
        std::vector<int> children;
        QString useTarget;  // the id a <use> names with "#id"; empty otherwise
    };
    std::vector<Element> elements;  // the root first
    // Filled for the whole document before any lookup, so a <use> may name an element that comes
    // later.
    QHash<QString, int> byId;
};

PictureFile::Refusal ElementsRefusal() {
    return Refusals::Svg(
        SvgLimit::kElements,
        QStringLiteral("more than %1 elements drawn").arg(limits::kMaxSvgElements));
}

// Walks the XML once; refuses what the limits refuse from the text alone.
std::variant<ElementTree, PictureFile::Refusal> ReadTree(const QByteArray& bytes) {
    if (bytes.size() > limits::kMaxSvgBytes) {
        return Refusals::Svg(SvgLimit::kBytes,
                             QStringLiteral("%1 bytes, at most %2 bytes")
                                 .arg(bytes.size())
                                 .arg(limits::kMaxSvgBytes),
                             bytes.size());
    }
    ElementTree tree;
    // Indexes of the elements not yet closed, outermost first: its size is the current depth and
    // its last entry the parent of the next element.
    std::vector<int> open;
    QXmlStreamReader xml(bytes);
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) {
            // The reader reports an end only for an element it has started and turns a mismatched
            // tag into an error, so the stack is not empty here.
            open.pop_back();
        }
        if (token != QXmlStreamReader::StartElement) {
            continue;
        }
        // Tested before adding, so exactly kMaxSvgElements elements are accepted and the next one
        // is refused.
        if (std::ssize(tree.elements) == limits::kMaxSvgElements) {
            return ElementsRefusal();
        }
        if (std::ssize(open) == limits::kMaxSvgDepth) {
            return Refusals::Svg(
                SvgLimit::kDepth,
                QStringLiteral("elements nested more than %1 deep").arg(limits::kMaxSvgDepth));
        }
        const int index = static_cast<int>(tree.elements.size());
        ElementTree::Element& element = tree.elements.emplace_back();
        if (!open.empty()) {
            tree.elements[static_cast<std::size_t>(open.back())].children.push_back(index);
        }
        open.push_back(index);
        const QXmlStreamAttributes attributes = xml.attributes();
        if (const QStringView id = attributes.value(QLatin1String("id")); !id.isEmpty()) {
            tree.byId.insert(id.toString(), index);
        }
        for (const QXmlStreamAttribute& attribute : attributes) {
            // name() leaves out the namespace prefix, so this matches both href and xlink:href.
            if (attribute.name() != QLatin1String("href")) {
                continue;
            }
            const QStringView target = attribute.value().trimmed();
            if (xml.name() == QLatin1String("image") &&
                !target.startsWith(QLatin1String("data:"))) {
                return Refusals::Svg(SvgLimit::kFileReference,
                                     QStringLiteral("refers to another file; only pictures "
                                                    "embedded as data: are drawn"));
            }
            if (xml.name() == QLatin1String("use") && target.startsWith(u'#')) {
                element.useTarget = target.mid(1).toString();
            }
        }
    }
    // An error also ends the loop, so it has to be told from a proper end here. A limit passed
    // before the faulty place has already been reported instead.
    if (xml.hasError()) {
        return Refusals::Plain(RefusalReason::kDamaged, xml.errorString());
    }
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

std::optional<PictureFile::Refusal> CheckSvg(const QByteArray& bytes) {
    const auto tree = ReadTree(bytes);
    if (const auto* refusal = std::get_if<PictureFile::Refusal>(&tree)) {
        return *refusal;
    }
    return DrawnElements(std::get<ElementTree>(tree)).Check();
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

PictureFile::Result SvgDecoder::Decode(const QByteArray& bytes, const MessageCapture& capture) {
    // Taken before the checks, so parsing and counting use up the time limit too.
    const auto start = std::chrono::steady_clock::now();
    return Decode(bytes, capture, [start] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now() - start);
    });
}

PictureFile::Result SvgDecoder::Decode(const QByteArray& bytes, const MessageCapture& capture,
                                       const Elapsed& elapsed) {
    if (std::optional<PictureFile::Refusal> refusal = CheckSvg(bytes)) {
        return *refusal;
    }
    QSvgRenderer renderer(bytes);
    if (!renderer.isValid()) {
        return Refusals::Plain(RefusalReason::kDamaged,
                               capture.WithWarnings(QStringLiteral("not a drawing")));
    }
    const QSize own = renderer.defaultSize();
    if (own.isEmpty()) {
        return Refusals::Plain(RefusalReason::kDamaged, QStringLiteral("the drawing has no size"));
    }
    // Judges the size the drawing declares, even though a large one would be rendered smaller.
    if (PictureFormat::TooManyPixels({own.width(), own.height()})) {
        return Refusals::Pixels(own);
    }
    const QSize size = RenderSize(own);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) {
        return Refusals::Pixels(size);
    }
    // A new QImage has undefined content. Transparent ground keeps uncovered areas see-through,
    // which ObjectPicture later lays over white.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // Rounded up so that the bands cover every row: 300 rows in 7 bands would give 43 each, the
    // last one holding 42. Even a single row gives 1, so the loop moves on.
    const int bandHeight = (size.height() + kBands - 1) / kBands;
    for (int top = 0; top < size.height(); top += bandHeight) {
        painter.setClipRect(QRect(0, top, size.width(), bandHeight));
        // The target is the full picture each time and only the clip moves, so the bands join
        // without a shift in scale or position.
        renderer.render(&painter, QRectF(QPointF(0, 0), size));
        if (elapsed() > std::chrono::milliseconds(limits::kSvgTimeLimitMs)) {
            return Refusals::Svg(
                SvgLimit::kTime,
                QStringLiteral("not drawn within %1 s").arg(limits::kSvgTimeLimitSeconds));
        }
    }
    return image;
}

}  // namespace relcam
