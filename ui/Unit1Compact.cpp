// TForm1 on a screen smaller than its layout: the menus that offer the
// controls of the column beside the fixed layout, the bar that shows the
// readouts, and the choice between the full and the compact arrangement
// (CompactLayout).

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <initializer_list>

#include "ui/ControlFactory.h"
#include "ui/FormLayout.h"
#include "ui/GroupBox.h"
#include "ui/LessonList.h"
#include "ui/Unit1.h"

namespace relcam {

namespace {

// Readouts in the bar: four caption-value pairs a row.
constexpr int kReadoutBarPairs = 4;
constexpr int kReadoutBarMargin = 4;
constexpr int kReadoutBarSpacing = 12;

// A command's entry: it acts through `button` (its click) and shows its
// caption and availability as they are when the menu opens. The settings'
// entries come from the binding table (SettingBinding).
QAction* AddButton(QMenu& menu, QAbstractButton* button) {
    QAction* const action = menu.addAction(button->text(), button, &QAbstractButton::click);
    action->setEnabled(button->isEnabled());
    return action;
}

// A check box's entry, checked as the box is.
QAction* AddCheckButton(QMenu& menu, QAbstractButton* button) {
    QAction* const action = AddButton(menu, button);
    action->setCheckable(true);
    action->setChecked(button->isChecked());
    return action;
}

// A submenu: a window of its own, in its menu's font.
QMenu* AddSubmenu(QMenu& menu, const QString& title) {
    QMenu* const submenu = menu.addMenu(title);
    submenu->setFont(menu.font());
    return submenu;
}

QString WithoutFrame(const QString& groupTitle) {
    return groupTitle.trimmed();
}

}  // namespace

void TForm1::CreateCompactLayout() {
    compactLayout_.emplace(CompactLayout::Controls{
        workingArea_->widget(),
        ScrollBox1,
        Panel1,
        {ScrollBox1, Panel5, Panel6, GroupBox1, GroupBox2, GroupBox3, GroupBox4, Panel2, Panel1},
        {ViewChoice, ReadoutPanel, LanguageChoice, SolidChoice, SpacetimeCheck, RunPlotCheck},
        ComparisonScroll});

    menuBar_ = new QMenuBar(this);
    menuBar_->setObjectName(QStringLiteral("CompactMenus"));
    // The menus and their submenus, which are windows of their own, in the
    // compact layout's text size.
    menuBar_->setFont(ControlFactory::FormFont(CompactLayout::kCompactFontPixels));
    for (const CompactMenu menu :
         {CompactMenu::kFile, CompactMenu::kView, CompactMenu::kLanguage, CompactMenu::kHelp}) {
        QMenu* const entries = menuBar_->addMenu(QString());
        entries->setFont(menuBar_->font());
        compactMenus_[static_cast<std::size_t>(menu)] = entries;
        connect(entries, &QMenu::aboutToShow, this, [this, menu] { FillCompactMenu(menu); });
    }
    layout()->setMenuBar(menuBar_);
    menuBar_->hide();

    readoutBar_ = new QWidget(this);
    readoutBar_->setObjectName(QStringLiteral("ReadoutBar"));
    readoutBar_->setAutoFillBackground(true);
    auto* const grid = new QGridLayout(readoutBar_);
    grid->setContentsMargins(kReadoutBarMargin, kReadoutBarMargin, kReadoutBarMargin,
                             kReadoutBarMargin);
    grid->setHorizontalSpacing(kReadoutBarSpacing);
    for (int pair = 0; pair < kReadoutBarPairs; ++pair) {
        grid->setColumnStretch(2 * pair + 1, 1);
    }
    layout()->addWidget(readoutBar_);
    readoutBar_->hide();
}

void TForm1::RetranslateCompactMenus() {
    const QString titles[] = {tr("&Datei"), tr("&Ansicht"), tr("&Sprache"), tr("&Hilfe")};
    for (std::size_t index = 0; index < compactMenus_.size(); ++index) {
        compactMenus_[index]->setTitle(titles[index]);
    }
}

void TForm1::FillCompactMenu(CompactMenu which) {
    QMenu& menu = *compactMenus_[static_cast<std::size_t>(which)];
    menu.clear();
    switch (which) {
        case CompactMenu::kFile:
            for (QAbstractButton* button :
                 {OwnPictureButton, SaveButton, RunExportButton, WorksheetButton}) {
                AddButton(menu, button);
            }
            menu.addAction(tr("Messwerte exportieren …"), this, &TForm1::MeasurementExportClick);
            menu.addSeparator();
            AddButton(menu, Button2);
            break;
        case CompactMenu::kView: {
            binding_->AddChoices(menu, Setting::kView, ViewCaptions());
            menu.addSeparator();
            binding_->AddCheck(menu, Setting::kComparison, ComparisonCheck->text());
            QMenu* const comparison = AddSubmenu(menu, tr("Ansicht des Vergleichsbilds"));
            comparison->setEnabled(model_->Get(Setting::kComparison) != 0);
            binding_->AddChoices(*comparison, Setting::kComparisonView, ViewCaptions());
            binding_->AddCheck(menu, Setting::kSampling, SamplingCheck->text());
            binding_->AddCheck(menu, Setting::kProjection, ProjectionCheck->text());
            menu.addSeparator();
            QMenu* const zoom = AddSubmenu(menu, ZoomLabel->text());
            for (QAbstractButton* button : {ZoomOutButton, ZoomResetButton, ZoomInButton}) {
                AddButton(*zoom, button);
            }
            QStringList tempos;
            for (int index = 0; index < TempoChoice->count(); ++index) {
                tempos.append(TempoChoice->itemText(index));
            }
            binding_->AddChoices(*AddSubmenu(menu, TempoLabel->text()), Setting::kTempo, tempos);
            menu.addSeparator();
            QStringList solids;
            for (const QRadioButton* solid : SolidChoices) solids.append(solid->text());
            binding_->AddChoices(*AddSubmenu(menu, WithoutFrame(SolidChoice->title())),
                                 Setting::kSolid, solids);
            menu.addSeparator();
            AddCheckButton(menu, SpacetimeCheck);
            AddCheckButton(menu, RunPlotCheck);
            AddButton(menu, PresentationButton);
            break;
        }
        case CompactMenu::kLanguage:
            binding_->AddChoices(menu, Setting::kLanguage,
                                 {LanguageGerman->text(), LanguageEnglish->text()});
            break;
        case CompactMenu::kHelp:
            AddButton(menu, Button6);
            AddButton(menu, ExplanationsButton)->setCheckable(true);
            menu.actions().back()->setChecked(ExplanationsButton->isChecked());
            menu.addSeparator();
            for (int lesson = 0; lesson < kGuidedLessonCount; ++lesson) {
                AddButton(menu, lessonList_->LessonButton(lesson));
            }
            AddButton(menu, lessonList_->TeachersButton());
            break;
    }
}

void TForm1::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    ArrangeFor(size());
}

