#include "ui/PresentationView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "imaging/Geometry.h"
#include "ui/FormLayout.h"
#include "ui/GroupBox.h"
#include "ui/ScaledFrameView.h"

namespace relcam {

namespace {

// Type sizes at a window of 1024 x 768 pixels, the smallest screen a
// projector is run at; larger windows scale them with the smaller of their
// two ratios to it, so the bar always fits. 24 points read from the back
// of a classroom.
constexpr int kReferenceWidth = 1024;
constexpr int kReferenceHeight = 768;
constexpr int kReadoutPoints = 24;
constexpr int kBarPoints = 12;
// Spacing between and around the parts, in pixels.
constexpr int kMargin = 8;
constexpr int kSpacing = 6;
constexpr int kReadoutSpacing = 40;
constexpr int kReadoutColumns = 2;
// The widest a readout value gets: t up to 10149, gamma with three
// decimals.
constexpr char kWidestValue[] = "00000,000";
// The sliders' least width: fine enough for a setting per pixel or two.
constexpr int kSliderWidth = 160;
// A view choice shows this many letters at least and grows to its longest
// caption where there is room.
constexpr int kViewChoiceLetters = 24;

int ScaledPoints(int points, QSize size) {
    const double scale = std::min(static_cast<double>(size.width()) / kReferenceWidth,
                                  static_cast<double>(size.height()) / kReferenceHeight);
    return std::max(points, static_cast<int>(std::lround(points * scale)));
}

// The window's group titles carry the fixed layout's padding blanks.
QString Title(const GroupBox& group) {
    return group.title().simplified();
}

template <typename Control>
void CopyItems(const QComboBox& from, Control& to) {
    for (int index = 0; index < from.count(); ++index) {
        if (index < to.count()) {
            to.setItemText(index, from.itemText(index));
        } else {
            to.addItem(from.itemText(index));
        }
    }
}

}  // namespace

PresentationView::PresentationView(const Controls& controls, const QImage& frame,
                                   const QImage& comparison, Act act, Query running,
                                   std::function<void()> leave, QWidget* parent)
    : QWidget(parent), window_(controls), act_(std::move(act)), running_(std::move(running)) {
    setObjectName(QStringLiteral("Presentation"));
    // Its type follows its size (ScaleType), so the size it had last must
    // not hold the window at that size.
    setMinimumSize(1, 1);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor::fromRgb(layout::kDarkGrey));
    colours.setColor(QPalette::WindowText, Qt::white);
    setPalette(colours);

    frameCaption_ = new QLabel(this);
    frameView_ = new ScaledFrameView(frame, this);
    comparisonCaption_ = new QLabel(this);
    comparisonView_ = new ScaledFrameView(comparison, this);
    for (QLabel* caption : {frameCaption_, comparisonCaption_}) caption->setMargin(kMargin / 2);
    // Two readouts a row, each a caption and its value, right-aligned in a
    // column wide enough for its longest value, so numbers do not jump.
    readouts_ = new QWidget(this);
    auto* grid = new QGridLayout(readouts_);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(kReadoutSpacing);
    for (std::size_t index = 0; index < captions_.size(); ++index) {
        captions_[index] = new QLabel(readouts_);
        values_[index] = new QLabel(readouts_);
        values_[index]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        const int row = static_cast<int>(index) / kReadoutColumns;
        const int column = 2 * (static_cast<int>(index) % kReadoutColumns);
        grid->addWidget(captions_[index], row, column);
        grid->addWidget(values_[index], row, column + 1);
    }
    grid->setColumnStretch(2 * kReadoutColumns, 1);
    CreateBar();

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, kMargin);
    column->setSpacing(kSpacing);
    // The frames and their captions are placed by FitFrames, above.
    column->addStretch();
    for (QWidget* part : {static_cast<QWidget*>(readouts_), bar_}) {
        auto* row = new QHBoxLayout;
        row->setContentsMargins(kMargin, 0, kMargin, 0);
        row->addWidget(part);
        column->addLayout(row);
    }
    connect(leave_, &QPushButton::clicked, this, std::move(leave));
    Connect();
    Retranslate();
    ScaleType();
}

