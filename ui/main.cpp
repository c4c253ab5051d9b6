#include <QApplication>
#include <QCommandLineParser>
#include <QProcessEnvironment>
#include <cstdio>
#include <optional>

#include "i18n/Language.h"
#include "ui/Unit1.h"

namespace {

// The installed desktop entry, ui/desktop/org.relcam.relcam.desktop, less
// its extension.
constexpr char kDesktopFileName[] = "org.relcam.relcam";

// Exit status for a command line that cannot be used.
constexpr int kExitUsage = 2;

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("relcam"));
    QApplication::setApplicationVersion(QStringLiteral(RELCAM_VERSION));
    // Lets the desktop match the running window with the installed entry.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopFileName));

    // Options and their help stay English, as for any command-line use.
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("What a camera records of an object passing it near the speed of light."));
    const QCommandLineOption language(
        QStringLiteral("lang"),
        QStringLiteral("Language of the window: de (German) or en (English). Without it, "
                       "English where LANGUAGE, LC_ALL, LC_MESSAGES or LANG asks for it, "
                       "German otherwise."),
        QStringLiteral("de|en"));
    parser.addOption(language);
    parser.addHelpOption();
    parser.addVersionOption();
    if (!parser.parse(QApplication::arguments()) || !parser.positionalArguments().isEmpty()) {
        const QString problem = parser.errorText().isEmpty()
                                    ? QStringLiteral("unexpected argument '%1'")
                                          .arg(parser.positionalArguments().constFirst())
                                    : parser.errorText();
        std::fprintf(stderr, "relcam: %s\n", qPrintable(problem));
        return kExitUsage;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        parser.showHelp();
    }
    if (parser.isSet(QStringLiteral("version"))) {
        parser.showVersion();
    }
    relcam::Language chosen =
        relcam::LanguageInfo::FromEnvironment(QProcessEnvironment::systemEnvironment());
    if (parser.isSet(language)) {
        const std::optional<relcam::Language> asked =
            relcam::LanguageInfo::FromCode(parser.value(language));
        if (!asked) {
            std::fprintf(stderr, "relcam: unknown language '%s' for --lang (de or en)\n",
                         qPrintable(parser.value(language)));
            return kExitUsage;
        }
        chosen = *asked;
    }

    relcam::TForm1 form;
    form.SetLanguage(chosen);
    form.showMaximized();
    return QApplication::exec();
}
