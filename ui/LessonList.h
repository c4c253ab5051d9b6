#pragma once

#include <QFrame>
#include <array>
#include <functional>

#include "lesson/GuidedLesson.h"

class QLabel;
class QPushButton;

namespace relcam {

// The guided lessons on the info page, one button each, and the button to
// the teachers' page.
class LessonList final : public QFrame {
    Q_OBJECT

  public:
    struct Actions {
        std::function<void(int lesson)> begin;
        std::function<void()> teachers;
    };
    LessonList(QWidget& parent, const QRect& geometry, Actions actions);

    QPushButton* LessonButton(int lesson) const {
        return lessons_[static_cast<std::size_t>(lesson)];
    }
    QPushButton* TeachersButton() const { return teachers_; }

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void Retranslate();

    QLabel* heading_;
    QLabel* hint_;
    std::array<QPushButton*, kGuidedLessonCount> lessons_{};
    QPushButton* teachers_;
};

}  // namespace relcam
