#pragma once

#include <QIcon>

namespace relcam {

// The program's icon, "Rel" in white on black, in every size embedded
// (16 to 256 pixels square).
QIcon ApplicationIcon();

}  // namespace relcam
