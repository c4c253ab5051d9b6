#pragma once

#include <array>
#include <string_view>

#include "content/ObjectCatalogue.h"

namespace relcam::keys {

// What a key does, in the window and on the page alike.
enum class KeyAction {
    kPlay,         // start, pause or continue a run, whichever applies; leave the info page
    kReset,        // the start frame
    kStepForward,  // ▶: the run's next frame, paused
    kStepBack,     // ◀: the run's previous frame, paused
    kZoomIn,
    kZoomOut,
    kZoomReset,
    kFullScreen,  // presentation mode on and off
    kSave,        // "Bild speichern …"
    kCancel,  // cancel the own picture being loaded, else leave presentation mode, else remove the
              // rulers
};

// The actions' stable names, by which the page looks them up.
constexpr std::string_view KeyActionName(KeyAction action) {
    switch (action) {
        case KeyAction::kPlay:
            return "play";
        case KeyAction::kReset:
            return "reset";
        case KeyAction::kStepForward:
            return "step-forward";
        case KeyAction::kStepBack:
            return "step-back";
        case KeyAction::kZoomIn:
            return "zoom-in";
        case KeyAction::kZoomOut:
            return "zoom-out";
        case KeyAction::kZoomReset:
            return "zoom-reset";
        case KeyAction::kFullScreen:
            return "full-screen";
        case KeyAction::kSave:
            return "save";
        case KeyAction::kCancel:
            return "cancel";
    }
    return {};
}

// One key of the table. `key` is the key's portable name ("Space",
// "Ctrl+=", "PgDown", "."), which the window reads as a key sequence and the
// page as a key of a keyboard event; `description` is German (the window and
// the page translate it in kKeyTableContext) and names the action for the help texts.
struct KeyBinding {
    std::string_view key;
    KeyAction action;
    std::string_view description;
};

// The translation context of the descriptions.
inline constexpr const char* kKeyTableContext = "relcam::KeyTable";

// Every key of both editions. Keys act whatever control has the focus,
// except a text field or an open dialog, which keep their keys. A presenter's
// remote sends Page Up and Page Down. Zoom: "+" has a key of its own on
// German layouts; US layouts give it as Shift and "=", and "=" alone serves
// too; the keypad's plus and minus arrive as "+" and "-".
inline constexpr std::array kKeyBindings{
    KeyBinding{"Space", KeyAction::kPlay,
               QT_TRANSLATE_NOOP("relcam::KeyTable", "Start, Pause, Weiter")},
    KeyBinding{"R", KeyAction::kReset,
               QT_TRANSLATE_NOOP("relcam::KeyTable", "Zurück zum Anfangsbild")},
    KeyBinding{"PgDown", KeyAction::kStepForward,
               QT_TRANSLATE_NOOP("relcam::KeyTable", "Einzelbild vor")},
    KeyBinding{".", KeyAction::kStepForward,
               QT_TRANSLATE_NOOP("relcam::KeyTable", "Einzelbild vor")},
    KeyBinding{"PgUp", KeyAction::kStepBack,
               QT_TRANSLATE_NOOP("relcam::KeyTable", "Einzelbild zurück")},
    KeyBinding{",", KeyAction::kStepBack,
               QT_TRANSLATE_NOOP("relcam::KeyTable", "Einzelbild zurück")},
    KeyBinding{"Ctrl++", KeyAction::kZoomIn, QT_TRANSLATE_NOOP("relcam::KeyTable", "Vergrößern")},
    KeyBinding{"Ctrl+=", KeyAction::kZoomIn, QT_TRANSLATE_NOOP("relcam::KeyTable", "Vergrößern")},
    KeyBinding{"Ctrl+Shift++", KeyAction::kZoomIn,
               QT_TRANSLATE_NOOP("relcam::KeyTable", "Vergrößern")},
    KeyBinding{"Ctrl+-", KeyAction::kZoomOut, QT_TRANSLATE_NOOP("relcam::KeyTable", "Verkleinern")},
    KeyBinding{"Ctrl+0", KeyAction::kZoomReset,
               QT_TRANSLATE_NOOP("relcam::KeyTable", "Originalgröße")},
    KeyBinding{"F11", KeyAction::kFullScreen,
               QT_TRANSLATE_NOOP("relcam::KeyTable", "Präsentation ein und aus")},
    KeyBinding{"Ctrl+S", KeyAction::kSave, QT_TRANSLATE_NOOP("relcam::KeyTable", "Bild speichern")},
    KeyBinding{"Esc", KeyAction::kCancel,
               QT_TRANSLATE_NOOP("relcam::KeyTable",
                                 "Laden abbrechen, Präsentation beenden oder Lineal löschen")},
};

}  // namespace relcam::keys
