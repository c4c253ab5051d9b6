// Every system call of the writer lives in this file. Where the POSIX
// calls exist they are used; elsewhere a fallback on the standard library
// keeps the same rules, with the losses named at its functions.

#include "fileio/FileWriter.h"

#include <algorithm>
#include <cerrno>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#if __has_include(<unistd.h>) && !defined(RELCAM_FILEIO_PORTABLE)
#define RELCAM_FILEIO_POSIX 1
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#define RELCAM_FILEIO_POSIX 0
#include <cstdio>
#include <random>
#endif

namespace relcam {

namespace fs = std::filesystem;
using Kind = WriteFailure::Kind;

namespace {

// Fresh temporary names tried before giving up: another writer in this
// process may hold the previous ones.
constexpr int kTemporaryNameAttempts = 100;
// The longest file name the common file systems take (NAME_MAX of ext4,
// XFS, Btrfs, tmpfs; FAT and NTFS count 255 UTF-16 units, which is no
// fewer bytes). A temporary name keeps within it whenever the target's
// name does.
constexpr std::size_t kLongestFileName = 255;

WriteFailure FromErrno(int number) {
    return WriteFailure::FromSystem(std::error_code(number, std::generic_category()));
}

// "out/" names the folder "out".
fs::path WithoutTrailingSeparator(const fs::path& path) {
    return !path.has_filename() && path.has_parent_path() ? path.parent_path() : path;
}

#if RELCAM_FILEIO_POSIX

constexpr mode_t kNewFileMode = 0666;    // less the umask, like any new file
constexpr mode_t kNewFolderMode = 0777;  // less the umask
// What a replaced file's permissions pass on: read, write and execute for
// owner, group and others; never set-user-ID, set-group-ID or sticky.
constexpr mode_t kKeptPermissions = S_IRWXU | S_IRWXG | S_IRWXO;

// Writes everything; 0 or the errno of the failing call.
int WriteAll(int descriptor, std::span<const std::uint8_t> bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t count = ::write(descriptor, bytes.data() + written, bytes.size() - written);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            return errno;
        }
        written += static_cast<std::size_t>(count);
    }
    return 0;
}

std::string ProcessToken() {
    return std::to_string(::getpid());
}

// Whether this user may write the file (its permission bits and access
// control lists, as the system decides).
bool Writable(const fs::path& path) {
    return ::access(path.c_str(), W_OK) == 0;
}

#else

// Without process numbers: one random number per process.
std::string ProcessToken() {
    static const std::string token = std::to_string(std::random_device()());
    return token;
}

// The permission bits are all the standard library tells.
bool Writable(const fs::path&) {
    return true;
}

#endif

// The hidden temporary beside `target` for one attempt:
// ".<name>.<process>.<attempt>.tmp", so that no two writers share it; a
// long target name is shortened in it, so that the whole stays within
// kLongestFileName (the process token and the attempt keep it unique).
fs::path TemporaryNameOf(const fs::path& target, const std::string& process, int attempt) {
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::string suffix = ".";
    suffix += process;
    suffix += '.';
    suffix += std::to_string(attempt);
    suffix += ".tmp";
    std::string name = target.filename().string();
    const std::size_t room = kLongestFileName - 1 - suffix.size();
    if (name.size() > room) name.resize(room);
    return folder / ("." + name + suffix);
}

fs::path TemporaryName(const fs::path& target, int attempt) {
    return TemporaryNameOf(target, ProcessToken(), attempt);
}

// Whether the folder `path` is the process's current folder or holds it,
// by any spelling ("../here/", a path through links): replacing it would
// leave the shell in a removed folder.
bool HoldsTheCurrentFolder(const fs::path& path) {
    std::error_code error;
    fs::path folder = fs::current_path(error);
    if (error) return false;
    while (true) {
        if (fs::equivalent(folder, path, error)) return true;
        if (!folder.has_relative_path()) return false;
        folder = folder.parent_path();
    }
}

}  // namespace

struct FileWriter::Temporary {
    fs::path path;
#if RELCAM_FILEIO_POSIX
    int descriptor = -1;  // the file, or the folder
#else
    std::FILE* stream = nullptr;  // the file; a folder has none
#endif
};

