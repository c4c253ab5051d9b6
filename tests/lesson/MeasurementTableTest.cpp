// The measurement table: its text reads back to the rows' doubles whatever
// the locale, and its numbers are the spacetime crossings of each frame.

#include "lesson/MeasurementTable.h"

#include <gtest/gtest.h>

#include <charconv>
#include <clocale>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "imaging/ApparentPositionModel.h"

namespace relcam {
namespace {

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

std::vector<double> Fields(const std::string& line) {
    std::vector<double> fields;
    for (const char* at = line.data(); at < line.data() + line.size();) {
        double value = 0.0;
        const std::from_chars_result read = std::from_chars(at, line.data() + line.size(), value);
        EXPECT_EQ(read.ec, std::errc()) << line;
        fields.push_back(value);
        at = read.ptr + 1;
    }
    return fields;
}

// Under a locale with a decimal comma the file still uses '.', and every
// number reads back to the very double of the row.
TEST(MeasurementTable, TextReadsBackExactlyWithAPointForDecimals) {
    const std::vector<int> shifts{0, 10, 1010};
    const std::vector<MeasurementRow> rows =
        MeasurementTable::Rows(0.80, 40, ViewKind::kCamera, shifts);
    const char* previous = std::setlocale(LC_ALL, nullptr);
    const std::string kept = previous != nullptr ? previous : "C";
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    const std::string text = MeasurementTable::Csv(rows);
    std::setlocale(LC_ALL, kept.c_str());

    const std::vector<std::string> lines = Lines(text);
    ASSERT_EQ(lines.size(), shifts.size() + 1);
    EXPECT_EQ(lines[0], MeasurementTable::kHeader);
    EXPECT_EQ(
        lines[0],
        "shift,camera_time,leading_x,trailing_x,length,ratio,leading_emitted,trailing_emitted");
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const std::vector<double> fields = Fields(lines[index + 1]);
        const MeasurementRow& row = rows[index];
        const std::vector<double> expected{double(row.shift),  double(row.cameraTime),
                                           row.leadingX,       row.trailingX,
                                           row.length,         row.ratio,
                                           row.leadingEmitted, row.trailingEmitted};
        EXPECT_EQ(fields, expected) << lines[index + 1];
        EXPECT_EQ(lines[index + 1].find(';'), std::string::npos);
    }
}

// Each row is the frame at its shift: the camera time of the run, the
// length and ratio of the two ends, and in the contraction view the
// contracted length 409/gamma measured at the camera time.
TEST(MeasurementTable, RowsAreTheFramesCrossings) {
    const std::vector<int> shifts{10, 500};
    for (const ViewKind view : kViewKinds) {
        for (const MeasurementRow& row : MeasurementTable::Rows(0.80, 40, view, shifts)) {
            EXPECT_EQ(row.cameraTime, CameraTimeForShift(row.shift, 0.80, LorentzFactor(0.80)));
            EXPECT_EQ(row.length, row.trailingX - row.leadingX);
            EXPECT_EQ(row.ratio, row.length / 409);
            EXPECT_EQ(row.leadingX, ApparentPosition(1, 0.0, row.cameraTime, 0.80,
                                                     LorentzFactor(0.80), 40, view));
            EXPECT_EQ(row.trailingX, ApparentPosition(410, 0.0, row.cameraTime, 0.80,
                                                      LorentzFactor(0.80), 40, view));
            if (view == ViewKind::kContraction) {
                EXPECT_NEAR(row.ratio, 0.6, 1e-12);
                EXPECT_EQ(row.leadingEmitted, row.cameraTime);
                EXPECT_EQ(row.trailingEmitted, row.cameraTime);
            } else {
                // The light left each end sqrt(X^2 + d^2) before it
                // reached the camera.
                EXPECT_NEAR(row.leadingEmitted, row.cameraTime - std::hypot(row.leadingX, 40),
                            1e-9);
                EXPECT_NEAR(row.trailingEmitted, row.cameraTime - std::hypot(row.trailingX, 40),
                            1e-9);
            }
        }
    }
}

// A camera on the path: the whole object approaching is seen stretched by
// sqrt((1 + beta)/(1 - beta)), receding squeezed by its inverse.
TEST(MeasurementTable, CameraOnThePathGivesTheDopplerRatios) {
    for (const double beta : {0.10, 0.50, 0.80, 0.99}) {
        const double stretch = std::sqrt((1 + beta) / (1 - beta));
        const std::vector<int> shifts{0, 1010};
        const std::vector<MeasurementRow> rows =
            MeasurementTable::Rows(beta, 0, ViewKind::kCamera, shifts);
        EXPECT_NEAR(rows[0].ratio, stretch, 1e-12 * stretch) << beta;
        EXPECT_NEAR(rows[1].ratio, 1 / stretch, 1e-12) << beta;
    }
}

}  // namespace
}  // namespace relcam
