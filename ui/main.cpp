#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "ui/Unit1.h"

namespace {

// The installed desktop entry, ui/desktop/org.relcam.relcam.desktop, less
// its extension.
constexpr char kDesktopFileName[] = "org.relcam.relcam";

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("relcam"));
    // Lets the desktop match the running window with the installed entry.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopFileName));
    // The window speaks German, so do Qt's own dialogs (file dialogs,
    // message boxes), where the system has Qt's translations.
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(&qtTexts);
    }

    relcam::TForm1 form;
    form.showMaximized();
    return QApplication::exec();
}
