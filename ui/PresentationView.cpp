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

#include "imaging/FrameReading.h"
#include "imaging/Geometry.h"
#include "ui/DisplayFormat.h"
#include "ui/FormLayout.h"
#include "ui/FrameZoom.h"
#include "ui/PresentationRestView.h"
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
constexpr int kReadingPoints = 16;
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
// The rest view is left out where the room under the frames would show it
// at less than this share of the frames' scale.
constexpr double kLeastRestScale = 0.5;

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

// Captions and their values, kReadoutColumns pairs a row, in a widget of
// their own under `parent`.
template <std::size_t kCount>
QWidget* PairGrid(std::array<QLabel*, kCount>& captions, std::array<QLabel*, kCount>& values,
                  QWidget* parent) {
    auto* const pairs = new QWidget(parent);
    auto* const grid = new QGridLayout(pairs);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(kReadoutSpacing);
    for (std::size_t index = 0; index < kCount; ++index) {
        captions[index] = new QLabel(pairs);
        values[index] = new QLabel(pairs);
        const int row = static_cast<int>(index) / kReadoutColumns;
        const int column = 2 * (static_cast<int>(index) % kReadoutColumns);
        grid->addWidget(captions[index], row, column);
        grid->addWidget(values[index], row, column + 1);
    }
    grid->setColumnStretch(2 * kReadoutColumns, 1);
    return pairs;
}

}  // namespace

PresentationView::PresentationView(const QImage& frame, const QImage& comparison,
                                   const PresentationRestView::Source& restView, Act act,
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
    restView_ = new PresentationRestView(restView, this);
    for (QLabel* caption : {frameCaption_, comparisonCaption_}) caption->setMargin(kMargin / 2);
    // Two readouts a row, each a caption and its value, right-aligned in a
    // column wide enough for its longest value, so numbers do not jump.
    readouts_ = PairGrid(captions_, values_, this);
    for (QLabel* value : values_) value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The pointer's and the ruler's readings, in the same columns' order,
    // smaller: they are read when pointed at.
    readings_ = PairGrid(readingCaptions_, readingValues_, this);
    for (QLabel* value : readingValues_) value->setText(QStringLiteral("—"));
    // The note above the readouts, in the window's note colours, in the
    // readings' type: a blank frame gets its reason where the class looks.
    note_ = new QLabel(this);
    note_->setWordWrap(true);
    note_->setMargin(kMargin / 2);
    note_->setAutoFillBackground(true);
    QPalette noteColours = note_->palette();
    noteColours.setColor(QPalette::Window, QColor::fromRgb(layout::kNoteColour));
    noteColours.setColor(QPalette::WindowText, Qt::black);
    note_->setPalette(noteColours);
    note_->hide();
    CreateBar();

    connect(leave_, &QPushButton::clicked, this, std::move(leave));
    using keys::KeyAction;
    const auto acting = [this](QPushButton* button, KeyAction action) {
        connect(button, &QPushButton::clicked, this, [this, action] { act_(action); });
    };
    acting(play_, KeyAction::kPlay);
    acting(back_, KeyAction::kStepBack);
    acting(forward_, KeyAction::kStepForward);
    acting(reset_, KeyAction::kReset);
    acting(zoomOut_, KeyAction::kZoomOut);
    acting(zoomReset_, KeyAction::kZoomReset);
    acting(zoomIn_, KeyAction::kZoomIn);
    for (QWidget* hidden :
         {static_cast<QWidget*>(frameCaption_), static_cast<QWidget*>(comparisonCaption_),
          static_cast<QWidget*>(comparisonView_), static_cast<QWidget*>(restView_)}) {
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
    binding.Bind(Setting::kProjection, projection_);
    binding.Bind(Setting::kSpeed, speed_);
    binding.Bind(Setting::kDistance, distance_);
    binding.Bind(Setting::kStepWidth, step_);
    binding.Bind(Setting::kObject, object_);
    binding.Bind(Setting::kSolid, solid_);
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
                } else if (event.setting == Setting::kZoom) {
                    ShowZoom();
                }
                break;
            case LessonModel::Change::kObject:
            case LessonModel::Change::kNotes:
                break;
        }
    });
    ShowZoom();
    ShowRun();
}

