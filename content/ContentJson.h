#pragma once

#include <string>

namespace relcam {

// The program's content as one JSON object, for the browser page, which
// receives it from the module instead of repeating or parsing the C++:
//   objects: [{name, caption, title}] in the order of the object choice
//            (captions and titles German, the page translates them),
//   zoomFactors: [1, 1.5, ...],
//   ownPictureMaxPixels: n,
//   svgLimits: {bytes, elements, depth, useNesting, timeLimitMs},
//   keys: [{key, action, description}] of keys::kKeyBindings (the portable
//         key name, the action's stable name, the German description),
//   layout: {kName: [left, top, width, height] | [left, top] |
//            [width, height] | [red, green, blue] | n, ...}
// Numbers are written exactly (integers, and the zoom factors' shortest
// decimal forms).
std::string ContentJson();

}  // namespace relcam
