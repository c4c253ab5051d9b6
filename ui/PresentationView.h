#pragma once

#include <QStringList>
#include <QWidget>
#include <array>
#include <functional>

#include "content/KeyTable.h"
#include "lesson/LessonModel.h"

class QCheckBox;
class QComboBox;
class QImage;
class QLabel;
class QPushButton;
class QSlider;

namespace relcam {

class ScaledFrameView;
class SettingBinding;

// Presentation mode: the frame across the screen's whole width, all 1500
// columns, the comparison frame under it when it is on, each with its
// caption; the readouts in type large enough for the back of a room; and
// one slim bar with the controls a lesson needs. It owns no state: its
// settings are bound to the lesson model (SettingBinding) as the window's
// controls are, its run buttons act as the window's keys, and its readouts
// follow the model's frames shown. Its texts come from the window
// (SetCaptions), in the window's language.
class PresentationView : public QWidget {
    Q_OBJECT

  public:
    // The texts it shows, in the window's language.
    struct Captions {
        QString start, pause, resume, reset, stepBackTip, stepForwardTip;
        QString tempo, speed, distance, step, comparison, sampling, samplingTip;
        QStringList tempos, views, steps;
        std::array<QString, 4> readouts;  // v/c, gamma, t, shift
    };
    // A key's action, as the window performs it.
    using Act = std::function<void(keys::KeyAction)>;

    // `frame` and `comparison` view the window's frame memories.
    PresentationView(const QImage& frame, const QImage& comparison, Act act,
                     std::function<void()> leave, QWidget* parent);

    // Binds the bar to the lesson, once, before it is first shown.
    void Attach(LessonModel& model, SettingBinding& binding);
    void SetCaptions(const Captions& captions);

    QPushButton* PlayButton() const { return play_; }
    QPushButton* LeaveButton() const { return leave_; }
    QSlider* SpeedSlider() const { return speed_; }
    QComboBox* ViewChoice() const { return view_; }
    QSlider* DistanceSlider() const { return distance_; }
    QComboBox* StepChoice() const { return step_; }
    QComboBox* TempoChoice() const { return tempo_; }
    QCheckBox* ComparisonCheck() const { return comparison_; }
    QComboBox* ComparisonChoice() const { return comparisonChoice_; }
    QCheckBox* SamplingCheck() const { return sampling_; }
    const std::array<QLabel*, 4>& ReadoutValues() const { return values_; }
    ScaledFrameView* FrameView() const { return frameView_; }
    ScaledFrameView* ComparisonView() const { return comparisonView_; }
    QLabel* FrameCaption() const { return frameCaption_; }
    QLabel* ComparisonCaption() const { return comparisonCaption_; }

  protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void CreateBar();
    // Type sizes for the window's height: readouts at least kReadoutPoints,
    // growing with the screen.
    void ScaleType();
    void FitFrames();
    void Retranslate();
    // The play button's word and the readouts' values, for the run's state
    // and the frame shown; the frames painted anew.
    void ShowRun();
    void ShowFrames();
    // The comparison frame and both captions, shown or hidden with it.
    void ShowComparison();

    Act act_;
    LessonModel* model_ = nullptr;
    Captions texts_;

    QLabel* frameCaption_;
    ScaledFrameView* frameView_;
    QLabel* comparisonCaption_;
    ScaledFrameView* comparisonView_;
    std::array<QLabel*, 4> captions_{};
    std::array<QLabel*, 4> values_{};
    QWidget* readouts_;
    QWidget* bar_;
    QPushButton* play_;
    QPushButton* back_;
    QPushButton* forward_;
    QPushButton* reset_;
    QLabel* tempoLabel_;
    QComboBox* tempo_;
    QComboBox* view_;
    QCheckBox* comparison_;
    QComboBox* comparisonChoice_;
    QCheckBox* sampling_;
    QLabel* speedLabel_;
    QSlider* speed_;
    QLabel* distanceLabel_;
    QSlider* distance_;
    QLabel* stepLabel_;
    QComboBox* step_;
    QPushButton* leave_;
};

}  // namespace relcam
