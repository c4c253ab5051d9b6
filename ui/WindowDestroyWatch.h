#pragma once

#include <QAbstractNativeEventFilter>
#include <functional>

class QWidget;

namespace relcam {

// Notices when another program destroys a top-level window's native window
// without asking it to close (on X11, for example with a window manager's
// "destroy" or a script), which leaves the program running without a
// window. Elsewhere, and for windows that close normally, it does nothing.
class WindowDestroyWatch final : public QAbstractNativeEventFilter {
  public:
    // `destroyed` runs on the event thread once the native window of
    // `window` is gone.
    WindowDestroyWatch(const QWidget& window, std::function<void()> destroyed);
    ~WindowDestroyWatch() override;

    WindowDestroyWatch(const WindowDestroyWatch&) = delete;
    WindowDestroyWatch& operator=(const WindowDestroyWatch&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

  private:
    const QWidget& window_;
    std::function<void()> destroyed_;
};

}  // namespace relcam
