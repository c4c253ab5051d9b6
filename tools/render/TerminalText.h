#pragma once

#include <string>
#include <string_view>

namespace relcam {

// Text from the command line or the system shown safely in a one-line
// message: control characters and bytes that are not UTF-8 are written as
// escapes (\n, \t, \xFF), so a newline in an argument cannot split the line
// and a file name in another encoding stays recognisable.
class TerminalText {
  public:
    static std::string Escaped(std::string_view bytes);
    // Escaped and in double quotes; a double quote inside becomes \".
    static std::string Quoted(std::string_view bytes);
};

}  // namespace relcam
