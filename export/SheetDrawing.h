#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "export/SheetOperation.h"
#include "imaging/Raster.h"

namespace relcam::sheet {

// Where text stands in its box: the lines' ends, the block of lines
// between top and bottom, and whether it is broken into lines of the box's
// width.
struct TextPlacement {
    enum class Across { kLeft, kCentre, kRight };
    enum class Down { kTop, kCentre, kBottom };
    Across across = Across::kLeft;
    Down down = Down::kCentre;
    bool wrap = false;
};

// A worksheet as pages of drawing operations (SheetOperation) and the
// pictures they print, recorded by the calls below on the last page: the
// one description of a sheet that every edition writes into its PDF. Text
// is measured and broken into lines here, with SheetFont.
class SheetDrawing {
  public:
    explicit SheetDrawing(std::string title) : title_(std::move(title)) {}

    const std::string& Title() const { return title_; }
    const std::vector<std::vector<SheetOperation>>& Pages() const { return pages_; }
    const std::vector<Raster>& Pictures() const { return pictures_; }

    // Starts a page (A4 landscape); every call below draws on the last.
    void NewPage() { pages_.emplace_back(); }

    // `text` in the box at (x, y), `width` by `height`, as `placement`
    // says; a line may reach beyond the box. Returns how many lines it
    // takes.
    std::size_t Text(double x, double y, double width, double height, double points, bool bold,
                     std::string_view text, TextPlacement placement = {});
    // `text` broken into lines of `width` from `y` down; returns the
    // height the lines take.
    double Paragraph(double x, double y, double width, double points, bool bold,
                     std::string_view text);
    // One line from its top left corner (x, y) on white reaching `pad`
    // beyond its ends.
    void Label(double x, double y, double points, double pad, std::string_view text);
    void Picture(double x, double y, double width, double height, const Raster& picture);
    void Triangle(SheetPoint tip, SheetPoint second, SheetPoint third);
    void Line(SheetPoint from, SheetPoint to, double width);
    void Outline(double x, double y, double width, double height, double lineWidth);

  private:
    void Add(SheetOperation operation) { pages_.back().push_back(std::move(operation)); }

    std::string title_;
    std::vector<std::vector<SheetOperation>> pages_;
    std::vector<Raster> pictures_;
};

}  // namespace relcam::sheet
