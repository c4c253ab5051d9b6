#pragma once

#include <QColor>
#include <QWidget>

namespace relcam {

// The window the spacetime diagram and the run plot each draw in: a white
// surface of its own beside the main window, which says when the user
// closes it, and the colours and grid steps both charts share.
class ChartWindow : public QWidget {
    Q_OBJECT

  public:
    // One set of colours that a colour-blind class tells apart (no red
    // against green): orange for what the camera sees (the light cone),
    // blue for what a measurement at one lab time gives (the simultaneity
    // line, the contracted length), reddish purple and bluish green for
    // the leading and trailing edge.
    static constexpr QColor kSeenColour{230, 159, 0};
    static constexpr QColor kMeasuredColour{0, 114, 178};
    static constexpr QColor kLeadingColour{204, 121, 167};
    static constexpr QColor kTrailingColour{0, 158, 115};
    static constexpr QColor kTextColour{20, 20, 20};
    static constexpr QColor kFaintColour{170, 170, 170};
    static constexpr QColor kGridColour{235, 235, 235};
    // Pixels between a text and the edge it stands at.
    static constexpr int kTextInset = 6;

    explicit ChartWindow(QWidget* parent);

    // A grid step: 1, 2 or 5 times a power of ten, the smallest at least
    // `rough` (> 0).
    static double NiceStep(double rough);

  signals:
    void Closed();

  protected:
    void closeEvent(QCloseEvent* event) override;
};

}  // namespace relcam
