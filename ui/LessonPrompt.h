#pragma once

#include <QFrame>
#include <QRect>
#include <functional>
#include <initializer_list>
#include <vector>

class QLabel;
class QPushButton;

namespace relcam {

class LessonGuide;

// The guided lesson's prompt: its title, the step (the question before the
// run, what to look for during it, the explanation after it) and the
// buttons that start the run, go on to the next lesson and leave the
// lesson for the free program. It lies in the bottom right corner of the
// room its parent gives it (reaching up beyond the room where the room is
// too low), placed anew whenever the parent or a watched widget moves or
// changes size, and shows only while a lesson is on; the window and
// presentation mode each have one, in their type size.
class LessonPrompt final : public QFrame {
    Q_OBJECT

  public:
    // Presentation mode's type height in pixels, for the back of a room.
    static constexpr int kPresentationPixels = 22;
    // Its distance from the room's edges and from what it must not cover.
    static constexpr int kMargin = 8;

    // The free part of the parent, in its coordinates.
    using Room = std::function<QRect()>;

    // Registers with `guide` (at set-up); `guide` and the watched widgets
    // outlive the prompt.
    LessonPrompt(LessonGuide& guide, QWidget& parent, int pixelSize, Room room,
                 std::initializer_list<QWidget*> watched);

    QPushButton* RunButton() const { return run_; }
    QPushButton* NextButton() const { return next_; }
    QPushButton* LeaveButton() const { return leave_; }
    // The texts shown: the step's caption and its sentence.
    QString StepText() const;

  signals:
    // Shown, hidden, moved or grown.
    void Placed();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void ShowStep();
    void Place();

    LessonGuide& guide_;
    Room room_;
    std::vector<QWidget*> watched_;
    QLabel* title_;
    QLabel* step_;
    QLabel* text_;
    QPushButton* run_;
    QPushButton* next_;
    QPushButton* leave_;
};

}  // namespace relcam
