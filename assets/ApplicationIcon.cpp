#include "assets/ApplicationIcon.h"

#include <QString>
#include <array>

namespace relcam {

namespace {

// Square edge lengths of the embedded icon PNGs, in pixels.
constexpr std::array<int, 6> kIconSizes = {16, 32, 48, 64, 128, 256};

}  // namespace

QIcon ApplicationIcon() {
    QIcon icon;
    for (const int size : kIconSizes) {
        icon.addFile(QStringLiteral(":/relcam/icons/relcam-%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

}  // namespace relcam