void PresentationView::ShowReadings(const std::array<QString, kReadings>& values) {
    for (std::size_t index = 0; index < values.size(); ++index) {
        readingValues_[index]->setText(values[index]);
    }
}

void PresentationView::ShowNote(const QString& note) {
    if (note == note_->text() && note_->isVisibleTo(this) == !note.isEmpty()) return;
    note_->setText(note);
    note_->setVisible(!note.isEmpty());
    FitFrames();
}

void PresentationView::ShowZoom() {
    const int step = model_ ? model_->Get(Setting::kZoom) : 0;
    zoomLabel_->setText(FrameZoom::LabelText(step));
    zoomOut_->setEnabled(step > 0);
    zoomReset_->setEnabled(step > 0);
    zoomIn_->setEnabled(step + 1 < static_cast<int>(layout::kZoomFactors.size()));
    FitFrames();
}

void PresentationView::SetCaptions(const Captions& captions) {
    texts_ = captions;
    Retranslate();
}

// Four rows, so that the bar fits a 1024-pixel screen in either language
// with every caption whole: the run and its pace, the two settings a
// lesson varies most and the sampling, the view and the object, and the
// comparison and the magnification.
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
    sampling_ = new QCheckBox(bar_);
    projection_ = new QCheckBox(bar_);
    QHBoxLayout* const settings =
        row({speedLabel_, speed_, distanceLabel_, distance_, sampling_, projection_});
    settings->setStretch(1, 1);
    settings->setStretch(3, 1);

    view_ = new QComboBox(bar_);
    objectLabel_ = new QLabel(bar_);
    object_ = new QComboBox(bar_);
    solidLabel_ = new QLabel(bar_);
    solid_ = new QComboBox(bar_);
    row({view_, objectLabel_, object_, solidLabel_, solid_})->addStretch();

    comparison_ = new QCheckBox(bar_);
    comparisonChoice_ = new QComboBox(bar_);
    zoomOut_ = new QPushButton(QStringLiteral("−"), bar_);
    zoomReset_ = new QPushButton(QStringLiteral("1×"), bar_);
    zoomIn_ = new QPushButton(QStringLiteral("+"), bar_);
    zoomLabel_ = new QLabel(bar_);
    row({comparison_, comparisonChoice_, zoomOut_, zoomReset_, zoomIn_, zoomLabel_})->addStretch();
    // Every choice as wide as its longest caption: a cut view caption
    // hides what the frame shows.
    for (QComboBox* choice : {tempo_, step_, view_, comparisonChoice_, object_, solid_}) {
        choice->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    }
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
    // Both frames show the frame's object in the same place, as the
    // window's scroll together.
    const ApparentColumns object = ApparentSpan(model_->Run().LastComputedFrame().renderState);
    for (ScaledFrameView* view : {frameView_, comparisonView_}) {
        view->KeepInView(object.left, object.right);
    }
    frameView_->repaint();
    if (comparisonView_->isVisible()) comparisonView_->repaint();
    if (restView_->isVisible()) restView_->repaint();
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

