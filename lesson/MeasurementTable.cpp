#include "lesson/MeasurementTable.h"

#include <array>
#include <cstdio>
#include <cstdlib>

#include "imaging/CameraRowSpacetime.h"
#include "imaging/RenderState.h"

namespace relcam {

namespace {

// Significant digits: 17 make every double read back exactly; fewer are
// tried first, from 9 up, so a value keeps the shortest form that does.
constexpr int kFewestDigits = 9;
constexpr int kRoundTripDigits = 17;
// Sign, 17 digits, the point and an exponent such as "e-308", with room.
constexpr std::size_t kNumberCharacters = 32;

// printf and strtod follow the C locale's decimal point, which the window
// may have set to ','; the text always gets a '.'.
void AppendNumber(std::string& text, double value) {
    std::array<char, kNumberCharacters> buffer{};
    for (int digits = kFewestDigits; digits <= kRoundTripDigits; ++digits) {
        std::snprintf(buffer.data(), buffer.size(), "%.*g", digits, value);
        if (std::strtod(buffer.data(), nullptr) == value) break;
    }
    for (const char* at = buffer.data(); *at != '\0'; ++at) {
        text += *at == ',' ? '.' : *at;
    }
}

}  // namespace

std::vector<MeasurementRow> MeasurementTable::Rows(double speedRatio, int cameraDistance,
                                                   ViewKind view, std::span<const int> shifts) {
    std::vector<MeasurementRow> rows;
    rows.reserve(shifts.size());
    for (const int shift : shifts) {
        const CameraRowSpacetime spacetime(
            RenderState::ForShift(speedRatio, cameraDistance, shift, view));
        const LabEvent leading = spacetime.Shown(CameraRowSpacetime::kLeadingColumn);
        const LabEvent trailing = spacetime.Shown(CameraRowSpacetime::kTrailingColumn);
        MeasurementRow row;
        row.shift = shift;
        row.cameraTime = spacetime.State().cameraTime;
        row.leadingX = leading.position;
        row.trailingX = trailing.position;
        row.length = trailing.position - leading.position;
        row.ratio = row.length / CameraRowSpacetime::kRestDistance;
        row.leadingEmitted = leading.time;
        row.trailingEmitted = trailing.time;
        rows.push_back(row);
    }
    return rows;
}

std::string MeasurementTable::Csv(std::span<const MeasurementRow> rows) {
    std::string text(kHeader);
    text += '\n';
    for (const MeasurementRow& row : rows) {
        text += std::to_string(row.shift);
        text += ',';
        text += std::to_string(row.cameraTime);
        for (const double value : {row.leadingX, row.trailingX, row.length, row.ratio,
                                   row.leadingEmitted, row.trailingEmitted}) {
            text += ',';
            AppendNumber(text, value);
        }
        text += '\n';
    }
    return text;
}

}  // namespace relcam
