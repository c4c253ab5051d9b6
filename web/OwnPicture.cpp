/*
 * Takes a picture through two stages. First File gives room for the bytes, and Check or
 * CheckEmbedded judges them and leaves the outcome in check_. Then Begin starts a fitting, Tile
 * and AddTile alternate to feed it decoded pixels, Finish turns it into the ready picture and
 * TakeReady hands that over.
 */
#include "web/OwnPicture.h"

#include <algorithm>
#include <span>
#include <string_view>

#include "pictureio/DataUrl.h"
#include "pictureio/DecodeBounds.h"

namespace relcam {

namespace {

template <typename Field>
constexpr std::size_t Index(Field field) {
    return static_cast<std::size_t>(field);
}

OwnPicture::Verdict BoundsVerdict(DecodeBounds::Limit limit) {
    using Limit = DecodeBounds::Limit;
    using Verdict = OwnPicture::Verdict;
    switch (limit) {
        case Limit::kNone:
            return Verdict::kAccepted;
        case Limit::kDamaged:
            return Verdict::kDamaged;
        case Limit::kMetadata:
            return Verdict::kMetadata;
        case Limit::kImageData:
            return Verdict::kImageData;
        case Limit::kScans:
            return Verdict::kScans;
        case Limit::kMemory:
            return Verdict::kMemory;
        // An animated picture has no verdict of its own and is reported as an unknown format.
        case Limit::kAnimated:
            return Verdict::kUnknownFormat;
    }
    return Verdict::kDamaged;
}

}  // namespace

std::uint8_t* OwnPicture::File(std::size_t bytes) {
    // The old bytes are dropped before new room is made, so that two files need not be held at
    // once. File(0) uses the same steps to free the room.
    file_.clear();
    file_.shrink_to_fit();
    if (bytes > static_cast<std::size_t>(PictureFormat::kMaxFileBytes)) {
        return nullptr;
    }
    // Room for one byte at least: null means too large, an empty file is
    // refused by the checks.
    file_.reserve(std::max<std::size_t>(bytes, 1));
    file_.resize(bytes);
    return file_.data();
}

const double* OwnPicture::Check() {
    CheckBytes(file_);
    File(0);
    return check_.data();
}

const double* OwnPicture::CheckEmbedded() {
    const std::optional<std::vector<std::uint8_t>> bytes =
        DataUrl::Bytes(std::string_view(reinterpret_cast<const char*>(file_.data()), file_.size()));
    // The decoded bytes are a vector of their own, so the text can go before the checks run.
    File(0);
    if (!bytes) {
        // Clears what an earlier check left; the zero kind reads as kUnknown.
        check_.fill(0.0);
        check_[Index(CheckField::kVerdict)] = static_cast<double>(Verdict::kDamaged);
        return check_.data();
    }
    return CheckBytes(*bytes);
}

// The first failing test decides the verdict, and DecodeBounds runs last, on bytes that passed the
// others. A picture that declares no size skips the pixel limit here and is reported as 0 x 0. The
// returned array is overwritten by the next check.
const double* OwnPicture::CheckBytes(std::span<const std::uint8_t> bytes) {
    const PictureFormat::Kind kind = PictureFormat::Recognise(bytes);
    const std::optional<PictureFormat::PixelSize> declared =
        PictureFormat::DeclaredSize(bytes, kind);
    Verdict verdict = Verdict::kAccepted;
    DecodeBounds::Verdict bounds;
    if (kind == PictureFormat::Kind::kUnknown) {
        verdict = PictureFormat::IsWideText(bytes) ? Verdict::kWideText : Verdict::kUnknownFormat;
    } else if (declared && PictureFormat::TooManyPixels(*declared)) {
        verdict = Verdict::kTooManyPixels;
    } else if (!PictureFormat::HoldsWholePicture(bytes, kind)) {
        verdict = Verdict::kDamaged;
    } else {
        bounds = DecodeBounds::Check(bytes, kind);
        verdict = BoundsVerdict(bounds.limit);
    }
    check_[Index(CheckField::kVerdict)] = static_cast<double>(verdict);
    check_[Index(CheckField::kKind)] = static_cast<double>(kind);
    check_[Index(CheckField::kWidth)] = declared ? static_cast<double>(declared->width) : 0.0;
    check_[Index(CheckField::kHeight)] = declared ? static_cast<double>(declared->height) : 0.0;
    check_[Index(CheckField::kAmount)] = static_cast<double>(bounds.amount);
    return check_.data();
}

bool OwnPicture::Begin(int width, int height) {
    // Dropped before the tests, so after a refusal AddTile and Finish find no fitting and return
    // false.
    fit_.reset();
    if (width <= 0 || height <= 0 || PictureFormat::TooManyPixels({width, height})) {
        return false;
    }
    fit_.emplace(width, height);
    return true;
}

// The pointer holds until the next Tile or Finish, as either may move or free the buffer.
std::uint8_t* OwnPicture::Tile(std::size_t bytes) {
    tile_.resize(bytes);
    return tile_.data();
}

bool OwnPicture::AddTile(int left, int top, int width, int height) {
    // The width is tested before the cast, since a negative one would become a huge row length.
    // Rows lie in the tile without padding: width times kRgbaBytes apart.
    return fit_ && width > 0 &&
           fit_->Add(left, top, width, height, tile_,
                     static_cast<std::size_t>(width) * ObjectFit::kRgbaBytes);
}

bool OwnPicture::Finish() {
    if (!fit_) {
        return false;
    }
    ready_ = fit_->Result();
    fit_.reset();
    tile_.clear();
    tile_.shrink_to_fit();
    return true;
}

std::optional<Raster> OwnPicture::TakeReady() {
    std::optional<Raster> ready = std::move(ready_);
    // Moving from an optional leaves it engaged with a moved-from raster; without the reset a
    // second call would hand that out.
    ready_.reset();
    return ready;
}

}  // namespace relcam
