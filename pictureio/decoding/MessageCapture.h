#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <atomic>

namespace relcam {

// Collects what the image library reports through Qt's message handler
// while it is alive, on the thread that created it; messages of other
// threads go on to the handler that was installed before. One capture per
// thread at a time.
class MessageCapture {
  public:
    MessageCapture();
    ~MessageCapture();
    MessageCapture(const MessageCapture&) = delete;
    MessageCapture& operator=(const MessageCapture&) = delete;

    // Warnings and worse; info and debug messages are not signals of damage.
    const QStringList& Warnings() const { return warnings_; }

    // `detail` followed by the warnings in parentheses, if there are any.
    QString WithWarnings(QString detail) const;

  private:
    static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& text);

    QStringList warnings_;
    static inline thread_local MessageCapture* current_ = nullptr;
    static inline std::atomic<QtMessageHandler> previous_ = nullptr;
};

}  // namespace relcam
