#pragma once

#include <string>

namespace relcam {

// Everything the page needs to know of the module, as one JSON object
// generated from the C++ tables, so that the page repeats none of them:
//   controls: the setting ranges, sizes and view names (simulation/Controls.h),
//   content: the objects, zoom steps, picture limit and layout (ContentJson),
//   captionContext: the translation context of the objects' captions,
//   pictures: the embedded pictures' file stems, in the module's slot order,
//   surfaces, status: name -> index of WebApp::Surface and StatusField,
//   lessons: the guided lessons and the teachers' page (LessonDescription),
//   sheet: the worksheets' source texts and the objects' and solids'
//     titles on them, with their contexts (WebWorksheet).
// The program relcam-description prints it under node: build-page.mjs
// inlines it into the page, and the node tests read it the same way.
class CoreDescription {
  public:
    static const std::string& Json();
};

}  // namespace relcam
