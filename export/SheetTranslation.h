#pragma once

#include <span>
#include <string>

#include "export/SheetPage.h"

namespace relcam::sheet {

// A sheet's wording in the window's language: its source texts through the
// installed translations, its numbers in the default locale's format. Call
// it on the thread that installs the translations.
class SheetTranslation {
  public:
    // The shared texts (SheetSkeleton::SharedSources) in their context,
    // then `sources` in `context`, into `texts`.
    static void Install(std::span<std::string> texts, SheetNumbers& numbers,
                        std::span<const char* const> sources, const char* context);
};

}  // namespace relcam::sheet
