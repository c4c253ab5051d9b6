/*
 * Writes the guided lessons and the teachers' page as one JSON object. LessonDescription::Json
 * lays out the outer object and takes in the finished arrays of LessonList and TeacherSections.
 * Texts pass through AppendText, which escapes them, while the fixed keys and step names are
 * written as literals.
 */
#include "web/LessonDescription.h"

#include <string_view>

#include "content/KeyTable.h"
#include "lesson/GuidedLesson.h"
#include "lesson/TeacherGuide.h"

namespace relcam {

namespace {

// A JSON string of UTF-8 text: quotes, backslashes and control
// characters escaped.
void AppendText(std::string& json, std::string_view text) {
    constexpr char kHex[] = "0123456789abcdef";
    json += '"';
    for (const char character : text) {
        // Where char is signed, the bytes of a UTF-8 umlaut are negative and would pass the test
        // below 0x20; as unsigned they are copied unchanged.
        const auto code = static_cast<unsigned char>(character);
        if (character == '"' || character == '\\') {
            json += '\\';
            json += character;
        } else if (code < 0x20) {
            json += "\\u00";
            json += kHex[code >> 4];
            json += kHex[code & 0xF];
        } else {
            json += character;
        }
    }
    json += '"';
}

void AppendField(std::string& json, std::string_view name, std::string_view text) {
    // A brace at the end means the object has just been opened. The text must not be empty here,
    // and a member written before must be complete.
    if (json.back() != '{') json += ',';
    AppendText(json, name);
    json += ':';
    AppendText(json, text);
}

std::string LessonList() {
    std::string json = "[";
    for (const GuidedLesson& lesson : kGuidedLessons) {
        if (json.size() > 1) json += ',';
        json += '{';
        AppendField(json, "name", lesson.name);
        AppendField(json, "title", lesson.title);
        AppendField(json, "prediction", lesson.prediction);
        AppendField(json, "lookFor", lesson.lookFor);
        AppendField(json, "explanation", lesson.explanation);
        json += '}';
    }
    return json + "]";
}

std::string TeacherSections() {
    std::string json = "[";
    for (const TeacherSection& section : kTeacherSections) {
        if (json.size() > 1) json += ',';
        json += '{';
        AppendField(json, "heading", section.heading);
        json += ",\"paragraphs\":[";
        // The text already holds the heading, so its length cannot tell whether a paragraph came
        // before; null entries are skipped without leaving a comma.
        bool first = true;
        for (const char* paragraph : section.paragraphs) {
            if (paragraph == nullptr) continue;
            if (!first) json += ',';
            first = false;
            AppendText(json, paragraph);
        }
        json += "]}";
    }
    return json + "]";
}

}  // namespace

std::string LessonDescription::Json() {
    std::string json = "{";
    AppendField(json, "context", kGuidedLessonContext);
    // The step names are written out here, not read from a table, so their order has to be kept
    // equal to LessonStep's by hand.
    json += R"(,"steps":["none","prediction","running","explanation"],"list":)" + LessonList() +
            R"(,"teachers":{)";
    AppendField(json, "context", kTeacherGuideContext);
    AppendField(json, "title", kTeacherGuideTitle);
    AppendField(json, "keysHeading", kTeacherKeysHeading);
    AppendField(json, "keyContext", keys::kKeyTableContext);
    json += ",\"keyWords\":[";
    for (const KeyWord& word : kKeyWords) {
        if (json.back() != '[') json += ',';
        json += '{';
        AppendField(json, "portable", word.portable);
        AppendField(json, "caption", word.caption);
        json += '}';
    }
    // The two last braces close the teachers object and then the whole.
    return json + "],\"sections\":" + TeacherSections() + "}}";
}

}  // namespace relcam
