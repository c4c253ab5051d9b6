#pragma once

#include <QWidget>

class QPainter;

namespace relcam {

// A drawing surface without content of its own: whenever it needs painting
// it hands its painter to whoever listens to Paint.
class PaintBox : public QWidget {
    Q_OBJECT

  public:
    explicit PaintBox(QWidget* parent);

  signals:
    // The painter is clipped to the region that needs repainting.
    void Paint(QPainter& painter);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace relcam
