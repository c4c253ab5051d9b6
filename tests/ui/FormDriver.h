#pragma once

#include <QImage>
#include <QObject>
#include <QTimer>
#include <chrono>
#include <memory>
#include <vector>

#include "imaging/Raster.h"
#include "ui/Unit1.h"

class QAbstractButton;
class QRadioButton;

namespace relcam::test {

// Frames follow each other as fast as they are computed.
inline constexpr std::chrono::nanoseconds kNoFramePeriod{0};

// A shown, maximised window whose start frame has been computed.
std::unique_ptr<TForm1> OpenForm(std::chrono::nanoseconds framePeriod = kNoFramePeriod);

// A left click in the middle of the button, as a user's.
void Click(QAbstractButton* button);
// A left click on the radio button's indicator.
void ClickIndicator(QRadioButton* radioButton);
// Leaves the info page: "Simulation".
void ShowSimulation(TForm1& form);

// Loads the own picture in `path` as "Eigenes Bild …" does and waits until
// the window has used or refused it; tells whether it was used.
bool LoadOwnPicture(TForm1& form, const QString& path);

// Scrolls the window's working area so that `point` of `control` comes
// into view, as a user would, and tells whether it then lies inside the
// window's visible part.
bool ScrollIntoView(TForm1& form, QWidget* control, QPoint point);

// Runs `action` at the event loop's next turn; inside a run, at its next
// event pump.
template <typename Action>
void Soon(TForm1& form, Action action) {
    QTimer::singleShot(0, &form, action);
}

// The frame that a reset shows for `objectPicture` at the start settings:
// speed 0.80, distance 40, camera time 0.
// `image` with the frame pixels under the foot-point mark painted over in
// one colour; `scale` is device pixels per frame pixel. Masking both a
// view's picture and the frame it shows compares everything else.
QImage WithoutFootPointMark(QImage image, qreal scale = 1.0);
// A frame view's picture in RGB32, the foot-point mark masked.
QImage ShownFrame(QWidget* view);

Raster ResetFrame(const Raster& objectPicture);
// The frame for a hand-set shift at the start settings.
Raster FrameAtCameraTime(const Raster& objectPicture, int cameraTime);

// Records the object shift at every paint of the frame view, i.e. the
// shift of every frame shown.
class FrameRecorder : public QObject {
    Q_OBJECT

  public:
    explicit FrameRecorder(TForm1& form);

    // The shifts of the frames painted, repeated paints of one frame
    // counted once.
    const std::vector<int>& Shifts() const { return shifts_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    TForm1& form_;
    std::vector<int> shifts_;
};

}  // namespace relcam::test
