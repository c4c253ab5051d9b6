#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

// Marks a text for the translation catalogue without needing Qt: lupdate
// finds the marker by its name, and the Qt side translates the text where
// it is shown, in the context given here.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

namespace relcam {

// One built-in object picture.
struct ObjectEntry {
    // Short name: the embedded picture's file stem, the tools' --object
    // value and the page's key.
    std::string_view name;
    // The object choice's caption (German; translated in the window's
    // context).
    const char* caption;
    // What the worksheet calls the object (German; translated in the
    // worksheet's context).
    const char* title;
};

// The program's built-in objects, in the order of the object choice: the
// one home of their names, captions and worksheet titles for the window,
// the worksheet, relcam-render and the page.
class ObjectCatalogue {
  public:
    static constexpr const char* kCaptionContext = "relcam::TForm1";
    static constexpr const char* kTitleContext = "relcam::Worksheet";

    static constexpr std::array<ObjectEntry, 5> kObjects{{
        {"bike", QT_TRANSLATE_NOOP("relcam::TForm1", "Velnors Bike"),
         QT_TRANSLATE_NOOP("relcam::Worksheet", "Fahrrad")},
        {"car", QT_TRANSLATE_NOOP("relcam::TForm1", "Auto"),
         QT_TRANSLATE_NOOP("relcam::Worksheet", "Auto")},
        {"rods-vertical", QT_TRANSLATE_NOOP("relcam::TForm1", "Stäbe (vert.)"),
         QT_TRANSLATE_NOOP("relcam::Worksheet", "Stäbe (senkrecht)")},
        {"ufo", QT_TRANSLATE_NOOP("relcam::TForm1", "Ufo"),
         QT_TRANSLATE_NOOP("relcam::Worksheet", "Ufo")},
        {"rods-horizontal", QT_TRANSLATE_NOOP("relcam::TForm1", "Stäbe (hori.)"),
         QT_TRANSLATE_NOOP("relcam::Worksheet", "Stäbe (waagerecht)")},
    }};
    static constexpr std::size_t kCount = kObjects.size();

    // The position of `name` in kObjects, if it names a built-in object.
    static std::optional<std::size_t> IndexOf(std::string_view name);
};

}  // namespace relcam
