/*
 * Builds an export under a temporary name and swaps it in at the end. Create makes the temporary
 * and keeps its descriptor in fd_; Append then extends a file, or WriteFile adds whole files to a
 * folder; Commit syncs, closes, checks the target and renames. The flag committed_ means that
 * nothing is left to clean up: a successful Commit, Discard and a move out of the object set it,
 * and otherwise the destructor removes the temporary. Failures come back as text, an empty
 * optional being success. Once Commit has run, whatever its result, fd_ is closed and nothing more
 * can be written.
 */
#include "export/ExportTarget.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace relcam {

namespace fs = std::filesystem;

namespace {

constexpr int kTemporaryNameAttempts = 100;
constexpr mode_t kNewFileMode = 0666;    // less the umask, like any new file
constexpr mode_t kNewFolderMode = 0777;  // less the umask

std::string SystemText(int error) {
    return std::generic_category().message(error);
}

// "out/" names the folder "out".
fs::path WithoutTrailingSeparator(const fs::path& path) {
    return !path.has_filename() && path.has_parent_path() ? path.parent_path() : path;
}

// Writes everything or returns the errno of the failing call.
int WriteAll(int fd, std::span<const std::uint8_t> bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t count = ::write(fd, bytes.data() + written, bytes.size() - written);
        // A signal arrived before anything was written, so the same bytes are tried again.
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            return errno;
        }
        // write may take fewer bytes than asked, so the next round goes on behind those already
        // taken.
        written += static_cast<std::size_t>(count);
    }
    return 0;
}

}  // namespace

// Looks at the path twice: as the link itself and as what it leads to. A missing target is fine;
// one whose own status cannot be read also passes here, which leaves the reason to the later
// system calls.
std::optional<std::string> ExportTarget::CheckTarget(const fs::path& target, Kind kind) {
    const fs::path path = WithoutTrailingSeparator(target);
    std::error_code error;
    const fs::file_status link = fs::symlink_status(path, error);
    if (link.type() == fs::file_type::not_found || link.type() == fs::file_type::none) {
        return std::nullopt;
    }
    const fs::file_status status = fs::status(path, error);
    if (status.type() == fs::file_type::not_found) {
        return "is a symbolic link to nothing";
    }
    if (error) {
        return error.message();
    }
    if (kind == Kind::kFile) {
        if (status.type() == fs::file_type::directory) {
            return "is a folder";
        }
        if (status.type() != fs::file_type::regular) {
            return "exists and is not a regular file";
        }
        return std::nullopt;
    }
    // Asks the link and not its destination: a link to an empty folder is refused too, because
    // rename cannot put a folder over a link.
    if (link.type() != fs::file_type::directory) {
        return "exists and is not a folder";
    }
    // is_empty gives false when it fails, so the error decides which of the two messages is
    // returned.
    if (!fs::is_empty(path, error) || error) {
        return error ? error.message() : "is a folder that is not empty";
    }
    return std::nullopt;
}

std::optional<ExportTarget> ExportTarget::Create(const fs::path& requested, Kind kind,
                                                 std::string& reason) {
    fs::path target = WithoutTrailingSeparator(requested);
    std::error_code error;
    // A link to a regular file is written through: the file it names is
    // replaced, the link stays.
    if (kind == Kind::kFile && fs::is_symlink(fs::symlink_status(target, error))) {
        target = fs::canonical(target, error);
        if (error) {
            reason = error.message();
            return std::nullopt;
        }
    }
    // The temporary lies in the target's own folder because rename does not work across file
    // systems. For process 4711, "out/film.gif" is first tried as "out/.film.gif.4711.0.tmp".
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::string stem(1, '.');
    stem.append(target.filename().native()).append(1, '.').append(std::to_string(::getpid()));
    for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
        const fs::path temporary =
            folder / (stem + "." + std::to_string(attempt) + ".tmp");
        int fd = -1;
        if (kind == Kind::kFile) {
            // O_EXCL makes an existing name fail with EEXIST instead of opening someone else's
            // file; mkdir does the same for folders. The loop then tries the next number.
            fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kNewFileMode);
        } else if (::mkdir(temporary.c_str(), kNewFolderMode) == 0) {
            fd = ::open(temporary.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (fd < 0) {
                // Kept before rmdir, which may overwrite errno.
                const int failure = errno;
                ::rmdir(temporary.c_str());
                reason = SystemText(failure);
                return std::nullopt;
            }
        }
        if (fd >= 0) {
            return ExportTarget(target, temporary, kind, fd);
        }
        if (errno != EEXIST) {
            reason = SystemText(errno);
            return std::nullopt;
        }
    }
    reason = SystemText(EEXIST);
    return std::nullopt;
}

