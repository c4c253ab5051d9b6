#pragma once

#include <QWidget>

namespace relcam {

// The focus ring of a scroll area, drawn over what it shows: the area's own
// frame is one pixel wide and its contents cover anything drawn inside, so
// the ring (FormStyle's colour and width) lies on a transparent layer above
// them, shown while the area has the keyboard focus.
class FocusRing : public QWidget {
    Q_OBJECT

  public:
    // A child of `area`, covering it.
    explicit FocusRing(QWidget& area);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    QWidget& area_;
};

}  // namespace relcam
