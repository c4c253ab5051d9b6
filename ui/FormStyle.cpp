#include "ui/FormStyle.h"

#include <QApplication>
#include <QStyleFactory>

namespace relcam {

// Based on a fresh instance of the application's style, which the proxy
// owns, so that the radio buttons look like every other control.
FormStyle::FormStyle(QObject* parent)
    : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {
    // Owned by the window; the widgets using it hold it weakly and fall
    // back to the application style should it go first.
    setParent(parent);
}

int FormStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                           const QWidget* widget) const {
    if (metric == PM_RadioButtonLabelSpacing) {
        return kRadioCaptionGap;
    }
    return QProxyStyle::pixelMetric(metric, option, widget);
}

}  // namespace relcam
