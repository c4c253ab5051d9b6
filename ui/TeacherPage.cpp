#include "ui/TeacherPage.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTextBrowser>
#include <QVBoxLayout>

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
            if (paragraph != nullptr) {
                html += QStringLiteral("<p>%1</p>").arg(Guide(paragraph).toHtmlEscaped());
            }
        }
    }
    html += QStringLiteral("<h3>%1</h3><table cellpadding=\"2\">")
                .arg(Guide(kTeacherKeysHeading).toHtmlEscaped());
    for (const keys::KeyBinding& binding : keys::kKeyBindings) {
        const QString key =
            QString::fromUtf8(binding.key.data(), static_cast<qsizetype>(binding.key.size()));
        const QString description = QCoreApplication::translate(
            keys::kKeyTableContext, QByteArray(binding.description.data(),
                                               static_cast<qsizetype>(binding.description.size()))
                                        .constData());
        html += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>")
                    .arg(key.toHtmlEscaped(), description.toHtmlEscaped());
    }
    html += QStringLiteral("</table>");
    text_->setHtml(html);
}

void TeacherPage::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) Retranslate();
    QDialog::changeEvent(event);
}

}  // namespace relcam