ExportTarget::ExportTarget(fs::path target, fs::path temporary, Kind kind, int fd)
    : target_(std::move(target)), temporary_(std::move(temporary)), kind_(kind), fd_(fd) {}

ExportTarget::ExportTarget(ExportTarget&& other) noexcept
    : target_(std::move(other.target_)),
      temporary_(std::move(other.temporary_)),
      kind_(other.kind_),
      fd_(other.fd_),
      committed_(other.committed_) {
    // The moved-from object must neither close the descriptor nor remove the temporary, which now
    // belong to the new one. Create depends on this when it returns its result.
    other.fd_ = -1;
    other.committed_ = true;
}

ExportTarget::~ExportTarget() {
    if (!committed_) {
        Discard();
    }
}

// Closes and removes the temporary, file or folder alike. Errors in removing it are dropped, and
// committed_ keeps the destructor from doing it again.
void ExportTarget::Discard() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    std::error_code error;
    fs::remove_all(temporary_, error);
    committed_ = true;
}

std::optional<std::string> ExportTarget::Append(std::span<const std::uint8_t> bytes) {
    const int failure = WriteAll(fd_, bytes);
    if (failure != 0) {
        return SystemText(failure);
    }
    return std::nullopt;
}

std::optional<std::string> ExportTarget::WriteFile(const std::string& name,
                                                   std::span<const std::uint8_t> bytes) {
    // The name is resolved against the open folder. A name written before fails with EEXIST. The
    // file is not synced here, as Commit does that for all of them.
    const int fd = ::openat(fd_, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                            kNewFileMode);
    if (fd < 0) {
        return SystemText(errno);
    }
    int failure = WriteAll(fd, bytes);
    // Some file systems report a failed write only at close, so its result counts unless an
    // earlier error is already held.
    if (::close(fd) != 0 && failure == 0) {
        failure = errno;
    }
    if (failure != 0) {
        return SystemText(failure);
    }
    return std::nullopt;
}

std::optional<std::string> ExportTarget::Commit() {
    // One sync of the file, or of the file system that holds the folder's
    // files, instead of one per frame file.
    int failure = 0;
    if (kind_ == Kind::kFile) {
        // A replaced file hands its permission bits on to the new one, which would otherwise have
        // the default mode: a 0600 target stays 0600.
        struct stat existing {};
        if (::stat(target_.c_str(), &existing) == 0 &&
            ::fchmod(fd_, existing.st_mode & (S_IRWXU | S_IRWXG | S_IRWXO)) != 0) {
            failure = errno;
        }
        if (failure == 0 && ::fsync(fd_) != 0) {
            failure = errno;
        }
    } else if (::syncfs(fd_) != 0) {
        failure = errno;
    }
    if (::close(fd_) != 0 && failure == 0) {
        failure = errno;
    }
    // Set even when close failed, so that Discard does not close the same number twice.
    fd_ = -1;
    if (failure == 0) {
        // The target may have changed since it was checked.
        if (std::optional<std::string> problem = CheckTarget(target_, kind_)) {
            Discard();
            return problem;
        }
        // Comes after the sync, so the target's name does not point to data that has yet to reach
        // the disk.
        if (::rename(temporary_.c_str(), target_.c_str()) != 0) {
            failure = errno;
        }
    }
    if (failure != 0) {
        Discard();
        return SystemText(failure);
    }
    committed_ = true;
    return std::nullopt;
}

}  // namespace relcam