// Unmagnified, the frames take the whole width, every column, where the
// height allows it; on a screen too short for both frames and the bar
// (16 : 9 at 1366 x 768 with the comparison on) they shrink together and
// stay centred. Magnified, they grow by the factor up to the height they
// have and show the part around the camera marker. The rest view takes
// the room left under them, at the frames' unmagnified scale at most. The
// bar lies at the bottom, the readings and the readouts above it.
void PresentationView::FitFrames() {
    int bottom = height() - kMargin;
    const int partWidth = width() - 2 * kMargin;
    for (QWidget* part : {bar_, readings_, readouts_, static_cast<QWidget*>(note_)}) {
        if (part->isHidden()) continue;
        const int partHeight =
            part->hasHeightForWidth() ? part->heightForWidth(partWidth) : part->sizeHint().height();
        bottom -= partHeight;
        part->setGeometry(kMargin, bottom, partWidth, partHeight);
        bottom -= kSpacing;
    }
    // The kept part places itself in the band between frames and readouts.
    if (roomKept_ != nullptr && roomKept_->isVisibleTo(this)) {
        bottom -= roomKept_->height() + kSpacing;
    }
    const bool both = comparisonView_->isVisibleTo(this);
    const int frames = both ? 2 : 1;
    const int captionHeight = both ? frameCaption_->sizeHint().height() : 0;
    const int room = std::max(0, bottom);
    const int perFrame = std::max(0, room / frames - captionHeight - kSpacing);
    const double fit = std::min(static_cast<double>(width()) / geometry::kFrameWidth,
                                static_cast<double>(perFrame) / geometry::kFrameHeight);
    const int step = model_ ? model_->Get(Setting::kZoom) : 0;
    const double scale = fit * layout::kZoomFactors[static_cast<std::size_t>(step)];
    const int frameWidth =
        std::min(width(), static_cast<int>(std::lround(geometry::kFrameWidth * scale)));
    const int frameHeight =
        std::min(perFrame, static_cast<int>(std::lround(geometry::kFrameHeight * scale)));
    const int left = (width() - frameWidth) / 2;
    int top = 0;
    for (const auto& [caption, frame] :
         {std::pair{frameCaption_, frameView_}, std::pair{comparisonCaption_, comparisonView_}}) {
        caption->setGeometry(0, top, width(), captionHeight);
        frame->setGeometry(left, top + captionHeight, frameWidth, frameHeight);
        frame->SetScale(scale);
        top += captionHeight + frameHeight + kSpacing;
    }
    if (!both) top = frameHeight + kSpacing;
    const int restHeight =
        std::min(static_cast<int>(std::lround(geometry::kFrameHeight * fit)), room - top);
    const bool rest = model_ && restHeight >= kLeastRestScale * geometry::kFrameHeight * fit;
    if (rest) {
        const QSize size = restView_->SizeForHeight(restHeight);
        restView_->setGeometry((width() - size.width()) / 2, top, size.width(), size.height());
    }
    restView_->setVisible(rest);
}

void PresentationView::KeepRoomFor(QWidget* part) {
    roomKept_ = part;
    part->installEventFilter(this);
}

// The kept part shown, hidden or grown (a longer text): the frames refit.
bool PresentationView::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == roomKept_ &&
        (type == QEvent::Show || type == QEvent::Hide || type == QEvent::Resize)) {
        FitFrames();
    }
    return QWidget::eventFilter(watched, event);
}

// A part's size hint changed (new type, a longer caption or value): every
// part placed anew. The view has no layout of its own, so its children's
// changes arrive here.
bool PresentationView::event(QEvent* event) {
    if (event->type() == QEvent::LayoutRequest) FitFrames();
    return QWidget::event(event);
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
    SetItems(*object_, texts_.objects);
    SetItems(*solid_, texts_.solids);
    objectLabel_->setText(texts_.object);
    solidLabel_->setText(texts_.solid);
    comparison_->setText(texts_.comparison);
    sampling_->setText(texts_.sampling);
    sampling_->setToolTip(texts_.samplingTip);
    projection_->setText(texts_.projection);
    projection_->setToolTip(texts_.projectionTip);
    stepLabel_->setText(texts_.step);
    for (std::size_t index = 0; index < captions_.size(); ++index) {
        captions_[index]->setText(texts_.readouts[index]);
    }
    for (std::size_t index = 0; index < readingCaptions_.size(); ++index) {
        readingCaptions_[index]->setText(texts_.readouts[kFrameReadouts + index]);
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
        object_->setCurrentIndex(model_->Get(Setting::kObject));
        solid_->setCurrentIndex(model_->Get(Setting::kSolid));
        zoomLabel_->setText(FrameZoom::LabelText(model_->Get(Setting::kZoom)));
    }
    ShowComparison();
    ShowRun();
    restView_->update();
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
    QFont readingFont = font();
    readingFont.setPointSize(ScaledPoints(kReadingPoints, size()));
    readings_->setFont(readingFont);
    note_->setFont(readingFont);
    QFont barFont = font();
    barFont.setPointSize(ScaledPoints(kBarPoints, size()));
    bar_->setFont(barFont);
    frameCaption_->setFont(barFont);
    comparisonCaption_->setFont(barFont);
}

}  // namespace relcam
