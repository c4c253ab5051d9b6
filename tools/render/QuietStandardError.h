#pragma once

#include <cstdio>

namespace relcam {

// While alive, whatever the process writes to standard error goes nowhere:
// libpng, for one, prints its errors there itself, past Qt's message
// handler, and the tool's own line is written after it ends. Without a way
// to redirect (no /dev/null, or a system without POSIX descriptors), it
// changes nothing. The tool's only POSIX calls are here.
class QuietStandardError {
  public:
    // Whether standard error is a terminal (where a progress bar may be
    // drawn); false where that cannot be asked.
    static bool IsTerminal();

    QuietStandardError();
    ~QuietStandardError();
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

  private:
    int saved_ = -1;  // the real standard error while redirected
};

}  // namespace relcam
