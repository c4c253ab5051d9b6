#pragma once

#include <array>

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
    // The info page in each language, indexed by Language.
    using InfoPages = std::array<Raster, kLanguages.size()>;

    LanguageSwitch(Controls controls, InfoPages infoPages);

    // Installs `language`'s translations (Qt's own dialogs included),
    // checks its button without running the switch's handler and shows its
    // info page; nothing else changes.
    void Apply(Language language);
    Language Current() const { return translations_.Current(); }
    // The language whose button the user checked.
    Language Chosen() const;

  private:
    Controls controls_;
    InfoPages infoPages_;
    Translations translations_;
};

}  // namespace relcam
