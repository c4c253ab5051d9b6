#include <QApplication>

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

    relcam::TForm1 form;
    form.showMaximized();
    return QApplication::exec();
}
