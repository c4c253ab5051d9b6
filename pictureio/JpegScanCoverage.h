#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace relcam {

// Whether a JPEG's Huffman-coded scans hold the data of every block they
// code. A scan cut off and followed by an end-of-image marker is complete
// as a file, but the decoders fill its missing blocks each its own way
// (grey, or what an earlier scan left), so such a picture is partial. The
// scans are decoded only as far as their code lengths go: each block's
// symbols and extra bits are read and nothing is computed from them, so
// the work follows the scan data and the blocks.
//
// Sequential and progressive Huffman-coded scans are followed (for an AC
// refinement, whose length depends on the coefficients earlier scans made
// nonzero, those are kept: a bit for each coefficient, 8 bytes a block);
// arithmetic-coded, lossless and hierarchical pictures are not. The
// segments come in file order from the caller's walk.
class JpegScanCoverage {
  public:
    // A start of frame (its segment after the length): the size and the
    // components' sampling.
    void Frame(std::uint8_t marker, std::span<const std::uint8_t> segment);
    // A DHT segment: Huffman tables, which later scans may use.
    void HuffmanTables(std::span<const std::uint8_t> segment);
    // A DRI segment: MCUs between restart markers.
    void RestartInterval(std::span<const std::uint8_t> segment);
    // A start of scan's header and its entropy-coded data (up to the
    // marker after it, restarts included); false when the data ends before
    // the scan's last block or holds a code no table has.
    bool Scan(std::span<const std::uint8_t> header, std::span<const std::uint8_t> data);

  private:
    struct Component {
        std::uint8_t id = 0;
        int horizontal = 1;
        int vertical = 1;
    };
    struct Table {
        bool defined = false;
        std::array<int, 17> counts{};
        std::array<std::uint8_t, 256> symbols{};
    };

    bool frameFound_ = false;
    bool followed_ = false;  // Huffman-coded, sequential or progressive
    bool progressive_ = false;
    std::int64_t width_ = 0;
    std::int64_t height_ = 0;
    std::vector<Component> components_;
    std::array<Table, 4> dcTables_{};
    std::array<Table, 4> acTables_{};
    std::int64_t restartInterval_ = 0;
    // For each component, for each of its blocks, the coefficients that a
    // progressive picture's scans so far made nonzero.
    std::vector<std::vector<std::uint64_t>> nonzero_;
};

}  // namespace relcam
