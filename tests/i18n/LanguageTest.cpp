// The choice of the language and what installing it changes: the program's
// texts, Qt's dialog texts and the number format.

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QXmlStreamReader>

#include "i18n/Language.h"
#include "i18n/Translations.h"

using relcam::Language;
using relcam::LanguageInfo;
using relcam::Translations;

// Lets the enumeration travel through QVariant, as the test data columns need it. The macro has to
// stand outside any namespace, hence the qualified name.
Q_DECLARE_METATYPE(relcam::Language)

namespace {

struct CatalogueEntry {
    QString context;
    QString source;
    QString translation;
    bool finished = true;
};

// The entries of a Linguist .ts file.
QList<CatalogueEntry> ReadCatalogue(const QString& path) {
    QFile file(path);
    // An unreadable file gives an empty list, which the test of the catalogues reports as a
    // failure with the path.
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QList<CatalogueEntry> entries;
    QString context;
    QXmlStreamReader xml(&file);
    // readNextStartElement also returns false at each closing tag, so that alone does not end the
    // loop; the end of the document or an XML error does.
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (!xml.isStartElement()) {
            continue;
        }
        if (xml.name() == u"name") {
            // The name comes before the messages of its context and holds for all of them until
            // the next one.
            context = xml.readElementText();
        } else if (xml.name() == u"source") {
            entries.append({context, xml.readElementText(), QString(), true});
        } else if (xml.name() == u"translation" && !entries.isEmpty()) {
            // An entry counts as finished only without a type attribute; "unfinished" is one such
            // type. The attribute is read before the text, because reading the text moves the
            // reader on to the closing tag.
            entries.last().finished = xml.attributes().value(QStringLiteral("type")).isEmpty();
            entries.last().translation = xml.readElementText();
        } else if (xml.name() != u"TS" && xml.name() != u"context" && xml.name() != u"message") {
            // The three containers are entered, since the texts lie inside them; any other element
            // is passed over with everything in it.
            xml.skipCurrentElement();
        }
    }
    return entries;
}

// The place markers of a text: %1, %2, ... as a set.
QSet<QString> PlaceMarkers(const QString& text) {
    // A set, because a translation may change the order or repeat a marker: "%2 of %1" matches
    // "%1: %2". Only one digit is read, so "%10" counts as "%1".
    QSet<QString> markers;
    static const QRegularExpression marker(QStringLiteral("%\\d"));
    for (const QRegularExpressionMatch& match : marker.globalMatch(text)) {
        markers.insert(match.captured());
    }
    return markers;
}

}  // namespace

// Qt Test finds the tests through the private slots and runs each one once for every row of the
// slot with the same name and the ending `_data`.
class LanguageTest : public QObject {
    Q_OBJECT

  private slots:
    void environmentChoosesTheLanguage_data();
    void environmentChoosesTheLanguage();
    void codesAreRecognised_data();
    void codesAreRecognised();
    void applyingInstallsTextsAndNumbers();
    void everyTextIsTranslatedWithItsPlaceMarkers();
};

void LanguageTest::environmentChoosesTheLanguage_data() {
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<Language>("expected");
    const auto row = [](const char* name, QStringList variables, Language expected) {
        QTest::newRow(name) << variables << expected;
    };
    // German is the fallback, so the rows that expect English, or German against an English LANG,
    // are the ones that prove a variable was read.
    row("nothing set", {}, Language::kGerman);
    row("LANG English", {"LANG=en_GB.UTF-8"}, Language::kEnglish);
    row("LANG German", {"LANG=de_DE.UTF-8"}, Language::kGerman);
    row("LANG French", {"LANG=fr_FR.UTF-8"}, Language::kGerman);
    row("LANG C", {"LANG=C.UTF-8"}, Language::kGerman);
    row("LC_ALL over LANG", {"LC_ALL=en_US.UTF-8", "LANG=de_DE.UTF-8"}, Language::kEnglish);
    row("LC_MESSAGES over LANG", {"LC_MESSAGES=de_AT", "LANG=en_US"}, Language::kGerman);
    row("LC_ALL empty is skipped", {"LC_ALL=", "LANG=en_US"}, Language::kEnglish);
    row("LANGUAGE over all", {"LANGUAGE=en", "LC_ALL=de_DE"}, Language::kEnglish);
    // The list is searched from left to right: fr and it are unknown, and en_GB comes before de.
    row("LANGUAGE list, first known", {"LANGUAGE=fr:it:en_GB:de", "LANG=de_DE"},
        Language::kEnglish);
    row("LANGUAGE without a known entry", {"LANGUAGE=fr:it", "LANG=en_US"}, Language::kEnglish);
    // Two matching letters are not enough: "eng" is not taken for "en", and the fallback applies.
    row("English prefix only", {"LANG=eng"}, Language::kGerman);
}

