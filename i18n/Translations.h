#pragma once

#include <QTranslator>

#include "i18n/Language.h"

namespace relcam {

// The program's texts in one language: installs the catalogue of the
// program's own texts (built into the executable from the .ts files of
// this folder) and Qt's catalogue for its dialogs (file dialogs, message
// boxes; from Qt's translations where the system has them), and makes the
// language's number format the default locale, so that every number shown
// follows the language. German, the language the texts are written in,
// needs no catalogue of the program's own.
//
// Installing or removing a catalogue sends every widget a LanguageChange
// event; the application object must exist. Several instances may live at
// once (a window and a worksheet writer); the last one applied decides.
class Translations {
  public:
    Translations() = default;
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    void Apply(Language language);
    Language Current() const { return current_; }

  private:
    void Remove();

    Language current_ = Language::kGerman;
    QTranslator ownTexts_;
    QTranslator qtTexts_;
    bool ownInstalled_ = false;
    bool qtInstalled_ = false;
};

}  // namespace relcam
