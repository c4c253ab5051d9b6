#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "imaging/ObjectFit.h"
#include "imaging/Raster.h"
#include "pictureio/PictureFormat.h"
#include "web/BindingName.h"

namespace relcam {

// The page's side of a user's own picture, in the module: the file's bytes
// pass the window's checks (pictureio's PictureFormat) before the browser
// decodes anything, and the decoded pixels are fitted into the object by
// the window's ObjectFit. The browser decodes; everything that decides
// what is shown happens here.
class OwnPicture {
  public:
    // Why the checks refuse a file, as the window words its refusals
    // (RefusalReason); the page reads them by these names.
    // The decode limits (DecodeBounds::Limit) by their own names.
    enum class Verdict {
        kAccepted,
        kFileTooLarge,
        kUnknownFormat,
        kWideText,
        kTooManyPixels,
        kDamaged,
        kMetadata,
        kImageData,
        kScans,
        kMemory,
    };
    static constexpr std::array kVerdictNames{
        BindingName<Verdict>{Verdict::kAccepted, "accepted"},
        BindingName<Verdict>{Verdict::kFileTooLarge, "fileTooLarge"},
        BindingName<Verdict>{Verdict::kUnknownFormat, "unknownFormat"},
        BindingName<Verdict>{Verdict::kWideText, "wideText"},
        BindingName<Verdict>{Verdict::kTooManyPixels, "tooManyPixels"},
        BindingName<Verdict>{Verdict::kDamaged, "damaged"},
        BindingName<Verdict>{Verdict::kMetadata, "metadata"},
        BindingName<Verdict>{Verdict::kImageData, "imageData"},
        BindingName<Verdict>{Verdict::kScans, "scans"},
        BindingName<Verdict>{Verdict::kMemory, "memory"},
    };
    static constexpr std::array kKindNames{
        BindingName<PictureFormat::Kind>{PictureFormat::Kind::kUnknown, "unknown"},
        BindingName<PictureFormat::Kind>{PictureFormat::Kind::kPng, "png"},
        BindingName<PictureFormat::Kind>{PictureFormat::Kind::kJpeg, "jpeg"},
        BindingName<PictureFormat::Kind>{PictureFormat::Kind::kBmp, "bmp"},
        BindingName<PictureFormat::Kind>{PictureFormat::Kind::kGif, "gif"},
        BindingName<PictureFormat::Kind>{PictureFormat::Kind::kSvg, "svg"},
    };
    // The checks' outcome: the verdict, the format, the size the header
    // declares (0 x 0 when it declares none), and a decode limit's amount
    // (DecodeBounds::Verdict).
    enum class CheckField { kVerdict, kKind, kWidth, kHeight, kAmount, kCount };
    static constexpr std::array kCheckFieldNames{
        BindingName<CheckField>{CheckField::kVerdict, "verdict"},
        BindingName<CheckField>{CheckField::kKind, "kind"},
        BindingName<CheckField>{CheckField::kWidth, "width"},
        BindingName<CheckField>{CheckField::kHeight, "height"},
        BindingName<CheckField>{CheckField::kAmount, "amount"},
    };

    // Room for a file of `bytes`; null when it exceeds
    // PictureFormat::kMaxFileBytes, as the window reads no larger file.
    std::uint8_t* File(std::size_t bytes);
    // The checks on the file in that room, in the window's order: the
    // format by content, the size a header declares against the pixel
    // limit, whether the file holds the whole picture, the decode's work
    // and memory (DecodeBounds). The room is freed.
    const double* Check();
    // The same checks on the picture a drawing embeds: the room holds the
    // href's text, a data: URL (DataUrl); a broken one is damaged.
    const double* CheckEmbedded();

    // A new fitting of a decoded width x height picture; false (and no
    // fitting) beyond the pixel limit or without area.
    bool Begin(int width, int height);
    // Room for one tile of RGBA pixels, then its place in the picture.
    std::uint8_t* Tile(std::size_t bytes);
    bool AddTile(int left, int top, int width, int height);
    // The fitting begun becomes the picture ready to be chosen; false
    // without one. A later picture replaces one not yet chosen.
    bool Finish();
    // The picture ready, once.
    std::optional<Raster> TakeReady();

  private:
    const double* CheckBytes(std::span<const std::uint8_t> bytes);

    std::vector<std::uint8_t> file_;
    std::vector<std::uint8_t> tile_;
    std::array<double, static_cast<std::size_t>(CheckField::kCount)> check_{};
    std::optional<ObjectFit> fit_;
    std::optional<Raster> ready_;
};

static_assert(ListsEnumeratorsInOrder(OwnPicture::kVerdictNames));
static_assert(ListsEnumeratorsInOrder(OwnPicture::kKindNames));
static_assert(ListsEnumeratorsInOrder(OwnPicture::kCheckFieldNames));

}  // namespace relcam
