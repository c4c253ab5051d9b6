#pragma once

#include <cstdio>

namespace relcam {

// While alive, whatever the process writes to standard error goes nowhere:
// libpng, for one, prints its errors there itself, past Qt's message
// handler, and the tool's own line is written after it ends. Without a way
// to redirect (no /dev/null), it changes nothing.
class QuietStandardError {
  public:
    QuietStandardError();
    ~QuietStandardError();
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

  private:
    int saved_ = -1;  // the real standard error while redirected
};

}  // namespace relcam
