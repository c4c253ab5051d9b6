#pragma once

#include <QCoreApplication>
#include <QString>

#include "fileio/WriteFailure.h"

namespace relcam {

// The window's wording of why a file was not written, in the current
// language. Frequent errors of the system have their own texts; any other
// shows the system's number and its own text.
class WriteFailureText {
    Q_DECLARE_TR_FUNCTIONS(relcam::WriteFailureText)

  public:
    // "„run.gif“ konnte nicht geschrieben werden: das ist ein Ordner."
    static QString Message(const QString& fileName, const WriteFailure& failure);

    // "das ist ein Ordner", "auf dem Datenträger ist kein Platz mehr".
    static QString Reason(const WriteFailure& failure);
};

}  // namespace relcam
