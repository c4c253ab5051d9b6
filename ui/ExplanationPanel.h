#pragma once

#include <QFrame>
#include <QStringList>

class QLabel;
class QPushButton;

namespace relcam {

// What the readouts count and what the marks on the frame mean, in
// sentences a student reads: over the rest view while its button
// ("Erklärungen", a toggle reachable by Tab and in the compact "Hilfe"
// menu) is down, so that no explanation needs the pointer to rest on
// anything and none covers the frame.
class ExplanationPanel final : public QFrame {
    Q_OBJECT

  public:
    // The panel covers `area`; `toggle` shows and hides it.
    ExplanationPanel(QWidget& area, QPushButton& toggle);

    // Each line a caption and its explanation.
    void SetLines(const QList<QPair<QString, QString>>& lines);
    QString Text() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QLabel* text_;
};

}  // namespace relcam
