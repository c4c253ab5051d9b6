/*
 * Reason() looks an errno value up in a small table and translates the matching phrase; a value
 * without an entry falls through to a general sentence. The table holds untranslated source
 * strings, so a language switch takes effect with the next call.
 */
#include "ui/SystemErrorText.h"

#include <system_error>
#include <utility>

namespace relcam {

namespace {

// The system's errors a user meets while reading or saving a file.
// Marked for translation here, translated in Reason().
constexpr std::pair<std::errc, const char*> kSystemErrors[] = {
    {std::errc::no_such_file_or_directory,
     QT_TRANSLATE_NOOP("relcam::SystemErrorText", "den Ordner gibt es nicht")},
    {std::errc::not_a_directory,
     QT_TRANSLATE_NOOP("relcam::SystemErrorText", "ein Teil des Pfades ist kein Ordner")},
    {std::errc::no_space_on_device,
     QT_TRANSLATE_NOOP("relcam::SystemErrorText", "auf dem Datenträger ist kein Platz mehr")},
    {std::errc::file_too_large,
     QT_TRANSLATE_NOOP("relcam::SystemErrorText", "die Datei wäre zu groß")},
    {std::errc::read_only_file_system,
     QT_TRANSLATE_NOOP("relcam::SystemErrorText", "der Datenträger ist schreibgeschützt")},
    {std::errc::filename_too_long,
     QT_TRANSLATE_NOOP("relcam::SystemErrorText", "der Name ist zu lang")},
    {std::errc::too_many_symbolic_link_levels,
     QT_TRANSLATE_NOOP("relcam::SystemErrorText",
                       "zu viele symbolische Verknüpfungen hintereinander")},
    {std::errc::io_error,
     QT_TRANSLATE_NOOP("relcam::SystemErrorText", "der Datenträger meldet einen Fehler")},
};

}  // namespace

QString SystemErrorText::Reason(int systemError, const std::string& systemText) {
    for (const auto& [error, text] : kSystemErrors) {
        if (systemError == static_cast<int>(error)) {
            // tr() searches the class's context, which must equal the one named in the table's
            // macros.
            return tr(text);
        }
    }
    // Each arg() fills the lowest-numbered marker left. The system's text goes in last, so a "%1"
    // inside it is not taken for a marker.
    return tr("das System meldet Fehler %1 (%2)")
        .arg(systemError)
        .arg(QString::fromStdString(systemText));
}

}  // namespace relcam
