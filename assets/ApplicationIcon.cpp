/*
 * Gathers one embedded PNG per entry of kIconSizes into a single QIcon, each registered under its
 * square size.
 */
#include "assets/ApplicationIcon.h"

#include <QString>

#include "assets/IconSizes.h"

namespace relcam {

QIcon ApplicationIcon() {
    QIcon icon;
    for (const int size : kIconSizes) {
        icon.addFile(QStringLiteral(":/relcam/icons/relcam-%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

}  // namespace relcam