std::optional<WriteFailure> FileWriter::Check(const fs::path& requested, Target kind) {
    const fs::path path = WithoutTrailingSeparator(requested);
    // A folder of files named "." or "..": a folder in use (the process's
    // own, or holding it); renaming a new folder onto it would leave the
    // shell in a removed folder.
    if (kind == Target::kFolder && (path.filename() == "." || path.filename() == "..")) {
        return WriteFailure::Of(Kind::kCurrentFolder);
    }
    std::error_code error;
    const fs::file_status entry = fs::symlink_status(path, error);
    if (entry.type() == fs::file_type::not_found || entry.type() == fs::file_type::none) {
        return std::nullopt;
    }
    fs::file_status named = entry;
    if (fs::is_symlink(entry)) {
        named = fs::status(path, error);
        if (named.type() == fs::file_type::not_found) {
            return WriteFailure::Of(Kind::kDanglingLink);
        }
        if (error) {
            return WriteFailure::FromSystem(error);
        }
    }
    if (kind == Target::kFolder) {
        if (fs::is_symlink(entry) && fs::is_directory(named)) {
            return WriteFailure::Of(Kind::kLinkToFolder);
        }
        if (!fs::is_directory(entry)) {
            return WriteFailure::Of(Kind::kNotFolder);
        }
        if (HoldsTheCurrentFolder(path)) {
            return WriteFailure::Of(Kind::kCurrentFolder);
        }
        const bool empty = fs::is_empty(path, error);
        if (error) {
            return WriteFailure::FromSystem(error);
        }
        return empty ? std::nullopt : std::optional(WriteFailure::Of(Kind::kFolderNotEmpty));
    }
    if (fs::is_directory(named)) {
        return WriteFailure::Of(Kind::kIsFolder);
    }
    if (!fs::is_regular_file(named)) {
        return WriteFailure::Of(Kind::kNotRegularFile);
    }
    if (fs::is_symlink(entry)) {
        return WriteFailure::Of(Kind::kLinkToFile);
    }
    // The rename into place needs only the folder's permission; a file
    // its owner made read-only stays, for the superuser too.
    constexpr fs::perms kAnyWrite =
        fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    if ((named.permissions() & kAnyWrite) == fs::perms::none || !Writable(path)) {
        return WriteFailure::Of(Kind::kReadOnly);
    }
    return std::nullopt;
}

std::optional<WriteFailure> FileWriter::Write(const fs::path& target,
                                              std::span<const std::uint8_t> bytes) {
    FileWriter writer(target, Target::kFile);
    if (writer.Append(bytes)) {
        return writer.Failure();
    }
    return writer.Commit();
}

const std::optional<WriteFailure>& FileWriter::Fail(WriteFailure failure) {
    Discard();
    failure_ = std::move(failure);
    return failure_;
}

std::optional<WriteFailure> FileWriter::Append(std::span<const std::uint8_t> bytes) {
    if (failure_ || committed_ || kind_ != Target::kFile) {
        return failure_ ? failure_ : WriteFailure::Of(Kind::kInvalidSettings);
    }
#if RELCAM_FILEIO_POSIX
    if (const int error = WriteAll(temporary_->descriptor, bytes); error != 0) {
        return Fail(FromErrno(error));
    }
#else
    // Flushed at once, so that a failure shows here and not only at the end.
    errno = 0;
    if (std::fwrite(bytes.data(), 1, bytes.size(), temporary_->stream) != bytes.size() ||
        std::fflush(temporary_->stream) != 0) {
        return Fail(FromErrno(errno != 0 ? errno : EIO));
    }
#endif
    return std::nullopt;
}

#if RELCAM_FILEIO_POSIX

