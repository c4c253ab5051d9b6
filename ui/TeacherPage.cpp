/*
 * Builds a read-only page of teaching notes followed by a list of keys, as one HTML string shown
 * in a text browser. The constructor creates the browser and then fills it through Retranslate,
 * which a language change runs again. The source tables hold untranslated text, so each pass looks
 * up the current wording and keeps nothing from the last one. Text is escaped after translation,
 * just before it enters the markup.
 */
#include "ui/TeacherPage.h"

#include <QCoreApplication>
#include <QEvent>
#include <QList>
#include <QRegularExpression>
#include <QStringList>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <string_view>

#include "content/KeyTable.h"
#include "lesson/TeacherGuide.h"
#include "ui/ControlFactory.h"
#include "ui/FormLayout.h"

namespace relcam {

namespace {

// About 70 characters a line, and room for two sections at once.
constexpr int kWidthInTypeHeights = 48;
constexpr int kHeightInTypeHeights = 52;

QString Guide(const char* text) {
    return QCoreApplication::translate(kTeacherGuideContext, text);
}

// A key's portable name with its words as the reader's keyboard names them
// ("Ctrl++" becomes "Strg++").
QString KeyName(std::string_view key) {
    // The length is passed along because a string_view need not end in a null character.
    QString name = QString::fromLatin1(key.data(), static_cast<qsizetype>(key.size()));
    // The word boundaries keep a key word from matching inside a longer one. Signs between words
    // stay, so in "Ctrl++" just "Ctrl" is exchanged.
    for (const KeyWord& word : kKeyWords) {
        name.replace(
            QRegularExpression(QStringLiteral("\\b%1\\b").arg(QLatin1String(word.portable))),
            Guide(word.caption));
    }
    return name;
}

}  // namespace

TeacherPage::TeacherPage(QWidget& parent) : QDialog(&parent) {
    setObjectName(QStringLiteral("TeacherPage"));
    setModal(false);
    text_ = ControlFactory::Named(new QTextBrowser(this), u"TeacherText");
    text_->setFont(ControlFactory::FormFont(layout::kLargeFontPixels));
    text_->setOpenLinks(false);
    auto* const column = new QVBoxLayout(this);
    column->addWidget(text_);
    resize(kWidthInTypeHeights * layout::kLargeFontPixels,
           kHeightInTypeHeights * layout::kLargeFontPixels);
    Retranslate();
}

void TeacherPage::Retranslate() {
    setWindowTitle(Guide(kTeacherGuideTitle));
    QString html = QStringLiteral("<h2>%1</h2>").arg(Guide(kTeacherGuideTitle).toHtmlEscaped());
    for (const TeacherSection& section : kTeacherSections) {
        html += QStringLiteral("<h3>%1</h3>").arg(Guide(section.heading).toHtmlEscaped());
        for (const char* paragraph : section.paragraphs) {
            // A section with fewer paragraphs than slots leaves the rest null; those are skipped.
            if (paragraph != nullptr) {
                html += QStringLiteral("<p>%1</p>").arg(Guide(paragraph).toHtmlEscaped());
            }
        }
    }
    html += QStringLiteral("<h3>%1</h3><ul>").arg(Guide(kTeacherKeysHeading).toHtmlEscaped());
    // One line an action, its keys in the order of the table.
    QList<std::string_view> descriptions;
    // Runs parallel to descriptions: the same index is the same action, so both lists must grow
    // together.
    QList<QStringList> names;
    for (const keys::KeyBinding& binding : keys::kKeyBindings) {
        // Compares the characters, not the pointers. Bindings x, y, z described as A, B, A give
        // the lines "x, z" for A and "y" for B.
        qsizetype line = descriptions.indexOf(binding.description);
        if (line < 0) {
            line = descriptions.size();
            descriptions.append(binding.description);
            names.append(QStringList());
        }
        names[line].append(KeyName(binding.key));
    }
    for (qsizetype line = 0; line < descriptions.size(); ++line) {
        // This copy adds the terminating null that translate needs.
        const QByteArray description(descriptions[line].data(),
                                     static_cast<qsizetype>(descriptions[line].size()));
        html +=
            QStringLiteral("<li><b>%1</b>: %2</li>")
                .arg(names[line].join(QStringLiteral(", ")).toHtmlEscaped(),
                     QCoreApplication::translate(keys::kKeyTableContext, description.constData())
                         .toHtmlEscaped());
    }
    html += QStringLiteral("</ul>");
    text_->setHtml(html);
}

void TeacherPage::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) Retranslate();
    QDialog::changeEvent(event);
}

}  // namespace relcam
