/*
 * Drives a real window from the tests with synthetic mouse clicks and waits on the event loop, and
 * computes the frames its output is compared with. Expected frames come from FreshFrame at fixed
 * start settings, so they depend on no window. The foot-point mark is drawn over the view and not
 * into the frame, which is why both sides of a comparison go through the same mask.
 */
#include "FormDriver.h"

#include <QAbstractButton>
#include <QEvent>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include "imaging/ApparentPositionModel.h"
#include "imaging/FrameRenderer.h"
#include "imaging/Geometry.h"
#include "ui/PaintBox.h"

namespace relcam::test {

namespace {

constexpr double kStartSpeedRatio = 0.8;
constexpr int kStartDistance = 40;

}  // namespace

// Gives null if the window is not activated within qWaitFor's default timeout, so callers check
// the result before using it.
std::unique_ptr<TForm1> OpenForm(std::chrono::nanoseconds framePeriod) {
    auto form = std::make_unique<TForm1>(framePeriod);
    form->showMaximized();
    if (!QTest::qWaitFor([&form] { return form->IsActivated(); })) {
        return nullptr;
    }
    return form;
}

void Click(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton);
}

// QRadioButton ignores clicks beside its indicator and caption, and the centre of a wide button
// can lie there.
void ClickIndicator(QRadioButton* radioButton) {
    QStyleOptionButton option;
    option.initFrom(radioButton);
    const QRect indicator =
        radioButton->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, radioButton);
    QTest::mouseClick(radioButton, Qt::LeftButton, Qt::NoModifier, indicator.center());
}

void ShowSimulation(TForm1& form) {
    Click(form.Button7);
}

bool LoadOwnPicture(TForm1& form, const QString& path) {
    // Decodes take a few seconds at most; the wait is a guard, not a measure.
    constexpr int kLongestLoadMs = 60'000;
    // A message still visible from an earlier load would make this load count as refused.
    if (form.RefusalMessage() != nullptr) {
        form.RefusalMessage()->close();
    }
    form.LoadOwnPicture(path);
    if (!QTest::qWaitFor([&form] { return form.LoadingPicture().isEmpty(); }, kLongestLoadMs)) {
        return false;
    }
    return form.RefusalMessage() == nullptr || !form.RefusalMessage()->isVisible();
}

bool ScrollIntoView(TForm1& form, QWidget* control, QPoint point) {
    // ensureVisible wants content coordinates; the check after scrolling needs the area's own.
    const QPoint onArea = control->mapTo(form.WorkingArea()->widget(), point);
    form.WorkingArea()->ensureVisible(onArea.x(), onArea.y());
    return form.WorkingArea()->viewport()->geometry().contains(
        control->mapTo(form.WorkingArea(), point));
}

Raster FrameAtCameraTime(const Raster& objectPicture, int cameraTime) {
    const RenderState state{kStartSpeedRatio, LorentzFactor(kStartSpeedRatio), kStartDistance,
                            cameraTime};
    return FreshFrame(objectPicture, state);
}

QImage WithoutFootPointMark(QImage image, qreal scale) {
    constexpr QRgb kMask = 0xFFFF00FF;
    // In device pixels, whatever ratio a grab carries.
    image.setDevicePixelRatio(1.0);
    QPainter painter(&image);
    for (const QRect& area : FrameProbe::FootPointMarkAreas()) {
        // At scale 2, an area at (10, 20) of 8 x 8 covers 16 x 16 pixels from (20, 40).
        painter.fillRect(QRectF(area.topLeft() * scale, area.size() * scale), QColor(kMask));
    }
    return image;
}

QImage ShownFrame(QWidget* view) {
    return WithoutFootPointMark(view->grab().toImage().convertToFormat(QImage::Format_RGB32));
}

Raster ResetFrame(const Raster& objectPicture) {
    return FrameAtCameraTime(objectPicture, 0);
}

FrameRecorder::FrameRecorder(TForm1& form) : form_(form) {
    form_.PaintBox1->installEventFilter(this);
}

bool FrameRecorder::eventFilter(QObject* watched, QEvent* event) {
    if (watched == form_.PaintBox1 && event->type() == QEvent::Paint) {
        const int shift = form_.State().objectShift;
        if (shifts_.empty() || shifts_.back() != shift) {
            shifts_.push_back(shift);
        }
    }
    // False lets the paint go on to the view.
    return false;
}

}  // namespace relcam::test
