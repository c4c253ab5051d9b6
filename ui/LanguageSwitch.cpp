/*
 * Applies a language to the translations, the two radio buttons and the info page, and remembers
 * the info part on show so that it survives the change.
 */
#include "ui/LanguageSwitch.h"

#include <QRadioButton>
#include <QSignalBlocker>
#include <utility>

#include "ui/PictureBox.h"

namespace relcam {

LanguageSwitch::LanguageSwitch(Controls controls, InfoPages infoPages)
    : controls_(controls), infoPages_(std::move(infoPages)) {}

void LanguageSwitch::Apply(Language language) {
    translations_.Apply(language);
    {
        // Checking a button emits toggled; blocked until the brace, the buttons don't report this
        // change as a user's choice.
        const QSignalBlocker german(controls_.german);
        const QSignalBlocker english(controls_.english);
        (language == Language::kEnglish ? controls_.english : controls_.german)->setChecked(true);
    }
    // The info page changes with the language only, not with every
    // LanguageChange event.
    ShowInfoPart(infoPart_);
}

void LanguageSwitch::ShowInfoPart(InfoPart part) {
    infoPart_ = part;
    // Indexed by language first, then by part.
    controls_.infoPage->SetPicture(
        infoPages_[static_cast<std::size_t>(Current())][static_cast<std::size_t>(part)]);
}

Language LanguageSwitch::Chosen() const {
    return controls_.english->isChecked() ? Language::kEnglish : Language::kGerman;
}

}  // namespace relcam
