#pragma once

#include <QCoreApplication>
#include <QString>
#include <string>

namespace relcam {

// The window's wording of an error the system reports (errno), in the
// current language: frequent errors have their own texts, any other shows
// the system's number and the system's own (English) text.
class SystemErrorText {
    Q_DECLARE_TR_FUNCTIONS(relcam::SystemErrorText)

  public:
    // "auf dem Datenträger ist kein Platz mehr".
    static QString Reason(int systemError, const std::string& systemText);
};

}  // namespace relcam
