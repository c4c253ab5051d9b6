#pragma once

#include <QGroupBox>

namespace relcam {

// A group box drawn the classic way: an etched frame whose top line runs
// through the middle of the caption, and the caption in the box's own font
// and text colour (not emboldened by the style), blanks included, on the
// box's background.
class GroupBox : public QGroupBox {
    Q_OBJECT

  public:
    GroupBox(const QString& title, QWidget* parent, int captionLeft);

  protected:
    void paintEvent(QPaintEvent* event) override;
    // Space toggles only a checkable group box; ours pass keys on, so that
    // Space reaches the window's keys from a scroll bar inside.
    bool event(QEvent* event) override;

  private:
    int captionLeft_;
};

}  // namespace relcam
