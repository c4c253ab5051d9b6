#pragma once

#include <array>
#include <cstddef>

#include "i18n/Language.h"
#include "i18n/Translations.h"
#include "imaging/Raster.h"

class QRadioButton;

namespace relcam {

class PictureBox;

// The window's language: the installed translations, the checked button
// of the switch "Deutsch" / "English" and the info page, which is a
// picture in each language. The window sets its texts anew on the
// LanguageChange event that installing the translations sends.
class LanguageSwitch {
  public:
    struct Controls {
        QRadioButton* german;
        QRadioButton* english;
        PictureBox* infoPage;
    };
    // The info page's parts: the flat pictures, then the solids and their
    // apparent rotation.
    enum class InfoPart { kFlat, kRotation };
    static constexpr std::size_t kInfoParts = 2;
    // The info page's parts in each language, indexed by Language and
    // InfoPart.
    using InfoPages = std::array<std::array<Raster, kInfoParts>, kLanguages.size()>;

    LanguageSwitch(Controls controls, InfoPages infoPages);

    // Installs `language`'s translations (Qt's own dialogs included),
    // checks its button without running the switch's handler and shows its
    // info page (the part shown); nothing else changes.
    void Apply(Language language);
    // Shows `part` of the info page in the current language.
    void ShowInfoPart(InfoPart part);
    InfoPart ShownInfoPart() const { return infoPart_; }
    Language Current() const { return translations_.Current(); }
    // The language whose button the user checked.
    Language Chosen() const;

  private:
    Controls controls_;
    InfoPages infoPages_;
    InfoPart infoPart_ = InfoPart::kFlat;
    Translations translations_;
};

}  // namespace relcam
