#pragma once

#include <string>

namespace relcam {

// The guided lessons and the teachers' page for the page, as one JSON
// object (German texts, which the page translates in the contexts given):
//   context: the lessons' translation context,
//   steps: the names of LessonStep in order,
//   list: [{name, title, prediction, lookFor, explanation}] of kGuidedLessons,
//   teachers: {context, title, keysHeading, keyContext,
//              keyWords: [{portable, caption}],
//              sections: [{heading, paragraphs: [..]}]} of TeacherGuide.h.
class LessonDescription {
  public:
    static std::string Json();
};

}  // namespace relcam
