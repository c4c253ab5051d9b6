#include "ui/ExportController.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QWidget>
#include <utility>

namespace relcam {

namespace {

constexpr QLatin1String kPng(".png");
constexpr QLatin1String kGif(".gif");
constexpr QLatin1String kPdf(".pdf");

// `path`, with `extension` appended unless it ends in it in any case.
QString WithExtension(const QString& path, QLatin1String extension) {
    return path.endsWith(extension, Qt::CaseInsensitive) ? path : path + extension;
}

}  // namespace

ExportController::ExportController(QWidget& window) : window_(window) {}

ExportController::~ExportController() = default;

QString ExportController::AskFramePath() {
    const QString path = QFileDialog::getSaveFileName(&window_, tr("Bild speichern"), QString(),
                                                      tr("PNG-Bild (*.png)"));
    return path.isEmpty() ? path : WithExtension(path, kPng);
}

// A GIF unless the folder filter is chosen for a name without ".gif".
QString ExportController::AskRunPath() {
    const QString gif = tr("GIF-Animation (*.gif)");
    const QString folder = tr("Ordner mit PNG-Bildern (*)");
    QString filter = gif;
    const QString path = QFileDialog::getSaveFileName(&window_, tr("Lauf exportieren"), QString(),
                                                      gif + QStringLiteral(";;") + folder, &filter);
    if (path.isEmpty() || filter != gif) {
        return path;
    }
    return WithExtension(path, kGif);
}

QString ExportController::AskWorksheetPath() {
    const QString path = QFileDialog::getSaveFileName(&window_, tr("Arbeitsblatt speichern"),
                                                      QString(), tr("PDF-Dokument (*.pdf)"));
    return path.isEmpty() ? path : WithExtension(path, kPdf);
}

void ExportController::Start(const QString& label, int steps, ExportJob::Work work,
                             ExportJob::Finished finished) {
    Cancel();
    current_ = new ExportJob(&jobs_, &window_, label, steps, std::move(work), std::move(finished));
}

void ExportController::Cancel() {
    if (current_) {
        current_->Abandon();
    }
}

bool ExportController::ConfirmClose() {
    if (!IsWriting()) {
        return true;
    }
    // A second close request while the question is open waits for its
    // answer.
    if (asking_) {
        return false;
    }
    QMessageBox question(QMessageBox::Question, window_.windowTitle(),
                         tr("Ein Export läuft noch. Abbrechen und beenden?"),
                         QMessageBox::Yes | QMessageBox::No, &window_);
    question.setObjectName(QStringLiteral("CloseQuestion"));
    question.setDefaultButton(QMessageBox::No);
    asking_ = true;
    const bool close = question.exec() == QMessageBox::Yes;
    asking_ = false;
    if (close) {
        Cancel();
    }
    return close;
}

}  // namespace relcam