// Three rows, so that the bar fits a 1024-pixel screen in either
// language: the run and its pace, the two settings a lesson varies most,
// and what the frames show.
void PresentationView::CreateBar() {
    bar_ = new QWidget(this);
    auto* rows = new QVBoxLayout(bar_);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(kSpacing);
    const auto row = [rows](std::initializer_list<QWidget*> parts) {
        auto* line = new QHBoxLayout;
        for (QWidget* part : parts) line->addWidget(part);
        rows->addLayout(line);
        return line;
    };

    play_ = new QPushButton(bar_);
    back_ = new QPushButton(QStringLiteral("◀"), bar_);
    forward_ = new QPushButton(QStringLiteral("▶"), bar_);
    reset_ = new QPushButton(bar_);
    tempoLabel_ = new QLabel(bar_);
    tempo_ = new QComboBox(bar_);
    stepLabel_ = new QLabel(bar_);
    step_ = new QComboBox(bar_);
    leave_ = new QPushButton(bar_);
    QHBoxLayout* const transport =
        row({play_, back_, forward_, reset_, tempoLabel_, tempo_, stepLabel_, step_});
    transport->addStretch();
    transport->addWidget(leave_);

    speedLabel_ = new QLabel(bar_);
    speed_ = new QSlider(Qt::Horizontal, bar_);
    distanceLabel_ = new QLabel(bar_);
    distance_ = new QSlider(Qt::Horizontal, bar_);
    for (QSlider* slider : {speed_, distance_}) slider->setMinimumWidth(kSliderWidth);
    QHBoxLayout* const settings = row({speedLabel_, speed_, distanceLabel_, distance_});
    settings->setStretch(1, 1);
    settings->setStretch(3, 1);

    view_ = new QComboBox(bar_);
    comparison_ = new QCheckBox(bar_);
    comparisonChoice_ = new QComboBox(bar_);
    sampling_ = new QCheckBox(bar_);
    for (QComboBox* choice : {view_, comparisonChoice_}) {
        choice->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        choice->setMinimumContentsLength(kViewChoiceLetters);
    }
    row({view_, comparison_, comparisonChoice_, sampling_})->addStretch();
}

void PresentationView::Connect() {
    using keys::KeyAction;
    const auto acting = [this](QPushButton* button, KeyAction action) {
        connect(button, &QPushButton::clicked, this, [this, action] {
            act_(action);
            Refresh();
        });
    };
    acting(play_, KeyAction::kPlay);
    acting(back_, KeyAction::kStepBack);
    acting(forward_, KeyAction::kStepForward);
    acting(reset_, KeyAction::kReset);
    connect(tempo_, &QComboBox::currentIndexChanged, window_.tempo, &QComboBox::setCurrentIndex);
    connect(view_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0) window_.views[static_cast<std::size_t>(index)]->click();
    });
    connect(comparison_, &QCheckBox::toggled, window_.comparison, &QCheckBox::setChecked);
    connect(comparisonChoice_, &QComboBox::currentIndexChanged, window_.comparisonChoice,
            &QComboBox::setCurrentIndex);
    connect(sampling_, &QCheckBox::toggled, window_.sampling, &QCheckBox::setChecked);
    connect(speed_, &QSlider::valueChanged, window_.speed, &QScrollBar::setValue);
    connect(distance_, &QSlider::valueChanged, window_.distance, &QScrollBar::setValue);
    connect(step_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0) window_.steps[static_cast<std::size_t>(index)]->click();
    });

    // Back from the window: whatever changed a setting there (a key, the
    // window's own control) shows here too.
    connect(window_.tempo, &QComboBox::currentIndexChanged, this, &PresentationView::Refresh);
    connect(window_.comparison, &QCheckBox::toggled, this, &PresentationView::Refresh);
    connect(window_.comparisonChoice, &QComboBox::currentIndexChanged, this,
            &PresentationView::Refresh);
    connect(window_.sampling, &QCheckBox::toggled, this, &PresentationView::Refresh);
    connect(window_.speed, &QScrollBar::valueChanged, this, &PresentationView::Refresh);
    connect(window_.distance, &QScrollBar::valueChanged, this, &PresentationView::Refresh);
    for (QRadioButton* view : window_.views) {
        connect(view, &QRadioButton::toggled, this, &PresentationView::Refresh);
    }
    for (QRadioButton* step : window_.steps) {
        connect(step, &QRadioButton::toggled, this, &PresentationView::Refresh);
    }
    // Pause and Weiter swap places as a run pauses and goes on.
    window_.pause->installEventFilter(this);
    window_.resume->installEventFilter(this);
}

bool PresentationView::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == window_.pause || watched == window_.resume) &&
        (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)) {
        RefreshRun();
    }
    return QWidget::eventFilter(watched, event);
}

