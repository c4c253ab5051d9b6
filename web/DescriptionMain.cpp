// relcam-description: prints the module's description (CoreDescription)
// for build-page.mjs and the tests, under node. A program of its own, so
// that the page's module carries neither the description nor the number
// formatting it needs.
#include <cstdio>

#include "web/CoreDescription.h"

int main() {
    return std::fputs(relcam::CoreDescription::Json().c_str(), stdout) >= 0 ? 0 : 1;
}
