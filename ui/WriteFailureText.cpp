#include "ui/WriteFailureText.h"

#include <system_error>
#include <utility>

namespace relcam {

namespace {

// The system's errors a user meets while saving, worded by the window.
// Marked for translation here, translated in Reason().
constexpr std::pair<std::errc, const char*> kSystemErrors[] = {
    {std::errc::no_such_file_or_directory,
     QT_TRANSLATE_NOOP("relcam::WriteFailureText", "den Ordner gibt es nicht")},
    {std::errc::not_a_directory,
     QT_TRANSLATE_NOOP("relcam::WriteFailureText", "ein Teil des Pfades ist kein Ordner")},
    {std::errc::no_space_on_device,
     QT_TRANSLATE_NOOP("relcam::WriteFailureText", "auf dem Datenträger ist kein Platz mehr")},
    {std::errc::file_too_large,
     QT_TRANSLATE_NOOP("relcam::WriteFailureText", "die Datei wäre zu groß")},
    {std::errc::read_only_file_system,
     QT_TRANSLATE_NOOP("relcam::WriteFailureText", "der Datenträger ist schreibgeschützt")},
    {std::errc::filename_too_long,
     QT_TRANSLATE_NOOP("relcam::WriteFailureText", "der Name ist zu lang")},
    {std::errc::too_many_symbolic_link_levels,
     QT_TRANSLATE_NOOP("relcam::WriteFailureText",
                       "zu viele symbolische Verknüpfungen hintereinander")},
    {std::errc::io_error, QT_TRANSLATE_NOOP("relcam::WriteFailureText",
                                            "der Datenträger meldet einen Fehler beim "
                                            "Schreiben")},
};

}  // namespace

QString WriteFailureText::Message(const QString& fileName, const WriteFailure& failure) {
    return tr("„%1“ konnte nicht geschrieben werden: %2.").arg(fileName, Reason(failure));
}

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
        case Kind::kSystemError:
            break;
    }
    for (const auto& [error, text] : kSystemErrors) {
        if (failure.systemError == static_cast<int>(error)) {
            return tr(text);
        }
    }
    return tr("das System meldet Fehler %1 (%2)")
        .arg(failure.systemError)
        .arg(QString::fromStdString(failure.systemText));
}

}  // namespace relcam