void LanguageTest::environmentChoosesTheLanguage() {
    QFETCH(QStringList, variables);
    QFETCH(Language, expected);
    // Starts empty, so the variables of the machine running the test have no influence.
    QProcessEnvironment environment;
    for (const QString& variable : variables) {
        // Splits at the first equals sign. "LC_ALL=" becomes a variable that is set but empty,
        // which is not the same as one that is missing.
        const qsizetype equals = variable.indexOf(u'=');
        environment.insert(variable.left(equals), variable.mid(equals + 1));
    }
    QCOMPARE(LanguageInfo::FromEnvironment(environment), expected);
}

// A locale's code (environment) and a --lang option's value, which both
// programs read alike: the code alone, in any case.
void LanguageTest::codesAreRecognised_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("expected");  // -1: none
    QTest::addColumn<int>("asOption");  // -1: none
    const int german = static_cast<int>(Language::kGerman);
    const int english = static_cast<int>(Language::kEnglish);
    QTest::newRow("de") << "de" << german << german;
    QTest::newRow("EN") << "EN" << english << english;
    // The two readings part here: a region or encoding after the code is accepted from the
    // environment but not as an option.
    QTest::newRow("en-US") << "en-US" << english << -1;
    QTest::newRow("de_CH.UTF-8@euro") << "de_CH.UTF-8@euro" << german << -1;
    QTest::newRow("empty") << "" << -1 << -1;
    QTest::newRow("e") << "e" << -1 << -1;
    QTest::newRow("french") << "fr" << -1 << -1;
    QTest::newRow("deutsch") << "deutsch" << -1 << -1;
}

void LanguageTest::codesAreRecognised() {
    QFETCH(QString, code);
    QFETCH(int, expected);
    QFETCH(int, asOption);
    const std::optional<Language> option = LanguageInfo::FromOption(code);
    QCOMPARE(option ? static_cast<int>(*option) : -1, asOption);
    const std::optional<Language> language = LanguageInfo::FromCode(code);
    QCOMPARE(language ? static_cast<int>(*language) : -1, expected);
    if (language) {
        // The code given out for a language must be read back as that same language.
        QCOMPARE(LanguageInfo::FromCode(LanguageInfo::Code(*language)), language);
    }
}

void LanguageTest::applyingInstallsTextsAndNumbers() {
    // Functions and not stored strings, so each call looks the text up with the translators
    // installed at that moment. The program's source texts are German: without a translator "Ende"
    // comes back unchanged.
    const auto own = [] { return QCoreApplication::translate("relcam::TForm1", "Ende"); };
    const auto qt = [] { return QCoreApplication::translate("QFileDialog", "&Open"); };
    // Fetched before anything is installed, so this is Qt's own source text.
    const QString qtEnglish = qt();
    {
        Translations translations;
        translations.Apply(Language::kEnglish);
        QCOMPARE(translations.Current(), Language::kEnglish);
        QCOMPARE(own(), QStringLiteral("Quit"));
        QCOMPARE(qt(), qtEnglish);
        QCOMPARE(QLocale().toString(0.8), QStringLiteral("0.8"));
        // No group separator in either language, where the usual formats would give 1,500 and
        // 1.500.
        QCOMPARE(QLocale().toString(1500), QStringLiteral("1500"));

        translations.Apply(Language::kGerman);
        QCOMPARE(own(), QStringLiteral("Ende"));
        QCOMPARE(QLocale().toString(0.8), QStringLiteral("0,8"));
        QCOMPARE(QLocale().toString(1500), QStringLiteral("1500"));
        // Qt's German catalogue comes with Qt's translations, a dependency
        // of the program.
        QVERIFY2(qt() != qtEnglish, "Qt's German translations are not installed");

        // Going back to English must also take away Qt's German texts, not only add the program's
        // English ones.
        translations.Apply(Language::kEnglish);
        QCOMPARE(own(), QStringLiteral("Quit"));
        QCOMPARE(qt(), qtEnglish);
    }
    // Gone with the object.
    QCOMPARE(own(), QStringLiteral("Ende"));
}

// Every entry of every catalogue is translated and keeps the place markers
// the program fills in.
void LanguageTest::everyTextIsTranslatedWithItsPlaceMarkers() {
    for (const Language language : relcam::kLanguages) {
        // German is the language of the source texts, so there is no translation to check.
        if (language == Language::kGerman) {
            continue;
        }
        const QString path =
            QStringLiteral(RELCAM_I18N_DIR "/relcam_%1.ts").arg(LanguageInfo::Code(language));
        const QList<CatalogueEntry> entries = ReadCatalogue(path);
        // Without this a missing or empty catalogue would pass, as the loop below would have
        // nothing to check.
        QVERIFY2(!entries.isEmpty(), qPrintable(path));
        for (const CatalogueEntry& entry : entries) {
            const QString where = entry.context + QStringLiteral(": ") + entry.source;
            QVERIFY2(entry.finished && !entry.translation.isEmpty(), qPrintable(where));
            QCOMPARE(PlaceMarkers(entry.translation), PlaceMarkers(entry.source));
        }
    }
}

// Runs with a QCoreApplication only, so no display is needed.
QTEST_GUILESS_MAIN(LanguageTest)
#include "LanguageTest.moc"
