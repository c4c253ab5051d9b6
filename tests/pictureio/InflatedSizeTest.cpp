// The counting of a zlib stream's inflated size, against zlib's own
// streams: every block type, the cap, pieces, and broken streams.

#include "pictureio/InflatedSize.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <random>
#include <string>
#include <vector>

namespace {

using relcam::InflatedSize;
using Status = InflatedSize::Status;

// compressBound gives the largest size the output can need, so compress2 cannot fail for lack of
// room. It then sets size to the bytes it wrote, and the resize cuts the unused tail, which would
// otherwise follow the stream.
std::vector<std::uint8_t> Compressed(const std::vector<std::uint8_t>& data, int level) {
    uLongf size = compressBound(static_cast<uLong>(data.size()));
    std::vector<std::uint8_t> out(size);
    EXPECT_EQ(compress2(out.data(), &size, data.data(), static_cast<uLong>(data.size()), level),
              Z_OK);
    out.resize(size);
    return out;
}

// Zeros, text-like runs and random bytes: long matches, a dynamic code,
// and stored or literal-only blocks.
std::vector<std::vector<std::uint8_t>> Samples() {
    // A fixed seed gives the same noise on every run, so a failure can be repeated.
    std::mt19937 random(7);
    std::vector<std::uint8_t> noise(200'000);
    for (auto& byte : noise) {
        byte = static_cast<std::uint8_t>(random());
    }
    std::vector<std::uint8_t> text;
    const std::string words = "the camera records what light left the object earlier ";
    // Each turn appends a prefix one character longer than the last, from "t" up to all 54
    // characters, then starts again at "t". The matches therefore vary in length and distance.
    for (int repeat = 0; repeat < 3000; ++repeat) {
        text.insert(text.end(), words.begin(),
                    words.begin() + 1 + repeat % static_cast<int>(words.size()));
    }
    // The order matters to the tests below, which take the text as Samples()[2].
    return {std::vector<std::uint8_t>(), std::vector<std::uint8_t>(1'000'000, 0), text, noise};
}

TEST(InflatedSizeTest, CountsWhatZlibWroteAtEveryLevel) {
    for (const std::vector<std::uint8_t>& data : Samples()) {
        for (const int level : {0, 1, 6, 9}) {
            // The cap of 2^30 lies far above the largest sample of 1,000,000 bytes, so it plays no
            // part here.
            const InflatedSize::Count count = InflatedSize::Of(Compressed(data, level), 1 << 30);
            EXPECT_EQ(count.status, Status::kComplete) << data.size() << " at " << level;
            EXPECT_EQ(count.bytes, static_cast<std::int64_t>(data.size()));
        }
    }
}

TEST(InflatedSizeTest, StopsAtTheCap) {
    const std::vector<std::uint8_t> zeros = Compressed(std::vector<std::uint8_t>(10'000'000, 0), 9);
    // The cap is inclusive: 10,000,000 bytes pass a cap of the same number and fail one that is a
    // byte lower.
    EXPECT_EQ(InflatedSize::Of(zeros, 9'999'999).status, Status::kBeyondCap);
    EXPECT_EQ(InflatedSize::Of(zeros, 10'000'000).status, Status::kComplete);
    // A stored block's length counts before its bytes are skipped.
    const std::vector<std::uint8_t> stored = Compressed(std::vector<std::uint8_t>(60'000, 1), 0);
    EXPECT_EQ(InflatedSize::Of(stored, 100).status, Status::kBeyondCap);
}

TEST(InflatedSizeTest, ReadsAStreamInPieces) {
    const std::vector<std::uint8_t> stream = Compressed(Samples()[2], 9);
    std::vector<std::span<const std::uint8_t>> pieces;
    // Pieces of seven bytes split the stream without regard to its codes and block headers, so the
    // reader has to carry its state from one piece to the next.
    for (std::size_t at = 0; at < stream.size(); at += 7) {
        pieces.push_back(
            std::span(stream).subspan(at, std::min<std::size_t>(7, stream.size() - at)));
    }
    // An empty piece in the middle must not be taken for the end of the stream.
    pieces.insert(pieces.begin() + 3, std::span<const std::uint8_t>());
    const InflatedSize::Count count = InflatedSize::Of(pieces, 1 << 30);
    EXPECT_EQ(count.status, Status::kComplete);
    EXPECT_EQ(count.bytes, static_cast<std::int64_t>(Samples()[2].size()));
}

TEST(InflatedSizeTest, RefusesBrokenStreams) {
    const std::vector<std::uint8_t> stream = Compressed(Samples()[2], 6);
    auto damaged = [](std::vector<std::uint8_t> bytes) {
        return InflatedSize::Of(bytes, 1 << 30).status == Status::kDamaged;
    };
    EXPECT_TRUE(damaged({}));
    EXPECT_TRUE(damaged({0x78}));
    EXPECT_TRUE(
        damaged(std::vector<std::uint8_t>(stream.begin(), stream.begin() + stream.size() / 2)));
    std::vector<std::uint8_t> wrongMethod = stream;
    // The low four bits of the first byte name the method: 8, deflate, in 0x78 but 9 in 0x79.
    wrongMethod[0] = 0x79;
    EXPECT_TRUE(damaged(wrongMethod));
    // Block type 3 does not exist; a distance before the first byte.
    EXPECT_TRUE(damaged({0x78, 0x9C, 0x07}));
    // After the two header bytes, 0x03 opens a final block with the fixed code. The next seven
    // bits, 0000001, are symbol 257, a match of length 3, and five zero bits give distance 1,
    // though no byte has been written yet.
    EXPECT_TRUE(damaged({0x78, 0x9C, 0x03, 0x02, 0x00}));
}

}  // namespace
