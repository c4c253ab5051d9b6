/*
 * Draws a focus frame over a widget from a transparent child that covers it. An event filter on
 * that widget updates the child's size and visibility, and painting is left to FormStyle.
 */
#include "ui/FocusRing.h"

#include <QEvent>
#include <QPainter>
#include <QStyleOption>

#include "ui/FormStyle.h"

namespace relcam {

FocusRing::FocusRing(QWidget& area) : QWidget(&area), area_(area) {
    setObjectName(QStringLiteral("FocusRing"));
    // The ring covers the whole area and would otherwise take its clicks.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
    area_.installEventFilter(this);
}

bool FocusRing::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::FocusIn:
        case QEvent::FocusOut:
        case QEvent::Resize:
            setGeometry(area_.rect());
            // Qt sets this attribute on the window when focus is moved by keyboard; focus alone
            // shows no ring.
            setVisible(area_.hasFocus() &&
                       area_.window()->testAttribute(Qt::WA_KeyboardFocusChange));
            // Siblings created later would otherwise lie above the ring.
            raise();
            break;
        default:
            break;
    }
    return QWidget::eventFilter(watched, event);
}

void FocusRing::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    FormStyle::DrawFocusFrame(option, painter);
}

}  // namespace relcam
