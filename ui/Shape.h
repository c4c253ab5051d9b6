#pragma once

#include <QColor>
#include <QWidget>

namespace relcam {

// A circle drawn inside the control. The pen is centred on the circle, so
// the circle's box is the control shrunk by half the pen width on each
// side and the outline just fills the control.
class Shape : public QWidget {
    Q_OBJECT

  public:
    struct Style {
        int penWidth;
        QColor pen;
        QColor brush;
    };

    Shape(QWidget* parent, const Style& style);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    Style style_;
};

}  // namespace relcam
