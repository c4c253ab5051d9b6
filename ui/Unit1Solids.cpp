// TForm1 with a solid object: choosing one, the rest view's picture of it,
// the note where the camera is too close, and the exports that take
// pictures only.

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "imaging/FrameRenderer.h"
#include "imaging/Geometry.h"
#include "solid/SolidRenderer.h"
#include "ui/DisplayFormat.h"
#include "ui/GroupBox.h"
#include "ui/PictureBox.h"
#include "ui/Unit1.h"

namespace relcam {

namespace {

// The rest view's picture of a solid: its frame at the slowest speed the
// tracer takes without contraction worth the name (gamma - 1 < 1e-8), in
// the contraction view at camera time 0 from the farthest distance, where
// column index i lands on frame column 1150 - i: the columns
// 1150 - 410 .. 1149 are the object's 410.
constexpr double kRestSpeed = 1e-4;
constexpr int kRestViewDistance = 500;
constexpr int kFirstRestColumn = geometry::kCameraColumn - geometry::kObjectWidth;

Raster RestPicture(const SolidObject& solid) {
    RenderState state =
        RenderState::ForShift(kRestSpeed, kRestViewDistance, 0, ViewKind::kContraction);
    Raster frame(geometry::kFrameWidth, geometry::kFrameHeight);
    Raster picture(geometry::kObjectWidth, geometry::kObjectHeight);
    if (RenderSolidFrame(frame, solid, state) != SolidFrameOutcome::kDrawn) return picture;
    for (int row = 0; row < geometry::kObjectHeight; ++row) {
        for (int column = 0; column < geometry::kObjectWidth; ++column) {
            picture.SetPixel(column, row, frame.GetPixel(kFirstRestColumn + column, row));
        }
    }
    return picture;
}

}  // namespace

void TForm1::ChooseSolid(BuiltInSolid solid) {
    solid_.emplace(SolidObject::BuiltIn(solid));
    simulation_->SetSolid(&*solid_);
    OwnPictureChoice->setChecked(true);
    Image2->SetPicture(RestPicture(*solid_));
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
    // A run's frames and the worksheet are drawn from the object picture.
    RunExportButton->setEnabled(!solid_);
    WorksheetButton->setEnabled(!solid_);
}

}  // namespace relcam
