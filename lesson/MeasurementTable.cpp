#include "lesson/MeasurementTable.h"

#include <array>
#include <charconv>

#include "imaging/CameraRowSpacetime.h"
#include "imaging/RenderState.h"

namespace relcam {

namespace {

// The longest shortest-round-trip form of a double: sign, 17 digits, the
// point and an exponent such as "e-308".
constexpr std::size_t kNumberCharacters = 32;

void AppendNumber(std::string& text, double value) {
    std::array<char, kNumberCharacters> buffer{};
    // std::to_chars ignores the locale: the decimal point is always '.'.
    const std::to_chars_result written =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    text.append(buffer.data(), written.ptr);
}

void AppendNumber(std::string& text, int value) {
    std::array<char, kNumberCharacters> buffer{};
    const std::to_chars_result written =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    text.append(buffer.data(), written.ptr);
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
        AppendNumber(text, row.shift);
        text += ',';
        AppendNumber(text, row.cameraTime);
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
