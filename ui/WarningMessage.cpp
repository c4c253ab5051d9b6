#include "ui/WarningMessage.h"

#include <QMessageBox>
#include <QWidget>

namespace relcam {

void WarningMessage::Show(const QString& text) {
    if (box_ == nullptr) {
        box_ = new QMessageBox(QMessageBox::Warning, window_.windowTitle(), QString(),
                               QMessageBox::Ok, &window_);
        box_->setWindowModality(Qt::NonModal);
    }
    box_->setText(text);
    box_->show();
}

}  // namespace relcam
