/*
 * Keeps controls and lesson settings in step through a table of rows, each pairing a setting with
 * a function that shows a value. The model's setting events run the matching rows, and a bound
 * control's own signal goes the other way, into the model's Set. Rows change their controls with
 * signals blocked, so a value coming from the model is not sent back to it. Menu entries have no
 * rows: they read the model once, when they are added.
 */
#include "ui/SettingBinding.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QActionGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QSignalBlocker>

namespace relcam {

namespace {

// Radio buttons exclude each other; with all of them unchecked for -1 the
// exclusion is lifted for the moment of unchecking.
void ShowChecked(QAbstractButton* button, bool checked) {
    // Returning early leaves the exclusion untouched where nothing changes.
    if (button->isChecked() == checked) return;
    const QSignalBlocker block(button);
    const bool exclusive = button->autoExclusive();
    button->setAutoExclusive(false);
    button->setChecked(checked);
    button->setAutoExclusive(exclusive);
}

}  // namespace

SettingBinding::SettingBinding(LessonModel& model, QObject* parent)
    : QObject(parent), model_(model) {
    model_.Listen([this](const LessonModel::Event& event) {
        if (event.change == LessonModel::Change::kSetting) Shown(event.setting);
    });
}

void SettingBinding::Add(Setting setting, std::function<void(int)> show) {
    // Shown at once, so a control starts with the model's value instead of waiting for the first
    // change.
    show(model_.Get(setting));
    rows_.push_back({setting, std::move(show)});
}

void SettingBinding::Shown(Setting setting) {
    const int value = model_.Get(setting);
    // Several controls may follow one setting, so the search goes on after a match.
    for (const Row& row : rows_) {
        if (row.setting == setting) row.show(value);
    }
}

// The range first: the distance's grows while a solid is the object.
void SettingBinding::Follow(Setting setting, QAbstractSlider* slider) {
    Add(setting, [this, setting, slider](int value) {
        // Both calls below can emit valueChanged: a narrower range alone can move the slider's
        // value, which a bound slider would then write to the model.
        const QSignalBlocker block(slider);
        const SettingRange& range = model_.Range(setting);
        slider->setRange(range.minimum, range.maximum);
        slider->setValue(value);
    });
}

void SettingBinding::Bind(Setting setting, QAbstractSlider* slider) {
    Follow(setting, slider);
    connect(slider, &QAbstractSlider::valueChanged, this,
            [this, setting](int value) { model_.Set(setting, value); });
}

void SettingBinding::Follow(Setting setting, QCheckBox* check) {
    Add(setting, [check](int value) { ShowChecked(check, value != 0); });
}

void SettingBinding::Bind(Setting setting, QCheckBox* check) {
    Follow(setting, check);
    connect(check, &QCheckBox::toggled, this,
            [this, setting](bool checked) { model_.Set(setting, checked ? 1 : 0); });
}

void SettingBinding::Follow(Setting setting, QComboBox* choice) {
    Add(setting, [choice](int value) {
        const QSignalBlocker block(choice);
        choice->setCurrentIndex(value);
    });
}

void SettingBinding::Bind(Setting setting, QComboBox* choice) {
    Follow(setting, choice);
    connect(choice, &QComboBox::currentIndexChanged, this, [this, setting](int index) {
        // A combo box reports index -1 when nothing is selected, and that is not passed on as a
        // value.
        if (index >= 0) model_.Set(setting, index);
    });
}

void SettingBinding::Follow(Setting setting, std::vector<QAbstractButton*> buttons) {
    Add(setting, [buttons](int value) {
        // The checked one last: unchecking another first would leave two.
        for (std::size_t index = 0; index < buttons.size(); ++index) {
            if (static_cast<int>(index) != value) ShowChecked(buttons[index], false);
        }
        if (value >= 0 && value < static_cast<int>(buttons.size())) {
            ShowChecked(buttons[static_cast<std::size_t>(value)], true);
        }
    });
}

void SettingBinding::Bind(Setting setting, std::vector<QAbstractButton*> buttons) {
    Follow(setting, buttons);
    for (std::size_t index = 0; index < buttons.size(); ++index) {
        connect(buttons[index], &QAbstractButton::toggled, this,
                [this, setting, value = static_cast<int>(index)](bool checked) {
                    // Switching radio buttons toggles two of them. Ignoring the unchecked one
                    // gives the model one Set per choice: going from 0 to 2 sets 2.
                    if (checked) model_.Set(setting, value);
                });
    }
}

void SettingBinding::AddChoices(QMenu& menu, Setting setting, const QStringList& captions) const {
    auto* const group = new QActionGroup(&menu);
    for (int index = 0; index < captions.size(); ++index) {
        QAction* const action = menu.addAction(
            captions[index], &menu, [this, setting, index] { model_.Set(setting, index); });
        action->setCheckable(true);
        action->setChecked(model_.Get(setting) == index);
        // The group is exclusive by default, so checking one entry unchecks the previous one.
        group->addAction(action);
    }
}

void SettingBinding::AddCheck(QMenu& menu, Setting setting, const QString& caption) const {
    QAction* const action = menu.addAction(caption);
    action->setCheckable(true);
    // Checked before the connection is made, so showing the present value does not set it again.
    action->setChecked(model_.Get(setting) != 0);
    connect(action, &QAction::toggled, &menu,
            [this, setting](bool checked) { model_.Set(setting, checked ? 1 : 0); });
}

}  // namespace relcam
