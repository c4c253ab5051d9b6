/*
 * Gives a chart widget a white background, round step sizes and a signal on closing.
 */
#include "ui/ChartWindow.h"

#include <QCloseEvent>
#include <cmath>

namespace relcam {

ChartWindow::ChartWindow(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
}

// Rounds up; `rough` must be positive for the logarithm. 30 gives power 10 and returns 50, 70
// returns 100.
double ChartWindow::NiceStep(double rough) {
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (const double factor : {1.0, 2.0, 5.0}) {
        if (factor * power >= rough) return factor * power;
    }
    return 10.0 * power;
}

void ChartWindow::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    // Sent only after the base class has handled the event.
    emit Closed();
}

}  // namespace relcam
