#include "RandomSession.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <numeric>

#include "imaging/ApparentPositionModel.h"
#include "imaging/AreaRenderer.h"
#include "imaging/FrameRenderer.h"
#include "imaging/Geometry.h"
#include "pictureio/decoding/PictureFile.h"
#include "simulation/Controls.h"
#include "solid/SolidRenderer.h"
#include "tests/pictureio/PictureFixtures.h"
#include "tests/ui/FormDriver.h"
#include "ui/DisplayFormat.h"
#include "ui/PaintBox.h"
#include "ui/PictureBox.h"

namespace relcam::test {

namespace {

// The object pass a frame of the window shows: the solid's where one is the
// object (nothing where the camera is too close for it), else the picture's
// with its marker.
void DrawObject(Raster& frame, const Raster& picture, const SolidObject* solid,
                const RenderState& state) {
    if (solid == nullptr) {
        RenderSampledFrame(frame, picture, state);
    } else {
        static_cast<void>(RenderSolidFrame(frame, *solid, state));
    }
}

// Actions nested deeper than this use only controls that pump no events,
// which bounds the stack; "Weiter" stays among them, so a pause can always
// be released.
constexpr int kMaxNesting = 4;

// Relative frequencies of the actions. Start, Pause and Weiter come often
// so that runs and pauses are common; every close costs a new window.
constexpr int kWeightStart = 12;
constexpr int kWeightPause = 12;
constexpr int kWeightContinue = 12;
constexpr int kWeightReset = 5;
constexpr int kWeightCompute = 8;
constexpr int kWeightInfo = 2;
// Leaving the info page is all a user can do there besides closing.
constexpr int kWeightSimulation = 20;
constexpr int kWeightObject = 2;
constexpr int kWeightStepWidth = 3;
constexpr int kWeightStep = 6;
constexpr int kWeightScrollBar = 6;
constexpr int kWeightEnd = 1;
constexpr int kWeightCloseBox = 1;
constexpr int kWeightView = 2;
constexpr int kWeightComparison = 2;
constexpr int kWeightKey = 6;
constexpr int kWeightOwnPicture = 1;

// The keys a user presses, each with its modifiers.
struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* name;
};
const std::array kKeys{Key{Qt::Key_Space, Qt::NoModifier, "Space"},
                       Key{Qt::Key_R, Qt::NoModifier, "R"},
                       Key{Qt::Key_F11, Qt::NoModifier, "F11"},
                       Key{Qt::Key_Equal, Qt::ControlModifier, "Ctrl+="},
                       Key{Qt::Key_Minus, Qt::ControlModifier, "Ctrl+-"},
                       Key{Qt::Key_0, Qt::ControlModifier, "Ctrl+0"},
                       Key{Qt::Key_Escape, Qt::NoModifier, "Esc"},
                       Key{Qt::Key_PageDown, Qt::NoModifier, "PageDown"},
                       Key{Qt::Key_PageUp, Qt::NoModifier, "PageUp"},
                       Key{Qt::Key_Period, Qt::NoModifier, "."},
                       Key{Qt::Key_Comma, Qt::NoModifier, ","}};

// After one action in this many the user watches for a while: the next
// up to kLongestIdleGap turns of the event pumps pass without input, so
// that runs also get to their natural end.
constexpr int kIdleGapOneIn = 5;
constexpr int kLongestIdleGap = 250;

// The step group's buttons and their widths in pixels per frame.
struct StepButton {
    QRadioButton* TForm1::*radioButton;
    int width;
};
constexpr std::array<StepButton, 5> kStepButtons = {{{&TForm1::RadioButton3, 1},
                                                     {&TForm1::RadioButton4, 2},
                                                     {&TForm1::RadioButton5, 5},
                                                     {&TForm1::RadioButton6, 10},
                                                     {&TForm1::RadioButton7, 20}}};

// The object choice: each button and the holder of its picture.
struct ObjectButton {
    QRadioButton* TForm1::*radioButton;
    PictureBox* TForm1::*picture;
};
constexpr std::array<ObjectButton, 5> kObjectButtons = {
    {{&TForm1::RadioButton1, &TForm1::Image3},
     {&TForm1::RadioButton2, &TForm1::Image4},
     {&TForm1::RadioButton8, &TForm1::Image5},
     {&TForm1::RadioButton9, &TForm1::Image6},
     {&TForm1::RadioButton10, &TForm1::Image7}}};

// An action, even opening a window under the sanitizers, takes far less.
constexpr std::chrono::seconds kWatchdogPeriod{20};

// Actions shown in a failure report, up to the failing one.
constexpr int kReportedActions = 40;

// Significant digits of a speed or gamma in a report: enough to tell two
// bar positions apart, few enough to read.
constexpr int kShownDigits = 15;

enum class ScrollMove { kToMinimum, kToMaximum, kDrag, kSingleStep, kPageStep };
constexpr int kScrollMoves = static_cast<int>(ScrollMove::kPageStep) + 1;

bool SameFrame(const ComputedFrame& a, const ComputedFrame& b) {
    const RenderState& x = a.renderState;
    const RenderState& y = b.renderState;
    return a.objectShift == b.objectShift && x.speedRatio == y.speedRatio &&
           x.lorentzFactor == y.lorentzFactor && x.cameraDistance == y.cameraDistance &&
           x.cameraTime == y.cameraTime && x.view == y.view && x.sampling == y.sampling;
}

QString Describe(const ComputedFrame& frame) {
    const RenderState& state = frame.renderState;
    return QStringLiteral("shift %1, v/c %2, gamma %3, distance %4, camera time %5")
        .arg(frame.objectShift)
        .arg(state.speedRatio, 0, 'g', kShownDigits)
        .arg(state.lorentzFactor, 0, 'g', kShownDigits)
        .arg(state.cameraDistance)
        .arg(state.cameraTime);
}

}  // namespace

