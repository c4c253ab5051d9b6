#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace relcam::sheet {

// Filling in a sheet's texts (UTF-8), whose values stand at %1 ... %9:
// the values go, in order, to the lowest-numbered places the text has, as
// a translation may order them differently; each place takes its value
// wherever it appears. Places left over stay for a later Arg.
class SheetWords {
  public:
    static std::string Arg(std::string_view words, std::initializer_list<std::string_view> values);
};

}  // namespace relcam::sheet
