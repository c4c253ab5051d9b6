#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "pictureio/RefusalReason.h"

namespace relcam {

// Reads a file a user named, as untrusted input: only a regular file is
// read, and never more than a given number of bytes. Nothing blocks: a
// named pipe without a writer is refused, not waited for.
class UntrustedFile {
  public:
    // Why the file was not read: kNotFound, kPermissionDenied, kIsFolder,
    // kNotRegularFile, kSystemError or kFileTooLarge. `detail` is English
    // (the system's text, which kind of file, or "N bytes"); `bytes` is the
    // size of a file too large.
    struct Failure {
        RefusalReason reason = RefusalReason::kSystemError;
        std::string detail;
        std::int64_t bytes = 0;
        // kSystemError: the system's error number (errno), so that a
        // program words it in its own language.
        int systemError = 0;
    };

    using Result = std::variant<std::vector<std::uint8_t>, Failure>;

    // The file's bytes. `path` is taken as the system's bytes. Anything but
    // a regular file is refused before it is opened and, where the system
    // can tell (POSIX), checked again once open, as the path may have been
    // replaced in between. A file larger than `maxBytes` is refused before
    // anything is allocated; a file that grows while it is read is read up
    // to the size checked.
    static Result Read(const std::filesystem::path& path, std::int64_t maxBytes);
};

}  // namespace relcam
