#include <QApplication>
#include <QCommandLineParser>
#include <QProcessEnvironment>
#include <cstdio>
#include <optional>

#include "i18n/Language.h"
#include "ui/TerminationSignals.h"
#include "ui/Unit1.h"

namespace {

// The installed desktop entry, ui/desktop/org.relcam.relcam.desktop, less
// its extension.
constexpr char kDesktopFileName[] = "org.relcam.relcam";

// Exit status for a command line that cannot be used.
constexpr int kExitUsage = 2;

}  // namespace

int main(int argc, char* argv[]) {
    // Options and their help stay English, as for any command-line use.
    // They are read before the window system is opened, so that --help,
    // --version and a wrong --lang answer without a display; options of
    // Qt's own (-platform, -style, ...) are left to QApplication.
    QStringList arguments;
    for (int index = 0; index < argc; ++index) {
        arguments << QString::fromLocal8Bit(argv[index]);
    }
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
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and exit."));
    const QCommandLineOption version(QStringLiteral("version"),
                                     QStringLiteral("Show the version and exit."));
    parser.addOption(help);
    parser.addOption(version);
    if (!parser.parse(arguments) && parser.unknownOptionNames().isEmpty()) {
        std::fprintf(stderr, "relcam: %s\n", qPrintable(parser.errorText()));
        return kExitUsage;
    }
    if (parser.isSet(help)) {
        std::fputs(qPrintable(parser.helpText().replace(QStringLiteral("<executable_name>"),
                                                        QStringLiteral("relcam"))),
                   stdout);
        return 0;
    }
    if (parser.isSet(version)) {
        std::printf("relcam %s\n", RELCAM_VERSION);
        return 0;
    }
    relcam::Language chosen =
        relcam::LanguageInfo::FromEnvironment(QProcessEnvironment::systemEnvironment());
    if (parser.isSet(language)) {
        const std::optional<relcam::Language> asked =
            relcam::LanguageInfo::FromOption(parser.value(language));
        if (!asked) {
            std::fprintf(stderr, "relcam: unknown language '%s' for --lang (de or en)\n",
                         qPrintable(parser.value(language)));
            return kExitUsage;
        }
        chosen = *asked;
    }

    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("relcam"));
    QApplication::setApplicationVersion(QStringLiteral(RELCAM_VERSION));
    // Lets the desktop match the running window with the installed entry.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopFileName));

    relcam::TForm1 form;
    const relcam::TerminationSignals termination([&form] { form.EndWithoutAsking(); });
    form.SetLanguage(chosen);
    form.showMaximized();
    return QApplication::exec();
}
