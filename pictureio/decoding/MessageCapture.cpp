/*
 * Diverts Qt's messages into a list for the lifetime of an object. The thread-local current_ tells
 * the shared handler whether the calling thread is capturing; if not, the message goes to the
 * handler saved in previous_.
 */
#include "pictureio/decoding/MessageCapture.h"

namespace relcam {

MessageCapture::MessageCapture() {
    current_ = this;
    previous_ = qInstallMessageHandler(&Handle);
}

MessageCapture::~MessageCapture() {
    qInstallMessageHandler(previous_);
    current_ = nullptr;
}

QString MessageCapture::WithWarnings(QString detail) const {
    if (!warnings_.isEmpty()) {
        detail += QStringLiteral(" (%1)").arg(warnings_.join(QStringLiteral("; ")));
    }
    return detail;
}

void MessageCapture::Handle(QtMsgType type, const QMessageLogContext& context,
                            const QString& text) {
    if (current_ == nullptr) {
        if (const QtMessageHandler previous = previous_.load()) {
            previous(type, context, text);
        }
    } else if (type != QtDebugMsg && type != QtInfoMsg) {
        // simplified() folds line breaks and runs of spaces, keeping each warning on one line.
        current_->warnings_ << text.simplified();
    }
}

}  // namespace relcam
