/*
 * Loads a whole file into memory, or returns a Failure telling why not. The path's type is checked
 * first, then the size against the caller's limit, and only then is a buffer of that size
 * allocated and filled. Two builds of Read share the helpers that turn error codes, file types and
 * sizes into failures: the POSIX one works on one open descriptor after its first look at the
 * path, the other goes through std::filesystem and a stream. In both, the result is cut to the
 * bytes that really arrived.
 */
#include "pictureio/UntrustedFile.h"

#include <cerrno>
#include <optional>
#include <system_error>

#if __has_include(<unistd.h>)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#define RELCAM_POSIX_FILES 1
#else
#include <fstream>
#endif

namespace relcam {

namespace {

using Failure = UntrustedFile::Failure;

// Comparing with std::errc tests the portable condition, so codes of the generic and of the system
// category both match. A path that runs through a plain file (not_a_directory) counts as not
// found.
Failure FailureForError(const std::error_code& error) {
    if (error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory) {
        return Failure{RefusalReason::kNotFound, error.message(), 0};
    }
    if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted) {
        return Failure{RefusalReason::kPermissionDenied, error.message(), 0};
    }
    if (error == std::errc::is_a_directory) {
        return Failure{RefusalReason::kIsFolder, {}, 0};
    }
    // Only this case carries the error number; the reasons above say enough without it, and their
    // systemError stays 0.
    return Failure{RefusalReason::kSystemError, error.message(), 0, error.value()};
}

std::optional<Failure> CheckType(std::filesystem::file_type type) {
    using std::filesystem::file_type;
    switch (type) {
        case file_type::regular:
            return std::nullopt;
        case file_type::directory:
            return Failure{RefusalReason::kIsFolder, {}, 0};
        case file_type::fifo:
            return Failure{RefusalReason::kNotRegularFile, "a named pipe", 0};
        case file_type::socket:
            return Failure{RefusalReason::kNotRegularFile, "a socket", 0};
        case file_type::block:
        case file_type::character:
            return Failure{RefusalReason::kNotRegularFile, "a device", 0};
        // A type without wording of its own leaves the detail empty, which
        // PictureFile::EnglishText turns into plain "is not a regular file".
        default:
            return Failure{RefusalReason::kNotRegularFile, {}, 0};
    }
}

std::optional<Failure> CheckSize(std::int64_t size, std::int64_t maxBytes) {
    // The limit itself is allowed: with maxBytes 100, a file of 100 bytes passes and one of 101 is
    // refused with "101 bytes" and the amount 101.
    if (size > maxBytes) {
        return Failure{RefusalReason::kFileTooLarge, std::to_string(size) + " bytes", size};
    }
    return std::nullopt;
}

#if defined(RELCAM_POSIX_FILES)

// Call it directly after the failing call, since a later system call may overwrite errno. In Read
// it runs before the Descriptor's destructor calls close.
std::error_code LastError() {
    return {errno, std::generic_category()};
}

// Owns the descriptor, so that each early return in Read closes it. Copying is deleted because two
// owners would close the same number twice; a negative value from a failed open is left alone.
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd_; }

  private:
    int fd_;
};

// Translates to the standard library's type so that both builds can use CheckType.
std::filesystem::file_type TypeOf(mode_t mode) {
    using std::filesystem::file_type;
    if (S_ISREG(mode)) return file_type::regular;
    if (S_ISDIR(mode)) return file_type::directory;
    if (S_ISFIFO(mode)) return file_type::fifo;
    if (S_ISSOCK(mode)) return file_type::socket;
    if (S_ISBLK(mode)) return file_type::block;
    if (S_ISCHR(mode)) return file_type::character;
    return file_type::unknown;
}

#endif

}  // namespace

#if defined(RELCAM_POSIX_FILES)

// Opening with O_NONBLOCK returns at once even for a pipe without writer;
// the descriptor's own type is checked again after the open.
UntrustedFile::Result UntrustedFile::Read(const std::filesystem::path& path,
                                          std::int64_t maxBytes) {
    struct stat status {};
    // stat follows symbolic links, so a link is judged by what it points to.
    if (::stat(path.c_str(), &status) != 0) {
        return FailureForError(LastError());
    }
    if (std::optional<Failure> failure = CheckType(TypeOf(status.st_mode))) {
        return *failure;
    }
    // O_CLOEXEC keeps the descriptor out of programs started by exec, and O_NOCTTY keeps a
    // terminal from becoming the controlling one.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.Get() < 0) {
        return FailureForError(LastError());
    }
    // From here on the facts come from the descriptor, so type, size and content belong to the
    // same file even if the path now names another.
    if (::fstat(file.Get(), &status) != 0) {
        return FailureForError(LastError());
    }
    if (std::optional<Failure> failure = CheckType(TypeOf(status.st_mode))) {
        return *failure;
    }
    if (std::optional<Failure> failure = CheckSize(status.st_size, maxBytes)) {
        return *failure;
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(status.st_size));
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t count = ::read(file.Get(), bytes.data() + filled, bytes.size() - filled);
        // A signal interrupted the call before any data came; the same read is tried again.
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            return FailureForError(LastError());
        }
        // The file became shorter after its size was taken; what was read so far is kept.
        if (count == 0) {
            break;
        }
        filled += static_cast<std::size_t>(count);
    }
    bytes.resize(filled);
    return bytes;
}

#else

// Without POSIX calls the type is checked from the path only, before the
// open.
UntrustedFile::Result UntrustedFile::Read(const std::filesystem::path& path,
                                          std::int64_t maxBytes) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (error) {
        return FailureForError(error);
    }
    if (std::optional<Failure> failure = CheckType(status.type())) {
        return *failure;
    }
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) {
        return FailureForError(error);
    }
    if (std::optional<Failure> failure = CheckSize(static_cast<std::int64_t>(size), maxBytes)) {
        return *failure;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        // The stream gives no portable error code, hence a fixed text and no error number.
        return Failure{RefusalReason::kSystemError, "cannot be opened", 0};
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // gcount is the number of bytes really read, fewer than asked if the file has shrunk.
    bytes.resize(static_cast<std::size_t>(file.gcount()));
    return bytes;
}

#endif

}  // namespace relcam
