#pragma once

#include <QString>

class QMessageBox;
class QWidget;

namespace relcam {

// The window's one warning: a refused picture, a file that could not be
// written. Not modal, so that a run goes on behind it and the window stays
// usable; a new warning replaces the text of the one shown.
class WarningMessage {
  public:
    // The box is a child of `window`, made at the first warning.
    explicit WarningMessage(QWidget& window) : window_(window) {}

    void Show(const QString& text);
    // Null until the first warning.
    QMessageBox* Box() const { return box_; }

  private:
    QWidget& window_;
    QMessageBox* box_ = nullptr;
};

}  // namespace relcam