namespace {

// A decimal number of digits only, as a process or an attempt is written.
std::optional<long> Number(std::string_view text) {
    constexpr std::size_t kLongestNumber = 18;
    if (text.empty() || text.size() > kLongestNumber ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    return std::stol(std::string(text));
}

// Removes the temporaries of `target` that a writer killed before it could
// remove them left behind (SIGKILL, a power cut): exactly the names
// TemporaryName gives this target, of a process that no longer runs, as
// the file or folder the writer made (a folder holds only the files it
// wrote; anything else of that name, a link say, stays). Nothing else in
// the folder is touched. A process number used again by a live process
// keeps its name's temporaries.
void RemoveLeftovers(const fs::path& target) {
    constexpr std::string_view kEnd = ".tmp";
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::error_code error;
    fs::directory_iterator entries(folder, error);
    for (; !error && entries != fs::directory_iterator(); entries.increment(error)) {
        const std::string name = entries->path().filename().string();
        if (name.size() <= kEnd.size() ||
            name.compare(name.size() - kEnd.size(), kEnd.size(), kEnd) != 0) {
            continue;
        }
        const std::string_view stem(name.data(), name.size() - kEnd.size());
        const std::size_t attemptAt = stem.rfind('.');
        if (attemptAt == std::string_view::npos || attemptAt == 0) {
            continue;
        }
        const std::size_t processAt = stem.rfind('.', attemptAt - 1);
        if (processAt == std::string_view::npos) {
            continue;
        }
        const std::optional<long> attempt = Number(stem.substr(attemptAt + 1));
        const std::string process(stem.substr(processAt + 1, attemptAt - processAt - 1));
        const std::optional<long> processNumber = Number(process);
        if (!attempt || !processNumber || std::to_string(*processNumber) != process ||
            *attempt >= kTemporaryNameAttempts || *processNumber == ::getpid() ||
            TemporaryNameOf(target, process, static_cast<int>(*attempt)).filename() != name) {
            continue;
        }
        if (::kill(static_cast<pid_t>(*processNumber), 0) == 0 || errno != ESRCH) {
            continue;
        }
        std::error_code removal;
        const fs::file_status status = fs::symlink_status(entries->path(), removal);
        if (fs::is_regular_file(status)) {
            fs::remove(entries->path(), removal);
        } else if (fs::is_directory(status)) {
            fs::remove_all(entries->path(), removal);
        }
    }
}

}  // namespace

FileWriter::FileWriter(const fs::path& requested, Target kind)
    : target_(WithoutTrailingSeparator(requested)), kind_(kind) {
    if (std::optional<WriteFailure> refusal = Check(target_, kind_)) {
        failure_ = std::move(refusal);
        return;
    }
    RemoveLeftovers(target_);
    for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
        auto temporary = std::make_unique<Temporary>();
        temporary->path = TemporaryName(target_, attempt);
        const char* name = temporary->path.c_str();
        if (kind_ == Target::kFile) {
            // O_EXCL: a name that exists, a link included, is never opened.
            temporary->descriptor =
                ::open(name, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kNewFileMode);
        } else if (::mkdir(name, kNewFolderMode) == 0) {
            temporary->descriptor = ::open(name, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (temporary->descriptor < 0) {
                const int error = errno;
                ::rmdir(name);
                failure_ = FromErrno(error);
                return;
            }
        }
        if (temporary->descriptor >= 0) {
            temporary_ = std::move(temporary);
            return;
        }
        if (errno != EEXIST) {
            failure_ = FromErrno(errno);
            return;
        }
    }
    failure_ = FromErrno(EEXIST);
}

void FileWriter::Discard() {
    if (!temporary_) {
        return;
    }
    if (temporary_->descriptor >= 0) {
        ::close(temporary_->descriptor);
    }
    std::error_code ignored;
    fs::remove_all(temporary_->path, ignored);
    temporary_.reset();
}

std::optional<WriteFailure> FileWriter::AddFile(std::string_view name,
                                                std::span<const std::uint8_t> bytes) {
    if (failure_ || committed_ || kind_ != Target::kFolder) {
        return failure_ ? failure_ : WriteFailure::Of(Kind::kInvalidSettings);
    }
    const std::string fileName(name);
    const int descriptor = ::openat(temporary_->descriptor, fileName.c_str(),
                                    O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kNewFileMode);
    if (descriptor < 0) {
        return Fail(FromErrno(errno));
    }
    int error = WriteAll(descriptor, bytes);
    if (::close(descriptor) != 0 && error == 0) {
        error = errno;
    }
    if (error != 0) {
        return Fail(FromErrno(error));
    }
    return std::nullopt;
}

std::optional<WriteFailure> FileWriter::Commit() {
    if (failure_ || committed_) {
        return failure_;
    }
    int error = 0;
    if (kind_ == Target::kFile) {
        struct stat existing {};
        if (::lstat(target_.c_str(), &existing) == 0 && S_ISREG(existing.st_mode) &&
            ::fchmod(temporary_->descriptor, existing.st_mode & kKeptPermissions) != 0) {
            error = errno;
        }
        if (error == 0 && ::fsync(temporary_->descriptor) != 0) {
            error = errno;
        }
    } else {
        // An emptied folder that is replaced keeps what it was: its
        // permissions with set-group-ID (new files in a shared folder keep
        // its group) and sticky bit, and its group where the user may give
        // the new one that group (a failure there keeps the user's own).
        struct stat existing {};
        if (::lstat(target_.c_str(), &existing) == 0 && S_ISDIR(existing.st_mode)) {
            if (::fchmod(temporary_->descriptor,
                         existing.st_mode & (kKeptPermissions | S_ISGID | S_ISVTX)) != 0) {
                error = errno;
            }
            static_cast<void>(
                ::fchown(temporary_->descriptor, static_cast<uid_t>(-1), existing.st_gid));
        }
#if defined(__linux__)
        // One sync of the file system that holds the folder's files
        // instead of one per file.
        if (error == 0 && ::syncfs(temporary_->descriptor) != 0) {
            error = errno;
        }
#else
        ::sync();  // reports no failure
#endif
    }
    if (::close(temporary_->descriptor) != 0 && error == 0) {
        error = errno;
    }
    temporary_->descriptor = -1;
    if (error != 0) {
        return Fail(FromErrno(error));
    }
    if (std::optional<WriteFailure> refusal = Check(target_, kind_)) {
        return Fail(*std::move(refusal));
    }
    // rename() replaces the entry itself: a link or pipe put there since
    // the check is replaced, never written through.
    if (::rename(temporary_->path.c_str(), target_.c_str()) != 0) {
        return Fail(FromErrno(errno));
    }
    temporary_.reset();
    committed_ = true;
    return std::nullopt;
}

#else  // the standard library's calls only

// Loses against POSIX: nothing is synchronised to the disk (a crash soon
// after Commit may lose the file's contents), and a folder replaces an
// empty folder by removing it first, so for a moment neither exists.
FileWriter::FileWriter(const fs::path& requested, Target kind)
    : target_(WithoutTrailingSeparator(requested)), kind_(kind) {
    if (std::optional<WriteFailure> refusal = Check(target_, kind_)) {
        failure_ = std::move(refusal);
        return;
    }
    for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
        auto temporary = std::make_unique<Temporary>();
        temporary->path = TemporaryName(target_, attempt);
        std::error_code error;
        bool created = false;
        if (kind_ == Target::kFile) {
            // "x": fails where the name exists.
            errno = 0;
            temporary->stream = std::fopen(temporary->path.string().c_str(), "wbx");
            created = temporary->stream != nullptr;
            const int openError = errno != 0 ? errno : EIO;
            if (!created && !fs::exists(fs::symlink_status(temporary->path, error))) {
                failure_ = FromErrno(openError);
                return;
            }
        } else {
            created = fs::create_directory(temporary->path, error);
            if (error) {
                failure_ = WriteFailure::FromSystem(error);
                return;
            }
        }
        if (created) {
            temporary_ = std::move(temporary);
            return;
        }
    }
    failure_ = FromErrno(EEXIST);
}

