/*
 * Shows the guide's current step as a small panel and keeps it in the corner of the room. Control
 * runs in a circle: the buttons only call the guide, and ShowStep, registered as its listener,
 * rewrites texts and buttons from the guide's state. Place then computes size and position, and
 * the event filter repeats that when a watched widget changes. Placed tells others that the
 * covered area may be different.
 */
#include "ui/LessonPrompt.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "lesson/LessonGuide.h"
#include "ui/ControlFactory.h"
#include "ui/FormLayout.h"

namespace relcam {

namespace {

// The prompt's width in type heights: about 40 characters a line.
constexpr int kWidthInTypeHeights = 30;

// For strings from the lesson table, which are translated under the table's context; the prompt's
// own wording goes through tr().
QString LessonText(const char* text) {
    return QCoreApplication::translate(kGuidedLessonContext, text);
}

}  // namespace

LessonPrompt::LessonPrompt(LessonGuide& guide, QWidget& parent, int pixelSize, Room room,
                           std::initializer_list<QWidget*> watched)
    : QFrame(&parent), guide_(guide), room_(std::move(room)), watched_(watched) {
    setObjectName(QStringLiteral("LessonPrompt"));
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setAutoFillBackground(true);
    ControlFactory::SetColour(*this, QPalette::Window, layout::kPanelGrey);
    ControlFactory::SetColour(*this, QPalette::WindowText, layout::kWhite);
    setFont(ControlFactory::FormFont(pixelSize));
    // The width grows with the type: at kPresentationPixels, 22, it is 30 * 22 = 660 pixels. Place
    // relies on it being fixed to work out the height of the wrapped text.
    setFixedWidth(kWidthInTypeHeights * pixelSize);

    title_ = new QLabel(this);
    title_->setFont(ControlFactory::FormFont(pixelSize, ControlFactory::Weight::kBold));
    step_ = new QLabel(this);
    step_->setFont(title_->font());
    ControlFactory::SetColour(*step_, QPalette::WindowText, layout::kNoteColour);
    text_ = new QLabel(this);
    text_->setWordWrap(true);
    for (QLabel* label : {title_, step_, text_}) {
        label->setTextInteractionFlags(Qt::NoTextInteraction);
    }
    const auto button = [this](QStringView name) {
        auto* const made = ControlFactory::Named(new QPushButton(this), name);
        made->setFont(font());
        made->setAutoDefault(false);
        return made;
    };
    run_ = button(u"LessonRun");
    next_ = button(u"LessonNext");
    leave_ = button(u"LessonLeave");

    auto* const buttons = new QHBoxLayout;
    buttons->addWidget(run_);
    buttons->addWidget(next_);
    buttons->addStretch();
    buttons->addWidget(leave_);
    auto* const column = new QVBoxLayout(this);
    column->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    column->addWidget(title_);
    column->addWidget(step_);
    column->addWidget(text_);
    column->addLayout(buttons);

    connect(run_, &QPushButton::clicked, this, [this] { guide_.StartRun(); });
    connect(next_, &QPushButton::clicked, this, [this] {
        // No upper bound is checked here; ShowStep offers this button only when another lesson
        // follows.
        if (const auto lesson = guide_.Lesson()) guide_.Begin(*lesson + 1);
    });
    connect(leave_, &QPushButton::clicked, this, [this] { guide_.Leave(); });
    guide_.Listen([this] { ShowStep(); });
    // The parent is watched without being listed, as its size affects the room too.
    watched_.push_back(&parent);
    for (QWidget* widget : watched_) widget->installEventFilter(this);
    // Sets the first state by hand: hidden if the guide has no lesson to show, otherwise worded
    // and placed.
    ShowStep();
}

QString LessonPrompt::StepText() const {
    return step_->text() + QLatin1Char(' ') + text_->text();
}

// Rebuilds everything from the guide and keeps no state of its own, so it can run at any time and
// as often as needed, for a new step as well as for a new language.
void LessonPrompt::ShowStep() {
    const GuidedLesson* const lesson = guide_.Shown();
    if (lesson == nullptr) {
        hide();
        // Hiding frees the corner, so listeners are told of it just as they are of a move.
        emit Placed();
        return;
    }
    title_->setText(LessonText(lesson->title));
    switch (guide_.Step()) {
        case LessonStep::kPrediction:
            step_->setText(tr("Vorhersage: Erst entscheiden, dann den Lauf starten."));
            text_->setText(LessonText(lesson->prediction));
            break;
        case LessonStep::kRunning:
            step_->setText(tr("Worauf achten:"));
            text_->setText(LessonText(lesson->lookFor));
            break;
        case LessonStep::kExplanation:
        // With kNone the explanation is shown, but `explained` below is false: the run button
        // reads "Lauf starten" and the next button stays hidden.
        case LessonStep::kNone:
            step_->setText(tr("Erklärung:"));
            text_->setText(LessonText(lesson->explanation));
            break;
    }
    const bool explained = guide_.Step() == LessonStep::kExplanation;
    run_->setText(explained ? tr("Noch einmal") : tr("Lauf starten"));
    run_->setToolTip(tr("Startet den Lauf der Lektion (Leertaste)"));
    run_->setVisible(guide_.Step() != LessonStep::kRunning);
    next_->setText(tr("Nächste Lektion ▸"));
    // `explained` is tested first so that the optional lesson is read only in the explanation
    // step. For the last lesson, index kGuidedLessonCount - 1, the sum equals the count and the
    // button is hidden.
    next_->setVisible(explained && *guide_.Lesson() + 1 < kGuidedLessonCount);
    leave_->setText(tr("Lektion beenden"));
    leave_->setToolTip(tr("Zurück zum freien Programm; die Einstellungen bleiben"));
    // Placed before it is shown, so that it does not appear at its old position first. The signal
    // from Place can therefore come while the prompt is still hidden, which is why it is sent
    // again after show().
    Place();
    show();
    raise();
    emit Placed();
}

void LessonPrompt::Place() {
    // The wrapped text's height at the prompt's fixed width.
    layout()->activate();
    // The size must be set before the move, which uses the new height.
    resize(width(), layout()->totalHeightForWidth(width()));
    const QRect room = room_();
    // QRect::right() and bottom() name the last pixel inside, hence the + 1. In a room of 800 ×
    // 600 at (0, 0), a prompt of 660 × 150 goes to x = 799 + 1 - 660 - 8 = 132 and y = 442. In a
    // room only 100 high, y would be -58 and is raised to 8, so the top stays visible.
    move(room.right() + 1 - width() - kMargin,
         std::max(kMargin, room.bottom() + 1 - height() - kMargin));
    emit Placed();
}

bool LessonPrompt::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // A hidden prompt is left alone, because ShowStep places it anew before showing it.
    if (isVisible() && (type == QEvent::Resize || type == QEvent::Move || type == QEvent::Show ||
                        type == QEvent::Hide)) {
        Place();
    }
    // The event is only observed; the base class decides whether it goes on to the watched widget.
    return QFrame::eventFilter(watched, event);
}

void LessonPrompt::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) ShowStep();
    QFrame::changeEvent(event);
}

}  // namespace relcam