RandomSession::RandomSession(std::uint32_t seed, int actionCount)
    : seed_(seed), actionCount_(actionCount), random_(seed) {
    connect(&watchdog_, &QTimer::timeout, this, &RandomSession::CheckProgress);
    // A small picture that loads, a file that is refused, a photo that
    // takes a while, a drawing the counts refuse at once (10 <use>s of 10
    // ..., 6 deep) and a heavy one within them, drawn at the object's size.
    constexpr int kOwnWidth = 40;
    constexpr int kOwnHeight = 60;
    QImage picture(kOwnWidth, kOwnHeight, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    const QString good = pictureFolder_.filePath(QStringLiteral("own.png"));
    picture.save(good, "PNG");
    constexpr int kPhotoWidth = 1600;
    constexpr int kPhotoHeight = 1200;
    QImage photo(kPhotoWidth, kPhotoHeight, QImage::Format_RGB32);
    std::minstd_rand noise;
    for (int y = 0; y < kPhotoHeight; ++y) {
        auto* row = reinterpret_cast<QRgb*>(photo.scanLine(y));
        for (int x = 0; x < kPhotoWidth; ++x) {
            row[x] = static_cast<QRgb>(noise()) | 0xFF000000u;
        }
    }
    const QString slow = pictureFolder_.filePath(QStringLiteral("photo.png"));
    photo.save(slow, "PNG");
    constexpr int kUseWidth = 10;
    constexpr int kUseLevels = 6;
    constexpr int kHeavyRectangles = 9'000;
    const QByteArray heavy =
        "<svg xmlns='http://www.w3.org/2000/svg' width='4100' height='3000'>" +
        QByteArray("<rect width='4100' height='3000' fill='#208040' fill-opacity='0.5'/>")
            .repeated(kHeavyRectangles) +
        "</svg>";
    const auto write = [this](const QString& name, const QByteArray& bytes) {
        QFile file(pictureFolder_.filePath(name));
        if (file.open(QIODevice::WriteOnly)) {
            file.write(bytes);
        }
        return file.fileName();
    };
    ownPictures_ = {good, write(QStringLiteral("notes.png"), "not a picture"), slow,
                    write(QStringLiteral("uses.svg"), UseTreeSvg(kUseWidth, kUseLevels)),
                    write(QStringLiteral("heavy.svg"), heavy)};
    for (const QString& path : ownPictures_) {
        const PictureFile::Result read =
            PictureFile::Read(std::filesystem::path(QFile::encodeName(path).toStdString()));
        if (const auto* image = std::get_if<QImage>(&read)) {
            ownObjects_.push_back(PictureFile::ObjectPicture(*image));
        }
    }
}

RandomSession::~RandomSession() {
    form_.reset();
    // The quit request of a last close may still wait in the queue.
    QCoreApplication::removePostedEvents(QCoreApplication::instance(), QEvent::Quit);
}

void RandomSession::Run() {
    watchdog_.start(kWatchdogPeriod);
    Schedule();
    while (!finished_ && !Failed()) {
        if (!form_ || closing_) {
            ReplaceWindow();
            continue;
        }
        QApplication::exec();
        if (finished_ || Failed()) {
            break;
        }
        if (!closing_) {
            Fail(performed_, QStringLiteral("the event loop ended with the window open"));
            break;
        }
        // Control is back in the main loop, so every handler has returned.
        const SimulationState& state = form_->State();
        if (form_->IsRunning() || !state.stopRequested || state.paused) {
            Fail(performed_, QStringLiteral("after \"%1\" the event loop ended with: running %2, "
                                            "stop requested %3, paused %4")
                                 .arg(closedBy_)
                                 .arg(form_->IsRunning())
                                 .arg(state.stopRequested)
                                 .arg(state.paused));
        }
    }
    watchdog_.stop();
    if (finished_ && !Failed() && !loopAnswered_) {
        Fail(performed_, QStringLiteral("the event loop no longer answers"));
    }
}

QString RandomSession::Report() const {
    if (!failure_) {
        return {};
    }
    return QStringLiteral("seed %1, action #%2 of %3: %4")
        .arg(seed_)
        .arg(failure_->actionIndex)
        .arg(actionCount_)
        .arg(failure_->what);
}

QString RandomSession::RecentActions() const {
    QString actions = QStringLiteral("the last actions, [the state each was issued in]:");
    const std::size_t shown = std::min<std::size_t>(log_.size(), kReportedActions);
    for (auto entry = log_.end() - static_cast<std::ptrdiff_t>(shown); entry != log_.end();
         ++entry) {
        actions += QStringLiteral("\n  ") + *entry;
    }
    return actions;
}

void RandomSession::Schedule() {
    QTimer::singleShot(0, this, &RandomSession::Step);
}

// Every step schedules exactly one successor, except the last, so exactly
// one step is ever pending.
void RandomSession::Step() {
    if (finished_ || Failed()) {
        return;
    }
    if (!form_ || closing_) {
        // Nothing to click until the event loop has ended and a fresh
        // window is open.
        Schedule();
        return;
    }
    // The program is taking events: a run, even one left to itself, moves on.
    ++progress_;
    if (performed_ == actionCount_) {
        Finish();
        return;
    }
    Schedule();
    if (idleSteps_ > 0) {
        --idleSteps_;
        return;
    }
    Act();
}

void RandomSession::Act() {
    // A refusal that arrived meanwhile is read and closed.
    if (form_->RefusalMessage() != nullptr && form_->RefusalMessage()->isVisible()) {
        form_->RefusalMessage()->close();
    }
    const std::vector<Action> actions = AvailableActions();
    const int total = std::accumulate(actions.begin(), actions.end(), 0,
                                      [](int sum, const Action& a) { return sum + a.weight; });
    int pick = std::uniform_int_distribution<int>(0, total - 1)(random_);
    auto chosen = actions.begin();
    while (pick >= chosen->weight) {
        pick -= chosen->weight;
        ++chosen;
    }
    Do(*chosen, ++performed_);
    if (std::uniform_int_distribution<int>(1, kIdleGapOneIn)(random_) == 1) {
        idleSteps_ = std::uniform_int_distribution<int>(1, kLongestIdleGap)(random_);
    }
}

void RandomSession::Do(const Action& action, int index) {
    ++actionsDone_;
    const QString situation = Situation();
    ++depth_;
    const QString description = Perform(action, index, situation);
    --depth_;
    CheckInvariants(index, description);
}

// Ends a run that is still going after the last action, as a user would.
void RandomSession::Finish() {
    if (depth_ == 0 && !form_->IsRunning()) {
        finished_ = true;
        QTimer::singleShot(0, this, [this] {
            loopAnswered_ = true;
            QCoreApplication::exit(0);
        });
        return;
    }
    Schedule();
    if (!form_->IsRunning()) {
        // Inside a pump of Reset or "Bild berechnen", which return by
        // themselves.
        return;
    }
    if (Reachable(form_->Button7)) {
        Do({Kind::kButton, form_->Button7, 0}, performed_);
    } else if (Reachable(form_->Button4)) {
        Do({Kind::kButton, form_->Button4, 0}, performed_);
    } else if (depth_ < kMaxNesting) {
        Do({Kind::kButton, form_->Button5, 0}, performed_);
    }
}

std::vector<RandomSession::Action> RandomSession::AvailableActions() const {
    TForm1& form = *form_;
    // Deep down, only controls whose handlers pump no events.
    const bool mayPump = depth_ < kMaxNesting;
    std::vector<Action> actions;
    const auto offer = [&](Kind kind, QWidget* control, int weight) {
        if (Reachable(control)) {
            actions.push_back({kind, control, weight});
        }
    };
    if (mayPump || form.IsRunning()) {
        // Start during a run restarts the running loop; it nests none.
        offer(Kind::kButton, form.Button1, kWeightStart);
    }
    offer(Kind::kButton, form.Button3, kWeightPause);
    offer(Kind::kButton, form.Button4, kWeightContinue);
    offer(Kind::kButton, form.Button6, kWeightInfo);
    offer(Kind::kButton, form.Button7, kWeightSimulation);
    offer(Kind::kButton, form.Button2, kWeightEnd);
    if (mayPump) {
        offer(Kind::kButton, form.Button5, kWeightReset);
        offer(Kind::kButton, form.Button8, kWeightCompute);
        // ▶ while idle starts a run; both present a frame through the pump.
        offer(Kind::kButton, form.StepForwardButton, kWeightStep);
        offer(Kind::kButton, form.StepBackButton, kWeightStep);
        for (const ObjectButton& object : kObjectButtons) {
            offer(Kind::kRadioButton, form.*object.radioButton, kWeightObject);
        }
        // A solid resets as a picture does, and is drawn by its tracer.
        for (QRadioButton* solid : form.SolidChoices) {
            offer(Kind::kRadioButton, solid, kWeightObject);
        }
    }
    for (const StepButton& step : kStepButtons) {
        offer(Kind::kRadioButton, form.*step.radioButton, kWeightStepWidth);
    }
    for (QScrollBar* scrollBar : {form.ScrollBar1, form.ScrollBar2, form.ScrollBar3}) {
        offer(Kind::kScrollBar, scrollBar, kWeightScrollBar);
    }
    // A view switch redraws without pumping.
    for (QRadioButton* view : {form.ViewCamera, form.ViewContraction, form.ViewLightTravel}) {
        offer(Kind::kRadioButton, view, kWeightView);
    }
    offer(Kind::kButton, form.ComparisonCheck, kWeightComparison);
    offer(Kind::kComboBox, form.ComparisonChoice, kWeightComparison);
    offer(Kind::kComboBox, form.TempoChoice, kWeightComparison);
    offer(Kind::kButton, form.SamplingCheck, kWeightComparison);
    for (QPushButton* zoom : {form.ZoomOutButton, form.ZoomResetButton, form.ZoomInButton}) {
        offer(Kind::kButton, zoom, kWeightView);
    }
    if (mayPump) {
        // Space may start a run, R resets, a good own picture resets.
        actions.push_back({Kind::kKey, nullptr, kWeightKey});
    }
    // Presentation mode: its way in and out, its play button (a run, as
    // Space), its view choice (a redraw through the window's button).
    offer(Kind::kButton, form.PresentationButton, kWeightView);
    offer(Kind::kButton, form.Presentation()->LeaveButton(), kWeightView);
    offer(Kind::kComboBox, form.Presentation()->ViewChoice(), kWeightView);
    if (mayPump) offer(Kind::kButton, form.Presentation()->PlayButton(), kWeightStep);
    // Loads and their results go on while runs pump events.
    offer(Kind::kOwnPicture, form.OwnPictureButton, kWeightOwnPicture);
    offer(Kind::kButton, form.PictureLoadingNotice().CancelButton(), kWeightOwnPicture);
    // The window's close box is always there, also over the info page.
    actions.push_back({Kind::kCloseBox, nullptr, kWeightCloseBox});
    return actions;
}

// Shown and not covered, e.g. by the info page: a mouse can reach it.
bool RandomSession::Reachable(const QWidget* control) const {
    if (!control->isVisible()) {
        return false;
    }
    const QWidget* top = form_->childAt(control->mapTo(form_.get(), control->rect().center()));
    return top == control || control->isAncestorOf(top);
}

QString RandomSession::Perform(const Action& action, int index, const QString& situation) {
    TForm1& form = *form_;
    QString description;
    switch (action.kind) {
        case Kind::kButton: {
            auto* button = static_cast<QAbstractButton*>(action.control);
            description =
                QStringLiteral("click %1 \"%2\"").arg(button->objectName(), button->text());
            Log(index, description, situation);
            if (button == form.Button2) {
                closing_ = true;
                closedBy_ = description;
            }
            const bool stepping = button == form.StepForwardButton || button == form.StepBackButton;
            const bool pausedRun = form.IsRunning() && form.State().paused;
            const int actionsBefore = actionsDone_;
            Click(button);
            // Nothing nested inside the step (a Weiter, say) may continue it.
            if (stepping && pausedRun && form_ && actionsDone_ == actionsBefore &&
                form_->IsRunning() && !form_->State().paused) {
                Fail(index, QStringLiteral("\"%1\" continued a paused run").arg(description));
            }
            break;
        }
        case Kind::kRadioButton: {
            auto* radioButton = static_cast<QRadioButton*>(action.control);
            description = QStringLiteral("click %1 \"%2\"")
                              .arg(radioButton->objectName(), radioButton->text());
            Log(index, description, situation);
            ClickIndicator(radioButton);
            break;
        }
        case Kind::kScrollBar:
            description = MoveScrollBar(static_cast<QScrollBar*>(action.control), index, situation);
            break;
        case Kind::kComboBox: {
            auto* comboBox = static_cast<QComboBox*>(action.control);
            const int choice =
                std::uniform_int_distribution<int>(0, comboBox->count() - 1)(random_);
            description = QStringLiteral("choose \"%1\" in %2")
                              .arg(comboBox->itemText(choice), comboBox->objectName());
            Log(index, description, situation);
            comboBox->setCurrentIndex(choice);
            break;
        }
        case Kind::kKey:
            description = PressKey(index, situation);
            break;
        case Kind::kOwnPicture:
            description = LoadOwnPicture(index, situation);
            break;
        case Kind::kCloseBox:
            description = QStringLiteral("close box");
            Log(index, description, situation);
            closing_ = true;
            closedBy_ = description;
            form.close();
            break;
    }
    return description;
}

// To either end (Home, End), dragged to any position, or by an arrow or a
// click in the trough.
QString RandomSession::MoveScrollBar(QScrollBar* scrollBar, int index, const QString& situation) {
    const auto move =
        static_cast<ScrollMove>(std::uniform_int_distribution<int>(0, kScrollMoves - 1)(random_));
    const bool right = std::uniform_int_distribution<int>(0, 1)(random_) == 1;
    const QString direction = right ? QStringLiteral("right") : QStringLiteral("left");
    const QString name = scrollBar->objectName();
    const int from = scrollBar->value();
    QString description;
    switch (move) {
        case ScrollMove::kToMinimum:
            description = QStringLiteral("%1 from %2 to its minimum").arg(name).arg(from);
            Log(index, description, situation);
            scrollBar->triggerAction(QAbstractSlider::SliderToMinimum);
            break;
        case ScrollMove::kToMaximum:
            description = QStringLiteral("%1 from %2 to its maximum").arg(name).arg(from);
            Log(index, description, situation);
            scrollBar->triggerAction(QAbstractSlider::SliderToMaximum);
            break;
        case ScrollMove::kDrag: {
            const int to = std::uniform_int_distribution<int>(scrollBar->minimum(),
                                                              scrollBar->maximum())(random_);
            description = QStringLiteral("%1 dragged from %2 to %3").arg(name).arg(from).arg(to);
            Log(index, description, situation);
            scrollBar->setSliderPosition(to);
            break;
        }
        case ScrollMove::kSingleStep:
            description =
                QStringLiteral("%1 from %2 one step %3").arg(name).arg(from).arg(direction);
            Log(index, description, situation);
            scrollBar->triggerAction(right ? QAbstractSlider::SliderSingleStepAdd
                                           : QAbstractSlider::SliderSingleStepSub);
            break;
        case ScrollMove::kPageStep:
            description =
                QStringLiteral("%1 from %2 one page %3").arg(name).arg(from).arg(direction);
            Log(index, description, situation);
            scrollBar->triggerAction(right ? QAbstractSlider::SliderPageStepAdd
                                           : QAbstractSlider::SliderPageStepSub);
            break;
    }
    return description;
}

// To the control that has the focus, as from a keyboard; the window acts on
// the keys that control does not use itself.
QString RandomSession::PressKey(int index, const QString& situation) {
    const Key& key =
        kKeys[std::uniform_int_distribution<std::size_t>(0, kKeys.size() - 1)(random_)];
    QWidget* target = form_->focusWidget() != nullptr ? form_->focusWidget() : form_.get();
    const QString description =
        QStringLiteral("key %1 on %2").arg(QString::fromLatin1(key.name), target->objectName());
    Log(index, description, situation);
    QTest::keyClick(target, key.key, key.modifiers);
    return description;
}

// What the file dialog of "Eigenes Bild …" would hand over. The window
// decodes it on another thread: it has returned to its event loop, the
// notice shown, before any decoding is done.
QString RandomSession::LoadOwnPicture(int index, const QString& situation) {
    const QString& path = ownPictures_[std::uniform_int_distribution<std::size_t>(
        0, ownPictures_.size() - 1)(random_)];
    const QString description = QStringLiteral("own picture %1").arg(QFileInfo(path).fileName());
    Log(index, description, situation);
    form_->LoadOwnPicture(path);
    if (form_->LoadingPicture() != path ||
        !form_->PictureLoadingNotice().Frame()->isVisibleTo(form_.get())) {
        Fail(index, QStringLiteral("\"%1\" is not loading in the background").arg(description));
    }
    return description;
}

void RandomSession::Log(int index, const QString& description, const QString& situation) {
    log_.push_back(QStringLiteral("#%1 %2 [%3]").arg(index).arg(description, situation));
}

QString RandomSession::Situation() const {
    const TForm1& form = *form_;
    QString situation;
    if (form.IsRunning()) {
        situation =
            form.State().paused ? QStringLiteral("running, paused") : QStringLiteral("running");
    } else {
        situation =
            form.State().paused ? QStringLiteral("idle, paused flag set") : QStringLiteral("idle");
    }
    if (form.Panel1->isVisible()) {
        situation += QStringLiteral(", info page");
    }
    if (depth_ > 0) {
        situation += QStringLiteral(", nested %1 deep").arg(depth_);
    }
    return situation;
}

void RandomSession::CheckInvariants(int index, const QString& description) {
    const TForm1& form = *form_;
    const auto fail = [&](const QString& what) {
        Fail(index, QStringLiteral("after \"%1\": %2").arg(description, what));
    };
    if (closing_ && !form.isHidden()) {
        fail(QStringLiteral("the window is still shown after closing"));
    }
    if (form.Button3->isHidden() == form.Button4->isHidden()) {
        fail(form.Button3->isHidden() ? QStringLiteral("neither \"Pause\" nor \"Weiter\" is shown")
                                      : QStringLiteral("both \"Pause\" and \"Weiter\" are shown"));
    }
    CheckControlsAgree(index, description);
    const int shift = form.State().objectShift;
    if ((shift < 0 || shift > controls::kLargestRunShift) && shift != Simulation::kParkingShift) {
        fail(QStringLiteral("ObjectShift is %1").arg(shift));
    }

    const ComputedFrame& last = form.LastComputedFrame();
    const RenderState& state = last.renderState;
    const long position = std::lround(state.speedRatio * controls::kSpeedPositionsPerLightSpeed);
    if (position < controls::kSpeedMinimum || position > controls::kSpeedMaximum ||
        controls::SpeedRatioForPosition(static_cast<int>(position)) != state.speedRatio) {
        fail(QStringLiteral("the last frame's speed is no bar position: ") + Describe(last));
    } else if (state.lorentzFactor != LorentzFactor(state.speedRatio)) {
        fail(QStringLiteral("the last frame's gamma is not that of its speed: ") + Describe(last));
    } else if (last.objectShift < 0 || last.objectShift > controls::kLargestRunShift) {
        fail(QStringLiteral("the last frame's shift is out of range: ") + Describe(last));
    } else {
        const int cameraTime = CameraTimeForShift(last.objectShift, state.speedRatio,
                                                  state.lorentzFactor, state.cameraDistance);
        if (state.cameraTime != cameraTime) {
            fail(QStringLiteral("the last frame's camera time should be %1: ").arg(cameraTime) +
                 Describe(last));
        }
    }
    if (state.cameraDistance < controls::kDistanceMinimum ||
        state.cameraDistance > controls::kSolidDistanceMaximum) {
        fail(QStringLiteral("the last frame's distance is out of range: ") + Describe(last));
    }
    const Raster& frame = form.FrameBitmap();
    if (frame.Width() != geometry::kFrameWidth || frame.Height() != geometry::kFrameHeight) {
        fail(QStringLiteral("FrameBitmap is %1 x %2").arg(frame.Width()).arg(frame.Height()));
    }
    // A picture decoded meanwhile resets from the event loop, and this
    // action may have come in while that reset lets events through.
    if (depth_ == 0 && !form.IsRunning() && !form.IsPumpingEvents() && !closing_) {
        CheckQuietFrame(index, description);
    }
}

// The settings and the value displays follow the controls that set them.
void RandomSession::CheckControlsAgree(int index, const QString& description) {
    const TForm1& form = *form_;
    const SimulationSettings& state = form.Settings();
    const auto fail = [&](const QString& what) {
        Fail(index, QStringLiteral("after \"%1\": %2").arg(description, what));
    };
    const double speedRatio = controls::SpeedRatioForPosition(form.ScrollBar1->value());
    if (state.speedRatio != speedRatio || state.cameraDistance != form.ScrollBar2->value()) {
        fail(QStringLiteral("the speed %1 and distance %2 set do not follow their bars at %3 "
                            "and %4")
                 .arg(state.speedRatio, 0, 'g', kShownDigits)
                 .arg(state.cameraDistance)
                 .arg(form.ScrollBar1->value())
                 .arg(form.ScrollBar2->value()));
    }
    // Until the speed bar first moves, its display keeps the start text,
    // written with a decimal comma.
    const bool speedShown =
        form.Edit1->text() == DisplayFormat::SpeedText(speedRatio) ||
        (form.ScrollBar1->value() == controls::kSpeedInitial &&
         form.Edit1->text() == DisplayFormat::SpeedText(speedRatio, QLocale(QLocale::German)));
    if (!speedShown || form.Edit2->text() != DisplayFormat::DistanceText(state.cameraDistance)) {
        fail(QStringLiteral("the displays show %1 and %2 for the bars at %3 and %4")
                 .arg(form.Edit1->text(), form.Edit2->text())
                 .arg(form.ScrollBar1->value())
                 .arg(form.ScrollBar2->value()));
    }
    const auto checked =
        std::find_if(kStepButtons.begin(), kStepButtons.end(),
                     [&](const StepButton& step) { return (form.*step.radioButton)->isChecked(); });
    if (checked == kStepButtons.end() || checked->width != state.stepWidth) {
        fail(QStringLiteral("StepWidth %1 is not that of the checked step button")
                 .arg(state.stepWidth));
    }
}

// With nothing going on, the rest view holds the chosen object, and
// FrameBitmap exactly the frame its record describes, of that object.
void RandomSession::CheckQuietFrame(int index, const QString& description) {
    const TForm1& form = *form_;
    const ComputedFrame& last = form.LastComputedFrame();
    const Raster& object = form.Image2->Picture();
    const auto chosen = std::find_if(
        kObjectButtons.begin(), kObjectButtons.end(),
        [&](const ObjectButton& button) { return (form.*button.radioButton)->isChecked(); });
    const SolidObject* const solid = form.ChosenSolid();
    // A solid takes the object choice's check (and the rest view shows the
    // solid, which no picture holder holds).
    const bool shown =
        solid != nullptr ||
        (chosen == kObjectButtons.end()
             ? std::find(ownObjects_.begin(), ownObjects_.end(), object) != ownObjects_.end()
             : chosen != kObjectButtons.end() && (form.*chosen->picture)->Picture() == object);
    if (!shown) {
        Fail(index, QStringLiteral("after \"%1\": the rest view does not show the chosen object")
                        .arg(description));
    }
    if (!expectedFrom_ || !SameFrame(*expectedFrom_, last) || !(expectedObject_ == object) ||
        solid != nullptr) {
        expectedFrame_ = Raster(geometry::kFrameWidth, geometry::kFrameHeight);
        ClearToBackground(expectedFrame_, form.Image1->Picture());
        DrawObject(expectedFrame_, object, solid, last.renderState);
        expectedFrom_ = last;
        expectedObject_ = object;
    }
    if (!(form.FrameBitmap() == expectedFrame_)) {
        Fail(index, QStringLiteral("after \"%1\", with nothing going on: FrameBitmap is not the "
                                   "frame of the chosen object at %2")
                        .arg(description, Describe(last)));
    }
    CheckQuietViews(index, description);
}

// The chosen view is the one shown, the comparison frame is the same
// instant in its view while it is on, and the readouts name that instant.
void RandomSession::CheckQuietViews(int index, const QString& description) {
    const TForm1& form = *form_;
    const ComputedFrame& last = form.LastComputedFrame();
    const auto fail = [&](const QString& what) {
        Fail(index, QStringLiteral("after \"%1\": %2").arg(description, what));
    };
    const ViewKind chosen = form.ViewContraction->isChecked()   ? ViewKind::kContraction
                            : form.ViewLightTravel->isChecked() ? ViewKind::kLightTravel
                                                                : ViewKind::kCamera;
    if (last.renderState.view != chosen) {
        fail(QStringLiteral("the frame shows another view than the one chosen"));
    }
    // It hides with the frame view under the info page.
    if ((form.ComparisonCheck->isChecked() && form.Panel1->isHidden()) ==
        form.ComparisonScroll->isHidden()) {
        fail(QStringLiteral("the comparison frame view does not follow its switch"));
    }
    if (form.ComparisonCheck->isChecked()) {
        RenderState comparison = last.renderState;
        comparison.view =
            kViewKinds[static_cast<std::size_t>(form.ComparisonChoice->currentIndex())];
        Raster expected(geometry::kFrameWidth, geometry::kFrameHeight);
        ClearToBackground(expected, form.Image1->Picture());
        DrawObject(expected, form.Image2->Picture(), form.ChosenSolid(), comparison);
        if (!(form.ComparisonBitmap() == expected)) {
            fail(QStringLiteral("the comparison frame is not the same instant in its view: ") +
                 Describe(last));
        }
    }
    // The readouts name the frame on the screen; a frame computed but not
    // yet painted is shown at the frame view's next paint.
    form.PaintBox1->repaint();
    if (form.ShiftReadout->text() != DisplayFormat::Number(last.objectShift) ||
        form.CameraTimeReadout->text() != DisplayFormat::Number(last.renderState.cameraTime) ||
        form.SpeedReadout->text() != DisplayFormat::Number(last.renderState.speedRatio) ||
        form.LorentzFactorReadout->text() !=
            DisplayFormat::LorentzFactorText(last.renderState.lorentzFactor)) {
        fail(QStringLiteral("the readouts do not name the frame shown: ") + Describe(last));
    }
}

void RandomSession::CheckProgress() {
    if (progress_ != progressAtLastCheck_) {
        progressAtLastCheck_ = progress_;
        return;
    }
    const QString where =
        !form_     ? QStringLiteral("no window")
        : closing_ ? QStringLiteral("the event loop did not end after \"%1\"").arg(closedBy_)
                   : Situation();
    Fail(performed_,
         QStringLiteral("nothing happened for %1 s: %2").arg(kWatchdogPeriod.count()).arg(where));
}

// Called with no handler on the stack: the old window can go.
void RandomSession::ReplaceWindow() {
    form_.reset();
    // Closing the last window queued a second quit request, which would
    // end the next event loop at once.
    QCoreApplication::removePostedEvents(QCoreApplication::instance(), QEvent::Quit);
    closing_ = false;
    std::unique_ptr<TForm1> form = OpenForm(kNoFramePeriod);
    if (!form) {
        Fail(performed_, QStringLiteral("a new window did not finish its start-up"));
        return;
    }
    ++progress_;
    form_ = std::move(form);
}

// Keeps the first failure, then ends the session as a user would: closing
// the window releases a pause and ends a run, and the event loop ends.
void RandomSession::Fail(int index, const QString& what) {
    if (failure_) {
        return;
    }
    failure_ = Failure{index, what};
    if (form_ && !closing_) {
        closing_ = true;
        form_->close();
    }
    QCoreApplication::exit(0);
}

}  // namespace relcam::test
