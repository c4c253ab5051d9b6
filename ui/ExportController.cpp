#include "ui/ExportController.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QWidget>
#include <utility>

namespace relcam {

namespace {

constexpr QLatin1String kPng(".png");
constexpr QLatin1String kGif(".gif");
constexpr QLatin1String kPdf(".pdf");
constexpr QLatin1String kCsv(".csv");

// `path`, with `extension` appended unless it ends in it in any case.
QString WithExtension(const QString& path, QLatin1String extension) {
    return path.endsWith(extension, Qt::CaseInsensitive) ? path : path + extension;
}

// ".png" -> "png", as the dialog's default suffix.
QString Suffix(QLatin1String extension) {
    return QString(extension).mid(1);
}

}  // namespace

ExportController::ExportController(QWidget& window) : window_(window) {}

ExportController::~ExportController() = default;

QString ExportController::AskFramePath() {
    const QString png = tr("PNG-Bild (*.png)");
    return AskSavePath(tr("Bild speichern"), {png}, {kPng});
}

// A GIF unless the folder filter is chosen.
QString ExportController::AskRunPath() {
    return AskSavePath(
        tr("Lauf exportieren"),
        {tr("GIF-Animation (*.gif)"), tr("Ordner mit PNG-Bildern (*)"), MeasurementFilter()},
        {kGif, QLatin1String(), kCsv});
}

QString ExportController::AskMeasurementPath() {
    return AskSavePath(tr("Messwerte exportieren"), {MeasurementFilter()}, {kCsv});
}

QString ExportController::MeasurementFilter() {
    return tr("Messwerte, CSV-Tabelle (*.csv)");
}

bool ExportController::IsMeasurementPath(const QString& path) {
    return path.endsWith(kCsv, Qt::CaseInsensitive);
}

QString ExportController::AskWorksheetPath() {
    return AskSavePath(tr("Arbeitsblatt speichern"), {tr("PDF-Dokument (*.pdf)")}, {kPdf});
}

// The dialog adds the chosen filter's extension to a name typed without
// one (its default suffix) before it checks whether the file exists, so
// its own replace question covers that name. A name typed with another
// suffix ("bild.v2") gets the extension only afterwards; where that file
// exists, the question is asked here, so that nothing is replaced
// unasked.
QString ExportController::AskSavePath(const QString& title, const QStringList& filters,
                                      const QList<QLatin1String>& extensions) {
    QFileDialog dialog(&window_, title, QString(), filters.join(QStringLiteral(";;")));
    dialog.setObjectName(QStringLiteral("SaveDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(Suffix(extensions.front()));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog, &filters, &extensions](const QString& filter) {
                         const qsizetype index = filters.indexOf(filter);
                         dialog.setDefaultSuffix(index < 0 ? QString() : Suffix(extensions[index]));
                     });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    const QString chosen = dialog.selectedFiles().constFirst();
    const qsizetype filterIndex = filters.indexOf(dialog.selectedNameFilter());
    const QLatin1String extension = extensions[filterIndex < 0 ? 0 : filterIndex];
    if (extension.isEmpty()) {
        return chosen;
    }
    const QString path = WithExtension(chosen, extension);
    const QFileInfo target(path);
    if (path != chosen && (target.exists() || target.isSymLink()) && !ConfirmReplace(path)) {
        return {};
    }
    return path;
}

bool ExportController::ConfirmNewExport() {
    if (!IsWriting()) {
        return true;
    }
    QMessageBox question(QMessageBox::Question, window_.windowTitle(),
                         tr("Ein Export läuft noch. Abbrechen und einen neuen beginnen?"),
                         QMessageBox::Yes | QMessageBox::No, &window_);
    question.setObjectName(QStringLiteral("NewExportQuestion"));
    question.setDefaultButton(QMessageBox::No);
    return question.exec() == QMessageBox::Yes;
}

bool ExportController::ConfirmReplace(const QString& path) {
    QMessageBox question(QMessageBox::Question, window_.windowTitle(),
                         tr("„%1“ ist bereits vorhanden.\nSoll die Datei ersetzt werden?")
                             .arg(QFileInfo(path).fileName()),
                         QMessageBox::Yes | QMessageBox::No, &window_);
    question.setObjectName(QStringLiteral("ReplaceQuestion"));
    question.setDefaultButton(QMessageBox::No);
    return question.exec() == QMessageBox::Yes;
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
