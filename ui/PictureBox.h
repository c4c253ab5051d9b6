#pragma once

#include <QImage>
#include <QWidget>

#include "imaging/Raster.h"

namespace relcam {

// A picture holder: owns one Raster and shows it at its top-left corner,
// through an image that views the raster's memory in place.
class PictureBox : public QWidget {
    Q_OBJECT

  public:
    explicit PictureBox(QWidget* parent);

    // Takes the picture over; the raster object itself keeps its address
    // for the life of the holder, so references to Picture() stay valid.
    void SetPicture(Raster picture);
    // Replaces this holder's picture with an independent copy of `source`'s.
    void AssignPicture(const PictureBox& source);
    const Raster& Picture() const { return picture_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void RefreshView();

    Raster picture_;
    QImage view_;
};

}  // namespace relcam
