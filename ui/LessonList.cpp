/*
 * Builds a column of heading, hint, one button per guided lesson and a teachers' button, and
 * passes clicks to the callbacks in Actions. The constructor creates the widgets without any
 * wording and ends with Retranslate, which sets the texts; changeEvent runs it again after a
 * language change. A text set anywhere else would stay in the old language.
 */
#include "ui/LessonList.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/ControlFactory.h"
#include "ui/FormLayout.h"

namespace relcam {

LessonList::LessonList(QWidget& parent, const QRect& geometry, Actions actions) : QFrame(&parent) {
    setObjectName(QStringLiteral("LessonList"));
    setGeometry(geometry);
    ControlFactory::SetColour(*this, QPalette::WindowText, layout::kWhite);
    heading_ = new QLabel(this);
    heading_->setFont(
        ControlFactory::FormFont(layout::kLargeFontPixels, ControlFactory::Weight::kBold));
    hint_ = new QLabel(this);
    hint_->setWordWrap(true);
    hint_->setFont(ControlFactory::FormFont(layout::kLargeFontPixels));
    auto* const column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(heading_);
    column->addWidget(hint_);
    // Appends each button to the column at once, so the order of the calls is the order on screen.
    const auto button = [this, column](QStringView name) {
        auto* const made = ControlFactory::Named(new QPushButton(this), name);
        made->setFont(ControlFactory::FormFont(layout::kLargeFontPixels));
        made->setAutoDefault(false);
        made->setStyleSheet(QStringLiteral("text-align: left; padding: 4px 8px;"));
        column->addWidget(made);
        return made;
    };
    for (int lesson = 0; lesson < kGuidedLessonCount; ++lesson) {
        // Object names count from 1 and callbacks from 0: the button named "Lesson1" calls
        // begin(0).
        QPushButton* const made = button(QStringLiteral("Lesson%1").arg(lesson + 1));
        lessons_[static_cast<std::size_t>(lesson)] = made;
        // The handler holds copies of the callback and the index, since both the parameter and the
        // loop variable are gone by the time of a click.
        connect(made, &QPushButton::clicked, this,
                [begin = actions.begin, lesson] { begin(lesson); });
    }
    column->addSpacing(layout::kLargeFontPixels);
    teachers_ = button(u"TeachersButton");
    connect(teachers_, &QPushButton::clicked, this, actions.teachers);
    column->addStretch();
    // Comes last because it writes to every label and button made above.
    Retranslate();
}

void LessonList::Retranslate() {
    heading_->setText(tr("Geführte Lektionen"));
    hint_->setText(
        tr("Jede Lektion stellt das Programm ein, fragt vor dem Lauf nach einer Vorhersage und "
           "erklärt danach, was zu sehen war. Die Einstellungen bleiben, wenn man sie beendet."));
    for (int lesson = 0; lesson < kGuidedLessonCount; ++lesson) {
        // The titles belong to the lesson table's translation context; tr() would look them up
        // under this class and not find them.
        lessons_[static_cast<std::size_t>(lesson)]->setText(QCoreApplication::translate(
            kGuidedLessonContext, kGuidedLessons[static_cast<std::size_t>(lesson)].title));
    }
    teachers_->setText(tr("Für Lehrkräfte …"));
    teachers_->setToolTip(
        tr("Lernziele, ein Ablauf für 45 Minuten, Fehlvorstellungen, empfohlene Einstellungen, "
           "die Tasten und wie die Seite auf die Geräte der Klasse kommt"));
}

void LessonList::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) Retranslate();
    QFrame::changeEvent(event);
}

}  // namespace relcam
