/*
 * Copies the spacetime diagram of the frame shown into a fixed array laid out by SpacetimeField.
 * The shown flag is written first and decides whether the rest counts: without a frame, the other
 * values stay from the last one. Because the array is a member of fixed size, the returned pointer
 * stays the same from call to call.
 */
#include "web/WebSpacetime.h"

#include "imaging/CameraRowSpacetime.h"

namespace relcam {

const double* WebSpacetime::Update(const LessonModel& model) {
    const std::optional<RenderState> state = model.ShownState(FrameSurface::kFrame);
    Set(SpacetimeField::kShown, state ? 1.0 : 0.0);
    if (!state) return values_.data();
    diagram_.Update(*state);
    Set(SpacetimeField::kEarliest, diagram_.Earliest());
    Set(SpacetimeField::kLatest, diagram_.Latest());
    Set(SpacetimeField::kInstant, state->cameraTime);
    Set(SpacetimeField::kView, static_cast<double>(state->view));
    const auto edge = [this](const SpacetimeDiagram::Edge& edge, SpacetimeField first) {
        std::size_t at = static_cast<std::size_t>(first);
        // Fills eight slots in a row, so this order must match the enumerators: from
        // kLeadingEarlyX (5) the measured time lands in 12, just before kTrailingEarlyX (13).
        for (const LabEvent& event : {edge.early, edge.late, edge.seen, edge.measured}) {
            values_[at++] = event.position;
            values_[at++] = event.time;
        }
    };
    edge(diagram_.Leading(), SpacetimeField::kLeadingEarlyX);
    edge(diagram_.Trailing(), SpacetimeField::kTrailingEarlyX);
    // The trailing end lies left in the frame, at the larger X.
    const auto column = [](const LabEvent& event) {
        return static_cast<double>(CameraRowSpacetime::FrameColumn(event.position));
    };
    Set(SpacetimeField::kSeenLeftColumn, column(diagram_.Trailing().seen));
    Set(SpacetimeField::kSeenRightColumn, column(diagram_.Leading().seen));
    Set(SpacetimeField::kMeasuredLeftColumn, column(diagram_.Trailing().measured));
    Set(SpacetimeField::kMeasuredRightColumn, column(diagram_.Leading().measured));
    // The index runs on from the cone into the interval, which therefore starts at kSeenInterval
    // only if the cone gives exactly kConePoints points.
    std::size_t at = static_cast<std::size_t>(SpacetimeField::kCone);
    for (const LabEvent& point : diagram_.Cone()) {
        values_[at++] = point.position;
        values_[at++] = point.time;
    }
    for (const LabEvent& point : diagram_.SeenInterval()) {
        values_[at++] = point.position;
        values_[at++] = point.time;
    }
    return values_.data();
}

}  // namespace relcam
