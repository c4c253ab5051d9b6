#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "imaging/ViewKind.h"

namespace relcam {

// One frame's measurement on the camera's row: where the picture's
// leading and trailing columns (column indices 1 and 410) appear in the
// view, and when the light from them left (CameraRowSpacetime::Shown).
struct MeasurementRow {
    int shift = 0;       // the object's shift, its own pixels
    int cameraTime = 0;  // pixels of light travel
    // Apparent X, lab pixels along the path, 0 at the camera's foot point
    // (frame column 1150 - X), unrounded.
    double leadingX = 0.0;
    double trailingX = 0.0;
    double length = 0.0;  // trailingX - leadingX
    double ratio = 0.0;   // length / 409, the columns' rest distance
    // Lab times at which the light seen from the two columns left (pixels
    // of light travel); in the contraction view the time of the
    // measurement, the camera time.
    double leadingEmitted = 0.0;
    double trailingEmitted = 0.0;
};

// A run's measurements as a table for spreadsheets and scripts: one row
// per frame, written as comma-separated values with a header line.
class MeasurementTable {
  public:
    static constexpr std::string_view kHeader =
        "shift,camera_time,leading_x,trailing_x,length,ratio,leading_emitted,trailing_emitted";

    // The rows of the frames at `shifts` (in that order) for a picture at
    // `speedRatio` with the camera at `cameraDistance`, in `view`.
    static std::vector<MeasurementRow> Rows(double speedRatio, int cameraDistance, ViewKind view,
                                            std::span<const int> shifts);

    // The header line and one line per row, each ended by "\n". Numbers
    // are written with a '.' decimal point whatever the language, with 9
    // significant digits, or as many more (up to 17) as reading back the
    // same double needs; trailing zeros are left out (409, not 409.000000).
    static std::string Csv(std::span<const MeasurementRow> rows);
};

}  // namespace relcam
