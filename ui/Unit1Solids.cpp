// TForm1's notes (the camera too close to a solid, which refuses its
// exports too; a run that ended before the object appeared to pass the
// camera) and the rotation worksheet of a solid.

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <filesystem>

#include "export/RotationWorksheet.h"
#include "solid/SolidRestPicture.h"
#include "ui/DisplayFormat.h"
#include "ui/GroupBox.h"
#include "ui/PictureBox.h"
#include "ui/Unit1.h"

namespace relcam {

void TForm1::UpdateNotes() {
    SolidDistanceNote->setText(tr("Abstand zu klein: mindestens %1 Pixel")
                                   .arg(DisplayFormat::Number(model_->LeastCameraDistance())));
    SolidDistanceNote->setVisible(model_->CameraTooClose());
    RunEndNote->setVisible(model_->RunEndNoteShown());
    presentation_->ShowNote(model_->CameraTooClose()    ? SolidDistanceNote->text()
                            : model_->RunEndNoteShown() ? RunEndNote->text()
                                                        : QString());
}

bool TForm1::RefuseSolidExport() {
    if (!model_->CameraTooClose()) return false;
    UpdateNotes();
    ShowMessage(SolidDistanceNote->text());
    return true;
}

// The page's words are taken here, on the window's thread, as for the
// picture worksheet; the worker keeps its own copy of the solid.
void TForm1::WriteRotationWorksheet(const QString& path) {
    const LessonSnapshot lesson = model_->Snapshot();
    RotationWorksheetSettings settings;
    settings.solid = *lesson.object.solid;
    settings.objectTitle =
        RotationWorksheet::SolidTitle(kBuiltInSolids[static_cast<std::size_t>(lesson.solid)]);
    settings.speedPosition = lesson.speedPosition;
    settings.cameraDistance = lesson.settings.cameraDistance;
    settings.view = lesson.settings.view;
    settings.sampling = lesson.settings.sampling;
    const std::filesystem::path target(QFile::encodeName(path).toStdString());
    StartExport(path, tr("Das Arbeitsblatt wird geschrieben …"), 0,
                [settings, wording = RotationWorksheet::InstalledWording(), target](
                    const std::atomic<bool>& cancel, const RunExport::Progress&) {
                    return RotationWorksheet::Write(settings, wording, target, cancel);
                });
}

}  // namespace relcam
