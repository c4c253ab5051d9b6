/*
 * Fills one reused message box from a stored wording function, through the same steps at first
 * showing and at every later retranslation.
 */
#include "ui/WarningMessage.h"

#include <QMessageBox>
#include <QWidget>
#include <utility>

namespace relcam {

void WarningMessage::Show(Wording wording) {
    if (box_ == nullptr) {
        box_ = new QMessageBox(QMessageBox::Warning, window_.windowTitle(), QString(),
                               QMessageBox::Ok, &window_);
        box_->setWindowModality(Qt::NonModal);
    }
    wording_ = std::move(wording);
    Retranslate();
    box_->show();
}

void WarningMessage::Retranslate() {
    // RetranslateUi calls this even before any warning; calling an empty std::function would
    // throw.
    if (box_ == nullptr || !wording_) {
        return;
    }
    box_->setWindowTitle(window_.windowTitle());
    box_->setText(wording_());
}

}  // namespace relcam
