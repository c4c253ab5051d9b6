#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "lesson/LessonModel.h"
#include "lesson/Setting.h"

class QAbstractButton;
class QAbstractSlider;
class QCheckBox;
class QComboBox;
class QMenu;

namespace relcam {

// The one table that ties the window's controls to the lesson's settings,
// for the window's own controls, the presentation bar and the compact
// menus alike. Each row follows its setting (the control shows the model's
// value whenever it changes, without running the control's handlers), and
// a bound row also tells the model of the control's changes. The window's
// controls whose handlers tell the model themselves only follow.
class SettingBinding : public QObject {
    Q_OBJECT

  public:
    SettingBinding(LessonModel& model, QObject* parent);

    // A slider or scroll bar: its value is the setting's.
    void Follow(Setting setting, QAbstractSlider* slider);
    void Bind(Setting setting, QAbstractSlider* slider);
    // A check box: checked is 1.
    void Follow(Setting setting, QCheckBox* check);
    void Bind(Setting setting, QCheckBox* check);
    // A choice: its index is the setting's value.
    void Follow(Setting setting, QComboBox* choice);
    void Bind(Setting setting, QComboBox* choice);
    // Radio buttons, one a value in order: the button of the setting's
    // value is checked, none where the value names none (-1).
    void Follow(Setting setting, std::vector<QAbstractButton*> buttons);
    void Bind(Setting setting, std::vector<QAbstractButton*> buttons);

    // Entries of `menu` that set the setting to their index and show the
    // value as it is when the menu is filled (menus are filled as they
    // open); a check box's single entry sets 0 or 1.
    void AddChoices(QMenu& menu, Setting setting, const QStringList& captions) const;
    void AddCheck(QMenu& menu, Setting setting, const QString& caption) const;

  private:
    struct Row {
        Setting setting;
        std::function<void(int)> show;
    };
    void Add(Setting setting, std::function<void(int)> show);
    void Shown(Setting setting);

    LessonModel& model_;
    std::vector<Row> rows_;
};

}  // namespace relcam