// The readouts move between their group and the bar; the bar's rows
// follow the caption-value pairs, the solid's distance note under them.
void TForm1::MoveReadouts(bool toBar) {
    auto* const grid = static_cast<QGridLayout*>(readoutBar_->layout());
    for (std::size_t row = 0; row < kReadoutRows; ++row) {
        QLabel* const caption = readoutCaptions_[row];
        QLabel* const value = readoutValues_[row];
        if (toBar) {
            const int line = static_cast<int>(row) / kReadoutBarPairs;
            const int pair = static_cast<int>(row) % kReadoutBarPairs;
            grid->addWidget(caption, line, 2 * pair);
            grid->addWidget(value, line, 2 * pair + 1);
            // A new value every frame changes neither the bar's layout nor
            // the window's least size.
            value->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        } else {
            const QRect captionPlace = readoutCaptionPlaces_[row];
            const QRect valuePlace = readoutValuePlaces_[row];
            caption->setParent(ReadoutPanel);
            value->setParent(ReadoutPanel);
            caption->setGeometry(captionPlace);
            value->setGeometry(valuePlace);
            value->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        }
        caption->show();
        value->show();
    }
}

// Presentation mode has a bar and readouts of its own.
void TForm1::ShowCompactBars() {
    const bool shown = compactLayout_->IsCompact() && !IsPresenting();
    menuBar_->setVisible(shown);
    readoutBar_->setVisible(shown);
}

void TForm1::ArrangeFor(QSize window) {
    if (!compactLayout_ || !zoom_) return;
    const bool compact = CompactLayout::NeedsCompact(window);
    if (compact != compactLayout_->IsCompact()) {
        MoveReadouts(compact);
    }
    // Room kept under the controls for a lesson's prompt brings the
    // vertical scroll bar, which the layout leaves room for.
    const int scrollBar = compactLayout_->BottomRoom() > 0
                              ? workingArea_->verticalScrollBar()->sizeHint().width()
                              : 0;
    const QSize beside = window - QSize(scrollBar, 0);
    qreal scale = 1.0;
    if (compact) {
        const QSize room(beside.width(), window.height() - menuBar_->sizeHint().height() -
                                             readoutBar_->sizeHint().height());
        scale = CompactLayout::ScaleFor(room);
    }
    const int widening = compactLayout_->WideningFor(beside, compact, scale);
    if (compact == compactLayout_->IsCompact() && scale == compactLayout_->Scale() &&
        widening == compactLayout_->Widening()) {
        return;
    }
    compactLayout_->Apply(compact, scale, widening);
    UpdateNotes();
    ShowCompactBars();
    zoom_->SetLayoutScale(compactLayout_->Scale());
    view_->SetRestViewScale(compactLayout_->Scale());
    view_->MoveRestView(ScrollBar3->value());
}

}  // namespace relcam
