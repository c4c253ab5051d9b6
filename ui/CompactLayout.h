#pragma once

#include <QFont>
#include <QFrame>
#include <QRect>
#include <QSize>
#include <vector>

class QWidget;

namespace relcam {

// The window on a screen smaller than its layout: a 1366 × 768 or
// 1280 × 720 laptop less its task bar, a 1024 × 768 projector.
//
// The fixed layout (frame view, settings, command panel, rest view, hand
// shift, info page: 1209 × 705 pixels with 8-pt text) keeps its controls'
// places relative to each other and is scaled as a whole to the room the
// window has. Its text never goes below kCompactFontPixels (9 pt at
// 96 dpi): a caption that no longer fits its scaled box widens it to the
// right, or where a neighbour lies there, breaks into lines. The column of
// controls beside it is hidden meanwhile; the window offers them in its
// menus and shows the readouts in a bar under the layout (TForm1 does
// both).
//
// Compact or not is decided by the room alone. A window wider than the
// full layout widens the frame views instead, up to all 1500 columns (a
// 1920 × 1080 screen has room for them), and moves the column beside them
// to the right.
class CompactLayout {
  public:
    // The window's text in compact mode: 12 px, 9 pt at 96 dpi.
    static constexpr int kCompactFontPixels = 12;
    // Below this scale 9-pt captions no longer fit their controls; a
    // smaller window (960 × 540 at a scale factor of 2) scrolls the layout
    // at this scale. The screens a school has need 0.83 at the least
    // (1280 × 720 less a task bar and a title bar).
    static constexpr qreal kSmallestScale = 0.8;

    struct Controls {
        QWidget* area;                 // the working area's widget
        QFrame* frameView;             // the frame view, among `fixed`
        QWidget* infoPanel;            // covers the frame view while shown, among `fixed`
        std::vector<QWidget*> fixed;   // the fixed layout's top-level controls
        std::vector<QWidget*> column;  // the controls beside it
        QWidget* comparison;           // the comparison frame view, under the layout
    };

    // Records every control's place and font as laid out at full size.
    explicit CompactLayout(Controls controls);

    // Whether a working area of `room` needs the compact arrangement: it
    // cannot hold the fixed layout and the column beside it.
    static bool NeedsCompact(QSize room);
    // The scale of the fixed layout in `room` (the working area less the
    // menu and the readout bar): the largest that fits, at most 1 and at
    // least kSmallestScale.
    static qreal ScaleFor(QSize room);
    // How much wider than laid out the frame views may be in `room`, up to
    // the width that shows every column: in the full layout the room right
    // of the column beside them, in the compact one (at `scale`) the room
    // right of the scaled layout, so that a frame view never scrolls
    // sideways while the window has empty room beside it.
    int WideningFor(QSize room, bool compact, qreal scale) const;

    // Lays the controls out at `scale` (1: the full layout with the
    // column), the frame views `widening` pixels wider.
    void Apply(bool compact, qreal scale, int widening);
    int Widening() const { return widening_; }
    bool IsCompact() const { return compact_; }
    qreal Scale() const { return scale_; }
    // Sizes the working area for what it shows (the comparison view under
    // the layout included while it is shown), `BottomRoom` pixels taller.
    void SizeArea();
    // Room kept under the controls, so that they scroll clear of what
    // covers the working area's bottom (a guided lesson's prompt).
    void SetBottomRoom(int pixels);
    int BottomRoom() const { return bottomRoom_; }

  private:
    struct Placed {
        QWidget* widget;
        QRect geometry;
        QFont font;
        bool ownFont;
        bool wordWrap;
    };
    void Record(QWidget* widget);
    static void Fit(QWidget& widget);

    Controls controls_;
    std::vector<Placed> placed_;
    QRect comparisonGeometry_;
    std::vector<QRect> columnGeometry_;
    // The frame view's width as laid out at full size.
    int frameViewWidth_ = 0;
    int widestWidening_ = 0;
    int widening_ = 0;
    int bottomRoom_ = 0;
    QSize fullAreaSize_;
    bool compact_ = false;
    qreal scale_ = 1.0;
};

}  // namespace relcam