void FileWriter::Discard() {
    if (!temporary_) {
        return;
    }
    if (temporary_->stream != nullptr) {
        std::fclose(temporary_->stream);
    }
    std::error_code ignored;
    fs::remove_all(temporary_->path, ignored);
    temporary_.reset();
}

std::optional<WriteFailure> FileWriter::AddFile(std::string_view name,
                                                std::span<const std::uint8_t> bytes) {
    if (failure_ || committed_ || kind_ != Target::kFolder) {
        return failure_ ? failure_ : WriteFailure::Of(Kind::kInvalidSettings);
    }
    const fs::path path = temporary_->path / fs::path(std::string(name));
    errno = 0;
    std::FILE* stream = std::fopen(path.string().c_str(), "wbx");
    if (stream == nullptr) {
        return Fail(FromErrno(errno != 0 ? errno : EIO));
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size();
    const bool closed = std::fclose(stream) == 0;  // flushes: a failure may show only here
    if (!written || !closed) {
        return Fail(FromErrno(errno != 0 ? errno : EIO));
    }
    return std::nullopt;
}

std::optional<WriteFailure> FileWriter::Commit() {
    if (failure_ || committed_) {
        return failure_;
    }
    if (temporary_->stream != nullptr) {
        errno = 0;
        const bool closed = std::fclose(temporary_->stream) == 0;
        temporary_->stream = nullptr;
        if (!closed) {
            return Fail(FromErrno(errno != 0 ? errno : EIO));
        }
    }
    if (std::optional<WriteFailure> refusal = Check(target_, kind_)) {
        return Fail(*std::move(refusal));
    }
    std::error_code ignored;
    const fs::file_status existing = fs::symlink_status(target_, ignored);
    std::error_code error;
    if (kind_ == Target::kFile && fs::is_regular_file(existing)) {
        fs::permissions(temporary_->path, existing.permissions() & fs::perms::all, error);
    } else if (kind_ == Target::kFolder && fs::is_directory(existing)) {
        fs::remove(target_, error);
    }
    if (!error) {
        fs::rename(temporary_->path, target_, error);
    }
    if (error) {
        return Fail(WriteFailure::FromSystem(error));
    }
    temporary_.reset();
    committed_ = true;
    return std::nullopt;
}

#endif

FileWriter::~FileWriter() {
    Discard();
}

}  // namespace relcam
