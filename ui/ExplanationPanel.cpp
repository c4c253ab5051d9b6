#include "ui/ExplanationPanel.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/ControlFactory.h"
#include "ui/FormLayout.h"

namespace relcam {

ExplanationPanel::ExplanationPanel(QWidget& area, QPushButton& toggle) : QFrame(&area) {
    setObjectName(QStringLiteral("ExplanationPanel"));
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setAutoFillBackground(true);
    ControlFactory::SetColour(*this, QPalette::Window, layout::kWhite);
    ControlFactory::SetColour(*this, QPalette::WindowText, layout::kBlack);
    text_ = new QLabel(this);
    text_->setWordWrap(true);
    text_->setTextFormat(Qt::RichText);
    text_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    text_->setFont(ControlFactory::FormFont(layout::kSmallFontPixels));
    auto* const column = new QVBoxLayout(this);
    column->addWidget(text_);
    toggle.setCheckable(true);
    connect(&toggle, &QPushButton::toggled, this, [this](bool shown) {
        setGeometry(parentWidget()->rect());
        setVisible(shown);
        if (shown) raise();
    });
    area.installEventFilter(this);
    hide();
}

void ExplanationPanel::SetLines(const QList<QPair<QString, QString>>& lines) {
    QString html;
    for (const auto& [caption, explanation] : lines) {
        html += QStringLiteral("<p style=\"margin:0 0 3px 0\"><b>%1</b> %2</p>")
                    .arg(caption.toHtmlEscaped(), explanation.toHtmlEscaped());
    }
    text_->setText(html);
}

QString ExplanationPanel::Text() const {
    return text_->text();
}

bool ExplanationPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        setGeometry(parentWidget()->rect());
    }
    return QFrame::eventFilter(watched, event);
}

}  // namespace relcam
