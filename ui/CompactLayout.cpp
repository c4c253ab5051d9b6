#include "ui/CompactLayout.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <utility>

#include "imaging/Geometry.h"
#include "ui/FormLayout.h"

namespace relcam {

namespace {

// The fixed layout's own extent and the column beside it (both include
// the margin the layout keeps on its right).
constexpr int kFixedWidth = layout::kPanel1.right() + 1;
constexpr int kFixedHeight = layout::kPanel2.bottom() + 1;
constexpr int kFullWidth = layout::kViewGroup.right() + 1;

// A design edge at `scale`, rounded, so that neighbouring boxes that
// touch at full size still touch.
int Scaled(int edge, qreal scale) {
    return static_cast<int>(std::lround(edge * scale));
}

QRect Scaled(const QRect& rect, qreal scale) {
    const int left = Scaled(rect.left(), scale);
    const int top = Scaled(rect.top(), scale);
    return QRect(left, top, Scaled(rect.left() + rect.width(), scale) - left,
                 Scaled(rect.top() + rect.height(), scale) - top);
}

// Controls that draw their own insides: scaled as one box.
bool IsLeaf(const QWidget* widget) {
    return qobject_cast<const QAbstractScrollArea*>(widget) ||
           qobject_cast<const QAbstractButton*>(widget) ||
           qobject_cast<const QAbstractSlider*>(widget) || qobject_cast<const QComboBox*>(widget) ||
           qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QLabel*>(widget);
}

// A caption beside its control, which may grow to the right when it no
// longer fits its scaled box (a push button centres its caption and keeps
// its box).
bool CarriesCaption(const QWidget* widget) {
    return qobject_cast<const QLabel*>(widget) || qobject_cast<const QRadioButton*>(widget) ||
           qobject_cast<const QCheckBox*>(widget);
}

// Whether widening `widget` to `rect` makes it cover a shown sibling it
// did not cover before (a caption lying on a picture may stay there).
bool CoversNeighbour(const QWidget* widget, const QRect& rect) {
    for (const QWidget* sibling :
         widget->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (sibling != widget && !sibling->isHidden() && sibling->geometry().intersects(rect) &&
            !sibling->geometry().intersects(widget->geometry())) {
            return true;
        }
    }
    return false;
}

}  // namespace

CompactLayout::CompactLayout(Controls controls) : controls_(std::move(controls)) {
    for (QWidget* widget : controls_.fixed) {
        Record(widget);
    }
    comparisonGeometry_ = controls_.comparison->geometry();
    for (const QWidget* widget : controls_.column) {
        columnGeometry_.push_back(widget->geometry());
    }
    fullAreaSize_ = controls_.area->size();
    frameViewWidth_ = controls_.frameView->width();
    widestWidening_ =
        geometry::kFrameWidth + 2 * controls_.frameView->frameWidth() - frameViewWidth_;
}

void CompactLayout::Record(QWidget* widget) {
    const auto* label = qobject_cast<const QLabel*>(widget);
    placed_.push_back({widget, widget->geometry(), widget->font(),
                       widget->testAttribute(Qt::WA_SetFont), label && label->wordWrap()});
    if (IsLeaf(widget)) return;
    for (QWidget* child : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        Record(child);
    }
}

bool CompactLayout::NeedsCompact(QSize room) {
    return room.width() < kFullWidth || room.height() < kFixedHeight;
}

qreal CompactLayout::ScaleFor(QSize room) {
    return std::clamp(std::min(static_cast<qreal>(room.width()) / kFixedWidth,
                               static_cast<qreal>(room.height()) / kFixedHeight),
                      kSmallestScale, 1.0);
}

int CompactLayout::WideningFor(QSize room, bool compact, qreal scale) const {
    if (!compact) return std::clamp(room.width() - kFullWidth, 0, widestWidening_);
    // The scaled frame view's every column, less its scaled width.
    const int widest = Scaled(geometry::kFrameWidth, scale) +
                       2 * controls_.frameView->frameWidth() - Scaled(frameViewWidth_, scale);
    return std::clamp(room.width() - Scaled(kFixedWidth, scale), 0, std::max(widest, 0));
}

void CompactLayout::Apply(bool compact, qreal scale, int widening) {
    compact_ = compact;
    scale_ = compact ? scale : 1.0;
    widening_ = widening;
    if (compact_) {
        QFont font = controls_.area->parentWidget()->font();
        font.setPixelSize(kCompactFontPixels);
        controls_.area->setFont(font);
    } else {
        controls_.area->setFont(QFont());
    }
    for (const Placed& placed : placed_) {
        if (placed.ownFont && placed.font.pixelSize() > 0) {
            QFont font = placed.font;
            if (compact_) {
                font.setPixelSize(
                    std::max(Scaled(placed.font.pixelSize(), scale_), kCompactFontPixels));
            }
            placed.widget->setFont(font);
        }
        if (auto* label = qobject_cast<QLabel*>(placed.widget)) {
            label->setWordWrap(placed.wordWrap);
        }
        placed.widget->setGeometry(Scaled(placed.geometry, scale_));
    }
    // With every box in place: captions that no longer fit.
    if (compact_) {
        for (const Placed& placed : placed_) {
            if (CarriesCaption(placed.widget)) Fit(*placed.widget);
        }
    }
    for (std::size_t index = 0; index < controls_.column.size(); ++index) {
        QWidget* const widget = controls_.column[index];
        widget->setVisible(!compact_);
        widget->move(columnGeometry_[index].topLeft() + QPoint(widening_, 0));
    }
    QRect comparison = Scaled(comparisonGeometry_, scale_);
    comparison.setWidth(comparison.width() + widening_);
    controls_.comparison->setGeometry(comparison);
    for (QWidget* widened : {static_cast<QWidget*>(controls_.frameView), controls_.infoPanel}) {
        widened->resize(widened->width() + widening_, widened->height());
    }
    SizeArea();
}

// A caption too long for its box widens it to the right; where that would
// cover a neighbour, a label breaks into lines instead, around the box's
// middle.
void CompactLayout::Fit(QWidget& widget) {
    const QRect box = widget.geometry();
    const int needed = widget.sizeHint().width();
    if (needed <= box.width()) return;
    const QRect widened(box.topLeft(), QSize(needed, box.height()));
    auto* label = qobject_cast<QLabel*>(&widget);
    if (!label || !CoversNeighbour(&widget, widened)) {
        widget.setGeometry(widened);
        return;
    }
    label->setWordWrap(true);
    const int height = std::max(box.height(), label->heightForWidth(box.width()));
    widget.setGeometry(box.left(), box.center().y() - height / 2, box.width(), height);
}

void CompactLayout::SizeArea() {
    if (!compact_) {
        controls_.area->setFixedSize(fullAreaSize_ + QSize(widening_, bottomRoom_));
        return;
    }
    const QRect fixed =
        Scaled(QRect(0, 0, kFixedWidth, kFixedHeight), scale_).adjusted(0, 0, widening_, 0);
    const QRect shown = controls_.comparison->isVisibleTo(controls_.area)
                            ? fixed.united(controls_.comparison->geometry())
                            : fixed;
    controls_.area->setFixedSize(shown.right() + 1, shown.bottom() + 1 + bottomRoom_);
}

void CompactLayout::SetBottomRoom(int pixels) {
    if (pixels == bottomRoom_) return;
    bottomRoom_ = pixels;
    SizeArea();
}

}  // namespace relcam
