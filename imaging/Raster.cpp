#include "imaging/Raster.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace relcam {

Raster::Raster(int width, int height, Colour fill)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * height_, ToWord(fill)) {}

Colour Raster::GetPixel(int x, int y) const {
    if (!Contains(x, y)) return Colour::Invalid();
    return ToColour(Row(y)[x]);
}

void Raster::SetPixel(int x, int y, Colour colour) {
    if (!Contains(x, y)) return;
    Row(y)[x] = ToWord(colour);
}

void Raster::Draw(int x, int y, const Raster& picture) {
    if (x == 0 && y == 0 && picture.width_ == width_ && picture.height_ == height_) {
        std::memcpy(pixels_.data(), picture.pixels_.data(), pixels_.size() * sizeof(Word));
        return;
    }
    const int left = std::max(x, 0);
    const int right = std::min(x + picture.width_, width_);
    const int top = std::max(y, 0);
    const int bottom = std::min(y + picture.height_, height_);
    if (left >= right) return;
    for (int row = top; row < bottom; ++row) {
        const Word* source = picture.Row(row - y) + (left - x);
        std::memcpy(Row(row) + left, source, static_cast<std::size_t>(right - left) * sizeof(Word));
    }
}

void Raster::Ellipse(int x1, int y1, int x2, int y2) {
    // Pixel (px, py) covers [px, px+1) x [py, py+1); its centre is at
    // (px + 1/2, py + 1/2). The box [x1, x2) x [y1, y2) gives an ellipse with
    // centre ((x1+x2)/2, (y1+y2)/2) and semi-axes (x2-x1)/2, (y2-y1)/2. The
    // outline is the band of pen width straddling it: a pixel is outline
    // when its centre lies inside the ellipse grown by half the pen width
    // and not inside the one shrunk by it; inside the shrunk one it takes
    // the brush.
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    const double centreX = 0.5 * (x1 + x2);
    const double centreY = 0.5 * (y1 + y2);
    const double semiX = 0.5 * (x2 - x1);
    const double semiY = 0.5 * (y2 - y1);
    const double halfPen = 0.5 * std::max(pen_.width, 1);
    const double outerX = semiX + halfPen;
    const double outerY = semiY + halfPen;
    const double innerX = semiX - halfPen;
    const double innerY = semiY - halfPen;

    const auto inside = [](double dx, double dy, double ax, double ay) {
        if (ax <= 0.0 || ay <= 0.0) return false;
        return (dx * dx) / (ax * ax) + (dy * dy) / (ay * ay) <= 1.0;
    };

    const int left = std::max(static_cast<int>(std::floor(centreX - outerX)), 0);
    const int right = std::min(static_cast<int>(std::ceil(centreX + outerX)), width_);
    const int top = std::max(static_cast<int>(std::floor(centreY - outerY)), 0);
    const int bottom = std::min(static_cast<int>(std::ceil(centreY + outerY)), height_);
    const Word penWord = ToWord(pen_.colour);
    const Word brushWord = ToWord(brush_);
    for (int py = top; py < bottom; ++py) {
        const double dy = py + 0.5 - centreY;
        Word* row = Row(py);
        for (int px = left; px < right; ++px) {
            const double dx = px + 0.5 - centreX;
            if (!inside(dx, dy, outerX, outerY)) continue;
            row[px] = inside(dx, dy, innerX, innerY) ? brushWord : penWord;
        }
    }
}

}  // namespace relcam
