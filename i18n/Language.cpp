/*
 * Maps the two languages to their codes, names and number formats, and picks one from a command
 * line value or the environment. Both parsers compare against Code(); FromEnvironment() runs each
 * candidate through FromCode() and settles on German when nothing decides otherwise.
 */
#include "i18n/Language.h"

#include <QStringList>

namespace relcam {

namespace {

// Environment variables naming one locale each, strongest first; LANGUAGE,
// a list, comes before them.
constexpr std::array kLocaleVariables{"LC_ALL", "LC_MESSAGES", "LANG"};

// Where a language code ends in a locale name: "en_GB.UTF-8@euro",
// "de-AT".
bool EndsLanguageCode(QChar character) {
    return character == u'_' || character == u'-' || character == u'.' || character == u'@';
}

}  // namespace

QString LanguageInfo::Code(Language language) {
    // Whatever is not English counts as German here, in NativeName() and in Locale(), so a further
    // language needs its own branch in all three.
    return language == Language::kEnglish ? QStringLiteral("en") : QStringLiteral("de");
}

QString LanguageInfo::NativeName(Language language) {
    return language == Language::kEnglish ? QStringLiteral("English") : QStringLiteral("Deutsch");
}

std::optional<Language> LanguageInfo::FromOption(QStringView value) {
    for (const Language candidate : kLanguages) {
        if (value.compare(Code(candidate), Qt::CaseInsensitive) == 0) {
            return candidate;
        }
    }
    return std::nullopt;
}

std::optional<Language> LanguageInfo::FromCode(QStringView code) {
    // Cuts at the first separator: "en_GB.UTF-8" leaves "en". An empty code, or "english" with no
    // separator to cut at, matches nothing.
    qsizetype end = 0;
    while (end < code.size() && !EndsLanguageCode(code[end])) {
        ++end;
    }
    const QStringView language = code.first(end);
    for (const Language candidate : kLanguages) {
        if (language.compare(Code(candidate), Qt::CaseInsensitive) == 0) {
            return candidate;
        }
    }
    return std::nullopt;
}

Language LanguageInfo::FromEnvironment(const QProcessEnvironment& environment) {
    const QStringList preferred =
        environment.value(QStringLiteral("LANGUAGE")).split(u':', Qt::SkipEmptyParts);
    // Unknown entries are skipped: "fr:en_GB:de" gives English.
    for (const QString& entry : preferred) {
        if (const std::optional<Language> language = FromCode(entry)) {
            return *language;
        }
    }
    for (const char* variable : kLocaleVariables) {
        const QString value = environment.value(QString::fromLatin1(variable));
        if (!value.isEmpty()) {
            // The first non-empty variable decides even if its language is unknown: LC_ALL "fr_FR"
            // with LANG "en_US" gives German, as LANG is no longer looked at.
            return FromCode(value).value_or(Language::kGerman);
        }
    }
    return Language::kGerman;
}

QLocale LanguageInfo::Locale(Language language) {
    QLocale locale = language == Language::kEnglish
                         ? QLocale(QLocale::English, QLocale::UnitedStates)
                         : QLocale(QLocale::German, QLocale::Germany);
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

}  // namespace relcam
