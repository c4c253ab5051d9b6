#include "tools/render/FrameFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <string_view>
#include <system_error>

#include "assets/BmpFile.h"
#include "assets/RasterImage.h"

namespace relcam {

namespace {

struct FormatInfo {
    std::string_view extension;
    FrameFile::Format format;
    const char* imageLibraryName;  // nullptr: our own encoder
};

constexpr std::array<FormatInfo, 3> kFormats = {{
    {".png", FrameFile::Format::kPng, "PNG"},
    {".bmp", FrameFile::Format::kBmp, nullptr},
    {".ppm", FrameFile::Format::kPpm, "PPM"},
}};

// Attempts at a fresh temporary name before giving up.
constexpr int kTemporaryNameAttempts = 100;
constexpr mode_t kNewFileMode = 0666;  // less the umask, like any new file
constexpr mode_t kPermissionBits = 07777;

std::string SystemText(int error) {
    return std::generic_category().message(error);
}

bool SameWithoutCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

std::optional<QByteArray> Encode(const Raster& frame, FrameFile::Format format) {
    const auto info = std::find_if(kFormats.begin(), kFormats.end(),
                                   [format](const FormatInfo& f) { return f.format == format; });
    if (info->imageLibraryName == nullptr) {
        // Our own writer: exactly the 24-bit format of the built-in pictures.
        const std::vector<std::uint8_t> bytes = BmpFile::Encode(frame);
        return QByteArray(reinterpret_cast<const char*>(bytes.data()),
                          static_cast<qsizetype>(bytes.size()));
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!WriteImage(ImageView(frame), buffer, info->imageLibraryName)) {
        return std::nullopt;
    }
    return bytes;
}

// Writes everything or returns the errno of the failing call.
int WriteAll(int fd, const QByteArray& bytes) {
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t count = ::write(fd, bytes.constData() + written,
                                      static_cast<std::size_t>(bytes.size() - written));
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            return errno;
        }
        written += count;
    }
    return ::fsync(fd) == 0 ? 0 : errno;
}

}  // namespace

std::optional<FrameFile::Format> FrameFile::FormatForPath(const std::filesystem::path& path) {
    const std::string extension = path.extension().string();
    if (path.stem().empty() || extension.empty()) {
        return std::nullopt;
    }
    for (const FormatInfo& info : kFormats) {
        if (SameWithoutCase(extension, info.extension)) {
            return info.format;
        }
    }
    return std::nullopt;
}

std::string FrameFile::ExtensionList() {
    std::string list;
    for (std::size_t index = 0; index < kFormats.size(); ++index) {
        if (index > 0) {
            list += index + 1 == kFormats.size() ? " or " : ", ";
        }
        list += kFormats[index].extension;
    }
    return list;
}

std::optional<std::string> FrameFile::CheckTarget(const std::filesystem::path& path) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::file_status link = fs::symlink_status(path, error);
    if (link.type() == fs::file_type::not_found || link.type() == fs::file_type::none) {
        return std::nullopt;
    }
    const fs::file_status target = fs::status(path, error);
    if (target.type() == fs::file_type::not_found) {
        return "is a symbolic link to nothing";
    }
    if (error) {
        return error.message();
    }
    if (target.type() == fs::file_type::directory) {
        return "is a folder";
    }
    if (target.type() != fs::file_type::regular) {
        return "exists and is not a regular file";
    }
    return std::nullopt;
}

std::optional<std::string> FrameFile::Write(const Raster& frame, const std::filesystem::path& path,
                                            Format format) {
    namespace fs = std::filesystem;
    const std::optional<QByteArray> bytes = Encode(frame, format);
    if (!bytes) {
        return "the picture could not be encoded";
    }

    // A symbolic link to a regular file is written through: the file it
    // names is replaced, the link stays.
    fs::path target = path;
    std::error_code error;
    if (fs::is_symlink(fs::symlink_status(path, error))) {
        target = fs::canonical(path, error);
        if (error) {
            return error.message();
        }
    }
    struct stat existing {};
    const bool replaces = ::stat(target.c_str(), &existing) == 0;

    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    // A hidden name beside the target: ".<name>.<process>.<attempt>.tmp".
    std::string stem(1, '.');
    stem.append(target.filename().native()).append(1, '.').append(std::to_string(::getpid()));
    fs::path temporary;
    int fd = -1;
    for (int attempt = 0; attempt < kTemporaryNameAttempts && fd < 0; ++attempt) {
        std::string name = stem;
        name.append(1, '.').append(std::to_string(attempt)).append(".tmp");
        temporary = folder / name;
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kNewFileMode);
        if (fd < 0 && errno != EEXIST) {
            return SystemText(errno);
        }
    }
    if (fd < 0) {
        return SystemText(EEXIST);
    }

    int failure = WriteAll(fd, *bytes);
    if (failure == 0 && replaces && ::fchmod(fd, existing.st_mode & kPermissionBits) != 0) {
        failure = errno;
    }
    if (::close(fd) != 0 && failure == 0) {
        failure = errno;
    }
    if (failure == 0) {
        // The target may have changed since it was checked.
        if (std::optional<std::string> problem = CheckTarget(target)) {
            ::unlink(temporary.c_str());
            return *problem;
        }
        if (::rename(temporary.c_str(), target.c_str()) != 0) {
            failure = errno;
        }
    }
    if (failure != 0) {
        ::unlink(temporary.c_str());
        return SystemText(failure);
    }
    return std::nullopt;
}

}  // namespace relcam
