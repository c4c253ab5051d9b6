#pragma once

#include <QString>
#include <functional>

class QMessageBox;
class QWidget;

namespace relcam {

// The window's one warning: a refused picture, a file that could not be
// written. Not modal, so that a run goes on behind it and the window stays
// usable; a new warning replaces the text of the one shown. The warning
// keeps how to word it, so that a language switch re-words it while it is
// open.
class WarningMessage {
  public:
    // Words the warning in the language installed at the moment of the
    // call (tr() inside).
    using Wording = std::function<QString()>;

    // The box is a child of `window`, made at the first warning.
    explicit WarningMessage(QWidget& window) : window_(window) {}

    void Show(Wording wording);
    // Words the box again, in the language installed now.
    void Retranslate();
    // Null until the first warning.
    QMessageBox* Box() const { return box_; }

  private:
    QWidget& window_;
    QMessageBox* box_ = nullptr;
    Wording wording_;
};

}  // namespace relcam
