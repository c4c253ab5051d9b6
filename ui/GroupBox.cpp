/*
 * Paints frame and caption itself instead of leaving them to the style, and keeps key events from
 * QGroupBox unless the box is checkable.
 */
#include "ui/GroupBox.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>

#include "ui/FormLayout.h"

namespace relcam {

GroupBox::GroupBox(const QString& title, QWidget* parent, int captionLeft)
    : QGroupBox(title, parent), captionLeft_(captionLeft) {}

void GroupBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const int frameTop = metrics.height() / 2;
    // Highlight, then the shadow one pixel upper left over it. A stroked
    // rectangle covers its size plus the 1-pixel pen.
    const QRect shadow(0, frameTop, width() - 2, height() - frameTop - 2);
    // In a box 100 wide the shadow covers columns 0 to 98 and the highlight 1 to 99, so both fit.
    painter.setPen(QColor(layout::kEtchHighlight));
    painter.drawRect(shadow.translated(1, 1));
    painter.setPen(QColor(layout::kEtchShadow));
    painter.drawRect(shadow);

    const QRect caption(captionLeft_, 0, metrics.horizontalAdvance(title()), metrics.height());
    // Filled after the frame is drawn, to interrupt its top line behind the caption.
    painter.fillRect(caption, palette().color(backgroundRole()));
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(caption, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, title());
}

bool GroupBox::event(QEvent* event) {
    if (!isCheckable() &&
        (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
        // Skips QGroupBox's own key handling; QWidget's leaves an unused key ignored, so it
        // travels on to the parent.
        return QWidget::event(event);
    }
    return QGroupBox::event(event);
}

}  // namespace relcam
