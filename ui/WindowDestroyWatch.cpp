/*
 * Listens to the application's native events from construction to destruction and runs the
 * callback when an X11 destroy event names the watched window. Every event is passed on, and
 * without the xcb header none is examined.
 */
#include "ui/WindowDestroyWatch.h"

#include <QCoreApplication>
#include <QWidget>
#include <utility>

#if __has_include(<xcb/xproto.h>)
#include <xcb/xproto.h>
#define RELCAM_HAS_XCB 1
#endif

namespace relcam {

namespace {

#ifdef RELCAM_HAS_XCB
constexpr char kXcbEventType[] = "xcb_generic_event_t";
// The top bit of an event's type marks events sent by another client.
constexpr std::uint8_t kSentEventBit = 0x80;
#endif

}  // namespace

WindowDestroyWatch::WindowDestroyWatch(const QWidget& window, std::function<void()> destroyed)
    : window_(window), destroyed_(std::move(destroyed)) {
    QCoreApplication::instance()->installNativeEventFilter(this);
}

WindowDestroyWatch::~WindowDestroyWatch() {
    // The application object may be gone first; there is then no filter to remove.
    if (QCoreApplication::instance() != nullptr) {
        QCoreApplication::instance()->removeNativeEventFilter(this);
    }
}

bool WindowDestroyWatch::nativeEventFilter(const QByteArray& eventType, void* message,
                                           qintptr* result) {
    Q_UNUSED(result);
#ifdef RELCAM_HAS_XCB
    if (eventType != kXcbEventType || !window_.testAttribute(Qt::WA_WState_Created)) {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // Masking lets a sent event count too: 145 & ~0x80 = 17, XCB_DESTROY_NOTIFY.
    if ((event->response_type & ~kSentEventBit) != XCB_DESTROY_NOTIFY) {
        return false;
    }
    const auto* destroy = reinterpret_cast<const xcb_destroy_notify_event_t*>(event);
    // internalWinId only reads the id, whereas winId could create a native window.
    if (destroy->window == static_cast<xcb_window_t>(window_.internalWinId())) {
        destroyed_();
    }
#else
    Q_UNUSED(eventType);
    Q_UNUSED(message);
#endif
    return false;
}

}  // namespace relcam
