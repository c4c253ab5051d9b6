#include "ui/PresentationView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "imaging/Geometry.h"
#include "ui/DisplayFormat.h"
#include "ui/FormLayout.h"
#include "ui/ScaledFrameView.h"
#include "ui/SettingBinding.h"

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

// A choice's items replaced by `texts`, its index kept: the first item
// added would select itself and tell the model.
void SetItems(QComboBox& choice, const QStringList& texts) {
    const QSignalBlocker block(&choice);
    for (int index = 0; index < texts.size(); ++index) {
        if (index < choice.count()) {
            choice.setItemText(index, texts[index]);
        } else {
            choice.addItem(texts[index]);
        }
    }
}

}  // namespace

PresentationView::PresentationView(const QImage& frame, const QImage& comparison, Act act,
                                   std::function<void()> leave, QWidget* parent)
    : QWidget(parent), act_(std::move(act)) {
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
    using keys::KeyAction;
    const auto acting = [this](QPushButton* button, KeyAction action) {
        connect(button, &QPushButton::clicked, this, [this, action] { act_(action); });
    };
    acting(play_, KeyAction::kPlay);
    acting(back_, KeyAction::kStepBack);
    acting(forward_, KeyAction::kStepForward);
    acting(reset_, KeyAction::kReset);
    for (QWidget* hidden :
         {static_cast<QWidget*>(frameCaption_), static_cast<QWidget*>(comparisonCaption_),
          static_cast<QWidget*>(comparisonView_)}) {
        hidden->hide();
    }
    Retranslate();
    ScaleType();
}

void PresentationView::Attach(LessonModel& model, SettingBinding& binding) {
    model_ = &model;
    binding.Bind(Setting::kTempo, tempo_);
    binding.Bind(Setting::kView, view_);
    binding.Bind(Setting::kComparison, comparison_);
    binding.Bind(Setting::kComparisonView, comparisonChoice_);
    binding.Bind(Setting::kSampling, sampling_);
    binding.Bind(Setting::kSpeed, speed_);
    binding.Bind(Setting::kDistance, distance_);
    binding.Bind(Setting::kStepWidth, step_);
    model.Listen([this](const LessonModel::Event& event) {
        switch (event.change) {
            case LessonModel::Change::kFrameShown:
                ShowFrames();
                break;
            case LessonModel::Change::kRunState:
                ShowRun();
                break;
            case LessonModel::Change::kSetting:
                if (event.setting == Setting::kSpeed || event.setting == Setting::kDistance ||
                    event.setting == Setting::kView || event.setting == Setting::kComparison ||
                    event.setting == Setting::kComparisonView) {
                    Retranslate();
                }
                break;
            case LessonModel::Change::kObject:
            case LessonModel::Change::kNotes:
                break;
        }
    });
    ShowRun();
}

void PresentationView::SetCaptions(const Captions& captions) {
    texts_ = captions;
    Retranslate();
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

// What changes from frame to frame: the play button's word and the
// readouts' values; nothing while hidden (the window's readouts show the
// frames then), and all of it as the view is shown.
void PresentationView::ShowRun() {
    if (!model_ || !isVisible()) return;
    const Simulation& run = model_->Run();
    play_->setText(!run.IsRunning()     ? texts_.start
                   : run.State().paused ? texts_.resume
                                        : texts_.pause);
    const auto values = DisplayFormat::FrameReadouts(run.LastComputedFrame());
    for (std::size_t index = 0; index < values_.size(); ++index) {
        values_[index]->setText(values[index]);
    }
}

void PresentationView::ShowFrames() {
    if (!isVisible()) return;
    ShowRun();
    frameView_->repaint();
    if (comparisonView_->isVisible()) comparisonView_->repaint();
}

void PresentationView::ShowComparison() {
    const bool both = model_ && model_->Get(Setting::kComparison) != 0;
    frameCaption_->setText(view_->currentText());
    comparisonCaption_->setText(comparisonChoice_->currentText());
    comparisonChoice_->setEnabled(both);
    if (comparisonView_->isVisibleTo(this) != both) {
        frameCaption_->setVisible(both);
        comparisonCaption_->setVisible(both);
        comparisonView_->setVisible(both);
        FitFrames();
    }
}

void PresentationView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    ShowRun();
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

// Every text, from the captions and the model's values.
void PresentationView::Retranslate() {
    leave_->setText(tr("Präsentation beenden (Esc)"));
    reset_->setText(texts_.reset);
    back_->setToolTip(texts_.stepBackTip);
    forward_->setToolTip(texts_.stepForwardTip);
    tempoLabel_->setText(texts_.tempo);
    SetItems(*tempo_, texts_.tempos);
    SetItems(*view_, texts_.views);
    SetItems(*comparisonChoice_, texts_.views);
    SetItems(*step_, texts_.steps);
    comparison_->setText(texts_.comparison);
    sampling_->setText(texts_.sampling);
    sampling_->setToolTip(texts_.samplingTip);
    stepLabel_->setText(texts_.step);
    for (std::size_t index = 0; index < captions_.size(); ++index) {
        captions_[index]->setText(texts_.readouts[index]);
    }
    if (model_) {
        speedLabel_->setText(texts_.speed + QLatin1Char(' ') +
                             DisplayFormat::SpeedText(model_->Settings().speedRatio));
        distanceLabel_->setText(texts_.distance + QLatin1Char(' ') +
                                DisplayFormat::DistanceText(model_->Settings().cameraDistance));
        // Items added after the binding showed the model's index.
        tempo_->setCurrentIndex(model_->Get(Setting::kTempo));
        view_->setCurrentIndex(model_->Get(Setting::kView));
        comparisonChoice_->setCurrentIndex(model_->Get(Setting::kComparisonView));
        step_->setCurrentIndex(model_->Get(Setting::kStepWidth));
    }
    ShowComparison();
    ShowRun();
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
