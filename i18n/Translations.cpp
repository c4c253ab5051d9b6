#include "i18n/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace relcam {

namespace {

// The compiled catalogues' place in the executable's resources and their
// names: relcam_en.qm.
constexpr char kCatalogueFolder[] = ":/relcam/i18n";
constexpr char kCatalogueName[] = "relcam";
// Qt's catalogue of its widgets' texts: qtbase_de.qm.
constexpr char kQtCatalogueName[] = "qtbase";
constexpr char kCatalogueSeparator[] = "_";

}  // namespace

Translations::~Translations() {
    Remove();
}

void Translations::Apply(Language language) {
    Remove();
    current_ = language;
    const QLocale locale = LanguageInfo::Locale(language);
    QLocale::setDefault(locale);
    if (language != Language::kGerman) {
        ownInstalled_ = ownTexts_.load(locale, QString::fromLatin1(kCatalogueName),
                                       QString::fromLatin1(kCatalogueSeparator),
                                       QString::fromLatin1(kCatalogueFolder)) &&
                        QCoreApplication::installTranslator(&ownTexts_);
    }
    // Qt's own texts are English; other languages come from Qt's
    // translations, where installed.
    if (language != Language::kEnglish) {
        qtInstalled_ = qtTexts_.load(locale, QString::fromLatin1(kQtCatalogueName),
                                     QString::fromLatin1(kCatalogueSeparator),
                                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
                       QCoreApplication::installTranslator(&qtTexts_);
    }
}

void Translations::Remove() {
    if (ownInstalled_) {
        QCoreApplication::removeTranslator(&ownTexts_);
        ownInstalled_ = false;
    }
    if (qtInstalled_) {
        QCoreApplication::removeTranslator(&qtTexts_);
        qtInstalled_ = false;
    }
}

}  // namespace relcam