void PresentationView::Refresh() {
    // Hidden, it mirrors nothing; showing it refreshes it whole.
    if (!isVisible()) return;
    const QSignalBlocker blocks[] = {QSignalBlocker(tempo_),      QSignalBlocker(view_),
                                     QSignalBlocker(comparison_), QSignalBlocker(comparisonChoice_),
                                     QSignalBlocker(sampling_),   QSignalBlocker(speed_),
                                     QSignalBlocker(distance_),   QSignalBlocker(step_)};
    RefreshRun();
    reset_->setText(window_.reset->text());
    back_->setToolTip(window_.stepBack->toolTip());
    forward_->setToolTip(window_.stepForward->toolTip());
    tempoLabel_->setText(window_.tempoLabel->text());
    CopyItems(*window_.tempo, *tempo_);
    tempo_->setCurrentIndex(window_.tempo->currentIndex());

    for (std::size_t index = 0; index < window_.views.size(); ++index) {
        const int item = static_cast<int>(index);
        if (item < view_->count()) {
            view_->setItemText(item, window_.views[index]->text());
        } else {
            view_->addItem(window_.views[index]->text());
        }
        if (window_.views[index]->isChecked()) view_->setCurrentIndex(item);
    }
    QString comparison = window_.comparison->text();
    if (comparison.endsWith(QLatin1Char(':'))) comparison.chop(1);
    comparison_->setText(comparison);
    comparison_->setChecked(window_.comparison->isChecked());
    CopyItems(*window_.comparisonChoice, *comparisonChoice_);
    comparisonChoice_->setCurrentIndex(window_.comparisonChoice->currentIndex());
    comparisonChoice_->setEnabled(comparison_->isChecked());
    sampling_->setText(window_.sampling->text());
    sampling_->setToolTip(window_.sampling->toolTip());
    sampling_->setChecked(window_.sampling->isChecked());

    speed_->setRange(window_.speed->minimum(), window_.speed->maximum());
    speed_->setValue(window_.speed->value());
    speedLabel_->setText(Title(*window_.speedGroup) + QLatin1Char(' ') + window_.speedText->text());
    distance_->setRange(window_.distance->minimum(), window_.distance->maximum());
    distance_->setValue(window_.distance->value());
    distanceLabel_->setText(Title(*window_.distanceGroup) + QLatin1Char(' ') +
                            window_.distanceText->text());
    stepLabel_->setText(Title(*window_.stepGroup));
    for (std::size_t index = 0; index < window_.steps.size(); ++index) {
        const int item = static_cast<int>(index);
        if (item < step_->count()) {
            step_->setItemText(item, window_.steps[index]->text());
        } else {
            step_->addItem(window_.steps[index]->text());
        }
        if (window_.steps[index]->isChecked()) step_->setCurrentIndex(item);
    }

    const bool both = window_.comparison->isChecked();
    frameCaption_->setText(view_->currentText());
    comparisonCaption_->setText(window_.comparisonChoice->currentText());
    if (comparisonView_->isVisibleTo(this) != both) {
        frameCaption_->setVisible(both);
        comparisonCaption_->setVisible(both);
        comparisonView_->setVisible(both);
        FitFrames();
    }
    for (std::size_t index = 0; index < values_.size(); ++index) {
        captions_[index]->setText(window_.readoutCaptions[index]->text());
    }
}

// What changes from frame to frame: the play button's word and the
// readouts' values; the settings change only through Refresh's signals.
void PresentationView::RefreshRun() {
    if (!running_()) {
        play_->setText(window_.start->text());
    } else if (!window_.resume->isHidden()) {
        play_->setText(window_.resume->text());
    } else {
        play_->setText(window_.pause->text());
    }
    for (std::size_t index = 0; index < values_.size(); ++index) {
        values_[index]->setText(window_.readoutValues[index]->text());
    }
}

void PresentationView::ShowFrames() {
    if (!isVisible()) return;
    RefreshRun();
    frameView_->repaint();
    if (comparisonView_->isVisible()) comparisonView_->repaint();
}

void PresentationView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    ScaleType();
    FitFrames();
}

// The frames take the whole width where the height allows it; on a screen
// too short for both frames and the bar (16 : 9 at 1366 x 768 with the
// comparison on) they shrink together and stay centred.
void PresentationView::FitFrames() {
    const bool both = comparisonView_->isVisibleTo(this);
    const int frames = both ? 2 : 1;
    const int captionHeight = both ? frameCaption_->sizeHint().height() : 0;
    const int others = kMargin + readouts_->sizeHint().height() + bar_->sizeHint().height() +
                       2 * kSpacing + frames * captionHeight;
    const int byHeight = std::max(0, height() - others) / frames;
    const int frameHeight = std::min(frameView_->heightForWidth(width()), byHeight);
    const int frameWidth = frameHeight * geometry::kFrameWidth / geometry::kFrameHeight;
    const int left = (width() - frameWidth) / 2;
    int top = 0;
    for (const auto& [caption, frame] :
         {std::pair{frameCaption_, frameView_}, std::pair{comparisonCaption_, comparisonView_}}) {
        caption->setGeometry(0, top, width(), captionHeight);
        frame->setGeometry(left, top + captionHeight, frameWidth, frameHeight);
        top += captionHeight + frameHeight;
    }
}

void PresentationView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) Retranslate();
    QWidget::changeEvent(event);
}

void PresentationView::Retranslate() {
    leave_->setText(tr("Präsentation beenden (Esc)"));
    Refresh();
}

void PresentationView::ScaleType() {
    QFont readoutFont = font();
    readoutFont.setPointSize(ScaledPoints(kReadoutPoints, size()));
    const int valueWidth = QFontMetrics(readoutFont).horizontalAdvance(QLatin1String(kWidestValue));
    for (std::size_t index = 0; index < values_.size(); ++index) {
        captions_[index]->setFont(readoutFont);
        values_[index]->setFont(readoutFont);
        values_[index]->setMinimumWidth(valueWidth);
    }
    QFont barFont = font();
    barFont.setPointSize(ScaledPoints(kBarPoints, size()));
    bar_->setFont(barFont);
    frameCaption_->setFont(barFont);
    comparisonCaption_->setFont(barFont);
}

}  // namespace relcam
