/*
 * Builds the sentence in two steps: Reason picks a clause by the kind of failure, and Message sets
 * it behind the file name. Most kinds have a fixed clause; a failed encoding adds its format, and
 * a system error is worded by SystemErrorText from its number and text.
 */
#include "ui/WriteFailureText.h"

#include "ui/SystemErrorText.h"

namespace relcam {

QString WriteFailureText::Message(const QString& fileName, const WriteFailure& failure) {
    // Both values go into one arg() call, which replaces them in a single pass: a file named
    // "a%2.gif" keeps its "%2", where chained calls would put the reason there.
    return tr("„%1“ konnte nicht geschrieben werden: %2.").arg(fileName, Reason(failure));
}

// Gives a clause without a full stop, since Message adds it.
QString WriteFailureText::Reason(const WriteFailure& failure) {
    using Kind = WriteFailure::Kind;
    switch (failure.kind) {
        case Kind::kNotRegularFile:
            return tr("das ist keine gewöhnliche Datei");
        case Kind::kIsFolder:
            return tr("das ist ein Ordner");
        case Kind::kNotFolder:
            return tr("das ist kein Ordner");
        case Kind::kFolderNotEmpty:
            return tr("der Ordner ist nicht leer");
        case Kind::kLinkToFile:
            return tr("das ist eine symbolische Verknüpfung auf eine Datei");
        case Kind::kDanglingLink:
            return tr("das ist eine symbolische Verknüpfung ins Leere");
        case Kind::kLinkToFolder:
            return tr("das ist eine symbolische Verknüpfung auf einen Ordner");
        case Kind::kReadOnly:
            return tr("die Datei ist schreibgeschützt");
        case Kind::kCurrentFolder:
            return tr(
                "das ist der aktuelle Ordner oder sein übergeordneter; bitte einen neuen "
                "oder leeren Ordner darin angeben");
        case Kind::kPermissionDenied:
            return tr("die Berechtigung zum Schreiben fehlt");
        case Kind::kNotEncoded:
            return tr("die Daten im Format %1 ließen sich nicht erzeugen")
                .arg(QString::fromStdString(failure.format));
        case Kind::kInvalidSettings:
            return tr("die Einstellungen sind ungültig");
        case Kind::kCancelled:
            return tr("abgebrochen");
        // Leaves the switch for the return below it.
        case Kind::kSystemError:
            break;
    }
    return SystemErrorText::Reason(failure.systemError, failure.systemText);
}

}  // namespace relcam
