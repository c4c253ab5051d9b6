#pragma once

#include <QStringList>
#include <QWidget>
#include <array>
#include <functional>

#include "content/KeyTable.h"
#include "lesson/LessonModel.h"
#include "ui/PresentationRestView.h"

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
// caption; magnified, the frames grow into the screen's height and follow
// the camera marker; the object at rest under them where the height leaves
// room; the readouts in type large enough for the back of a room, the
// pointer's and the ruler's readings beside them; and one slim bar with the
// controls a lesson needs, the object and the solid among them. It owns no
// state: its settings are bound to the lesson model (SettingBinding) as the
// window's controls are, its run and zoom buttons act as the window's keys,
// its readouts follow the model's frames shown, and its frames' rulers and
// readings are the window's (TForm1 gives each frame a FrameProbe). Its
// texts come from the window (SetCaptions), in the window's language.
class PresentationView : public QWidget {
    Q_OBJECT

  public:
    // The texts it shows, in the window's language.
    struct Captions {
        QString start, pause, resume, reset, stepBackTip, stepForwardTip;
        QString tempo, speed, distance, step, comparison, sampling, samplingTip;
        QString projection, projectionTip;
        QString object, solid;
        QStringList tempos, views, steps, objects, solids;
        // v/c, gamma, t, shift; the column abreast, the object column and
        // the light's emission time under the pointer, the ruler.
        std::array<QString, 8> readouts;
    };
    static constexpr std::size_t kFrameReadouts = 4;
    static constexpr std::size_t kReadings = 4;
    // A key's action, as the window performs it.
    using Act = std::function<void(keys::KeyAction)>;

    // `frame` and `comparison` view the window's frame memories.
    // `restView` is the window's rest view, drawn here scaled.
    PresentationView(const QImage& frame, const QImage& comparison,
                     const PresentationRestView::Source& restView, Act act,
                     std::function<void()> leave, QWidget* parent);

    // Binds the bar to the lesson, once, before it is first shown.
    void Attach(LessonModel& model, SettingBinding& binding);
    void SetCaptions(const Captions& captions);
    // The readings' values, as the window's readouts show them.
    void ShowReadings(const std::array<QString, kReadings>& values);
    // The lesson's note as the window words it (the camera too close to
    // the solid, a run that ended before the object appeared to pass the
    // camera); empty for none.
    void ShowNote(const QString& note);
    // A part placed over the view (the guided lesson's prompt) that must
    // cover no frame: while it shows, the frames leave its height free
    // above the readouts.
    void KeepRoomFor(QWidget* part);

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
    QComboBox* ObjectChoice() const { return object_; }
    QComboBox* SolidChoice() const { return solid_; }
    QPushButton* ZoomInButton() const { return zoomIn_; }
    QPushButton* ZoomOutButton() const { return zoomOut_; }
    QLabel* ZoomLabel() const { return zoomLabel_; }
    const std::array<QLabel*, kFrameReadouts>& ReadoutValues() const { return values_; }
    const std::array<QLabel*, kReadings>& ReadingValues() const { return readingValues_; }
    PresentationRestView* RestView() const { return restView_; }
    ScaledFrameView* FrameView() const { return frameView_; }
    ScaledFrameView* ComparisonView() const { return comparisonView_; }
    QLabel* FrameCaption() const { return frameCaption_; }
    QLabel* ComparisonCaption() const { return comparisonCaption_; }
    QLabel* Note() const { return note_; }

  protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void CreateBar();
    // Type sizes for the window's height: readouts at least kReadoutPoints,
    // growing with the screen.
    void ScaleType();
    void FitFrames();
    void Retranslate();
    // The magnification's label, and the frames' place for it.
    void ShowZoom();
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
    PresentationRestView* restView_;
    std::array<QLabel*, kFrameReadouts> captions_{};
    std::array<QLabel*, kFrameReadouts> values_{};
    std::array<QLabel*, kReadings> readingCaptions_{};
    std::array<QLabel*, kReadings> readingValues_{};
    QWidget* readouts_;
    QWidget* readings_;
    QLabel* note_;
    QWidget* roomKept_ = nullptr;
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
    QCheckBox* projection_;
    QLabel* speedLabel_;
    QSlider* speed_;
    QLabel* distanceLabel_;
    QSlider* distance_;
    QLabel* stepLabel_;
    QComboBox* step_;
    QLabel* objectLabel_;
    QComboBox* object_;
    QLabel* solidLabel_;
    QComboBox* solid_;
    QPushButton* zoomOut_;
    QPushButton* zoomReset_;
    QPushButton* zoomIn_;
    QLabel* zoomLabel_;
    QPushButton* leave_;
};

}  // namespace relcam
