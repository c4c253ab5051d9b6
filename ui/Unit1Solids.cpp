// TForm1's notes (the camera too close to a solid, which refuses its
// exports too; the sky view undefined at distance 0; a run that ended
// before the object appeared to pass the camera) and the rotation worksheet of a solid.

#include <QCheckBox>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <filesystem>

#include "content/FrameNotes.h"
#include "export/RotationWorksheet.h"
#include "solid/SolidRestPicture.h"
#include "ui/DisplayFormat.h"
#include "ui/GroupBox.h"
#include "ui/PictureBox.h"
#include "ui/Unit1.h"

namespace relcam {

// The note under the distance bar names the solid's least distance while
// the camera is closer, else that the sky view is undefined at distance 0.
// Where the compact layout's box is too narrow for the note's words, it
// shows their short form, the whole sentence in its tip.
void TForm1::UpdateNotes() {
    const bool distanceNote = model_->CameraTooClose() || model_->SkyViewUndefined();
    const QString note = DistanceNote();
    const QString brief =
        tr("Zu nah: mindestens %1 Pixel").arg(DisplayFormat::Number(model_->LeastCameraDistance()));
    const bool fits = QFontMetrics(SolidDistanceNote->font()).horizontalAdvance(note) <=
                      SolidDistanceNote->width();
    const bool shortened = model_->CameraTooClose() && !fits;
    SolidDistanceNote->setText(shortened ? brief : note);
    // The sky view's tip tells why: the camera lies in the plane.
    SolidDistanceNote->setToolTip(shortened                  ? note
                                  : model_->CameraTooClose() ? QString()
                                                             : ProjectionCheck->toolTip());
    SolidDistanceNote->setVisible(distanceNote);
    RunEndNote->setVisible(model_->RunEndNoteShown());
    presentation_->ShowNote(distanceNote                ? note
                            : model_->RunEndNoteShown() ? RunEndNote->text()
                                                        : QString());
}

QString TForm1::DistanceNote() const {
    return model_->CameraTooClose() ? tr("Abstand zu klein: mindestens %1 Pixel")
                                          .arg(DisplayFormat::Number(model_->LeastCameraDistance()))
                                    : tr(FrameNotes::kSkyViewUndefined);
}

bool TForm1::RefuseSolidExport() {
    if (!model_->CameraTooClose()) return false;
    UpdateNotes();
    ShowMessage(DistanceNote());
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
