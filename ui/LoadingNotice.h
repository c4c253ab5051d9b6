#pragma once

#include <QCoreApplication>
#include <QString>

class QFrame;
class QLabel;
class QPushButton;
class QWidget;

namespace relcam {

// The notice over the rest view while an own picture loads: "„name“ wird
// geladen …" and a button that cancels the load. Hidden otherwise.
class LoadingNotice {
    Q_DECLARE_TR_FUNCTIONS(LoadingNotice)

  public:
    // The notice is a child of `restView`, hidden.
    explicit LoadingNotice(QWidget& restView);

    // Shows the notice for `path`, or hides it when `path` is empty.
    void ShowFor(const QString& path);
    // Words the notice in the language installed now.
    void Retranslate();

    QFrame* Frame() const { return frame_; }
    QPushButton* CancelButton() const { return cancel_; }

  private:
    QFrame* frame_;
    QLabel* label_;
    QPushButton* cancel_;
    QString path_;
};

}  // namespace relcam
