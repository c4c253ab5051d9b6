#pragma once

#include <QLocale>
#include <QProcessEnvironment>
#include <QString>
#include <QStringView>
#include <array>
#include <optional>

namespace relcam {

// The languages the program's texts come in. German is the language the
// texts are written in (the source of every translation) and the default.
enum class Language { kGerman, kEnglish };

inline constexpr std::array kLanguages{Language::kGerman, Language::kEnglish};

// Codes, names and number formats of the languages, and the choice of one
// from the command line or the environment.
class LanguageInfo {
  public:
    // The ISO 639-1 code: "de", "en".
    static QString Code(Language language);
    // The language's name in itself, as a language switch shows it
    // whatever the current language: "Deutsch", "English".
    static QString NativeName(Language language);
    // "de" or "en" (any case, with or without a region or encoding:
    // "en_GB.UTF-8", "de-AT"); nothing for other languages.
    static std::optional<Language> FromCode(QStringView code);
    // The value of a --lang option, the same for every program: exactly a
    // code, in any case ("en", "DE"); nothing otherwise ("en_US",
    // "english").
    static std::optional<Language> FromOption(QStringView value);

    // The language a user's environment asks for, in the order of
    // precedence of the C library's message catalogues: the first entry
    // of LANGUAGE's colon-separated list that is German or English, then
    // the first non-empty of LC_ALL, LC_MESSAGES and LANG. Anything else,
    // "C" and "POSIX" included, is German.
    static Language FromEnvironment(const QProcessEnvironment& environment);

    // The number format of the language's texts: decimal comma in German,
    // point in English; no group separators ("1500", not "1.500").
    static QLocale Locale(Language language);
};

}  // namespace relcam
