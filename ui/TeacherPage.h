#pragma once

#include <QDialog>

class QTextBrowser;

namespace relcam {

// The teachers' page (lesson/TeacherGuide.h and the keys of
// keys::kKeyBindings) in a window of its own beside the program, which
// stays usable; it follows the language.
class TeacherPage final : public QDialog {
    Q_OBJECT

  public:
    explicit TeacherPage(QWidget& parent);

    QTextBrowser* Text() const { return text_; }

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void Retranslate();

    QTextBrowser* text_;
};

}  // namespace relcam
