#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "fileio/WriteFailure.h"

namespace relcam {

// The one way the programs write files. A file or a folder of files is
// written under a hidden temporary name beside the target
// (".<name>.<process>.<attempt>.tmp"), brought to the disk and renamed
// into place by Commit(); until then the target is untouched. Whatever is
// not committed (a failure, a cancel, an exception) is removed, so nothing
// is left behind; what a killed writer could not remove, the next writer
// of the same target removes (its own temporary names of a process that
// no longer runs, nothing else).
//
// What may be replaced: a file goes to a new name or over a regular file
// (keeping its permissions); a folder of files to a new name or over an
// empty folder. Anything else is refused and left as it is: a folder, a
// pipe, a device or a socket where a file goes, a folder with contents,
// and every symbolic link where a file goes (a link to a regular file is
// not written through, so nothing outside the named path changes).
class FileWriter {
  public:
    enum class Target {
        kFile,    // one file, appended to in pieces
        kFolder,  // a folder of files, each written whole
    };

    // Why `target` may not be written as `kind`, or nothing. A target that
    // does not exist is fine here; a missing or read-only folder is found
    // when the temporary is created. "out/" names the folder "out".
    static std::optional<WriteFailure> Check(const std::filesystem::path& target, Target kind);

    // Writes `bytes` as the file `target`: all of them or nothing.
    static std::optional<WriteFailure> Write(const std::filesystem::path& target,
                                             std::span<const std::uint8_t> bytes);

    // Checks the target and creates the temporary; Failure() tells whether
    // that worked.
    FileWriter(const std::filesystem::path& target, Target kind);
    // Removes the temporary unless Commit() succeeded.
    ~FileWriter();
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    // The first failure, after which the temporary is gone and every call
    // returns it again.
    const std::optional<WriteFailure>& Failure() const { return failure_; }

    // Target::kFile: appends bytes to the file.
    std::optional<WriteFailure> Append(std::span<const std::uint8_t> bytes);

    // Target::kFolder: writes one complete file, `name` without a folder
    // ("frame-0001.png"), into the folder.
    std::optional<WriteFailure> AddFile(std::string_view name, std::span<const std::uint8_t> bytes);

    // Brings everything to the disk, checks the target once more (it may
    // have changed meanwhile) and renames the temporary over it.
    std::optional<WriteFailure> Commit();

  private:
    struct Temporary;  // the open temporary file or folder; its form depends on the system

    const std::optional<WriteFailure>& Fail(WriteFailure failure);
    void Discard();

    std::filesystem::path target_;
    Target kind_;
    std::unique_ptr<Temporary> temporary_;
    std::optional<WriteFailure> failure_;
    bool committed_ = false;
};

}  // namespace relcam
