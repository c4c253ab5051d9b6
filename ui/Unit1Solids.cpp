// TForm1 with a solid object: choosing one, the rest view's picture of it,
// the note where the camera is too close, which refuses its exports too,
// and its rotation worksheet.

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

void TForm1::ChooseSolid(BuiltInSolid solid) {
    solid_.emplace(SolidObject::BuiltIn(solid));
    simulation_->SetSolid(&*solid_);
    OwnPictureChoice->setChecked(true);
    Image2->SetPicture(SolidRestPicture(*solid_));
    UpdateSolidState();
    Button5->click();
}

void TForm1::LeaveSolid() {
    if (!solid_) return;
    simulation_->SetSolid(nullptr);
    solid_.reset();
    NoSolidChoice->setChecked(true);
    UpdateSolidState();
}

void TForm1::UpdateSolidState() {
    const int least = solid_ ? MinimumCameraDistance(*solid_) : 0;
    const bool tooClose = solid_ && ScrollBar2->value() < least;
    SolidDistanceNote->setText(
        tr("Abstand zu klein: mindestens %1 Pixel").arg(DisplayFormat::Number(least)));
    SolidDistanceNote->setVisible(tooClose);
}

bool TForm1::RefuseSolidExport() {
    if (!solid_ || ScrollBar2->value() >= MinimumCameraDistance(*solid_)) return false;
    UpdateSolidState();
    ShowMessage(SolidDistanceNote->text());
    return true;
}

// The page's words are taken here, on the window's thread, as for the
// picture worksheet; the worker keeps its own copy of the solid.
void TForm1::WriteRotationWorksheet(const QString& path) {
    RotationWorksheetSettings settings;
    settings.solid = *solid_;
    for (std::size_t index = 0; index < SolidChoices.size(); ++index) {
        if (SolidChoices[index]->isChecked()) {
            settings.objectTitle = RotationWorksheet::SolidTitle(kBuiltInSolids[index]);
        }
    }
    settings.speedPosition = ScrollBar1->value();
    settings.cameraDistance = ScrollBar2->value();
    settings.view = ChosenView();
    settings.sampling = simulation_->Settings().sampling;
    const std::filesystem::path target(QFile::encodeName(path).toStdString());
    StartExport(path, tr("Das Arbeitsblatt wird geschrieben …"), 0,
                [settings, wording = RotationWorksheet::InstalledWording(), target](
                    const std::atomic<bool>& cancel, const RunExport::Progress&) {
                    return RotationWorksheet::Write(settings, wording, target, cancel);
                });
}

}  // namespace relcam
