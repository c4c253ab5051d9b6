/*
 * Builds a framed label and button once, then shows, hides and rewords them: ShowFor stores the
 * path, and Retranslate rebuilds the text from it.
 */
#include "ui/LoadingNotice.h"

#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "ui/ControlFactory.h"
#include "ui/FormLayout.h"

namespace relcam {

// frame_ is declared before label_ and cancel_, so it is already set when it is passed in to build
// them.
LoadingNotice::LoadingNotice(QWidget& restView)
    : frame_(ControlFactory::Panel(&restView, u"LoadingNotice", layout::kLoadingNotice,
                                   layout::kPanelGrey)),
      label_(ControlFactory::Label(frame_, u"LoadingLabel", QString(), layout::kLoadingLabel)),
      cancel_(ControlFactory::Button(frame_, u"LoadingCancel", QString(), layout::kLoadingCancel,
                                     layout::kSmallFontPixels)) {
    label_->setAlignment(Qt::AlignCenter);
    label_->setWordWrap(true);
    frame_->hide();
    Retranslate();
}

void LoadingNotice::ShowFor(const QString& path) {
    path_ = path;
    // Worded before it is shown, so the notice does not appear with the previous file's name.
    Retranslate();
    frame_->setVisible(!path.isEmpty());
    if (frame_->isVisible()) {
        frame_->raise();
    }
}

void LoadingNotice::Retranslate() {
    label_->setText(tr("„%1“ wird geladen …").arg(QFileInfo(path_).fileName()));
    cancel_->setText(tr("Abbrechen"));
    cancel_->setToolTip(tr("Bricht das Laden ab; das bisherige Bild bleibt (Esc)"));
}

}  // namespace relcam
