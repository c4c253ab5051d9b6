#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace relcam {

// Where an export is written: a hidden temporary file or folder beside the
// target (".<name>.<process>.<attempt>.tmp") that becomes the target only
// at Commit(), by one rename. Until then the target is untouched, and a
// target that is never committed (cancel, failure, an exception) is
// removed with everything in it when this object ends.
class ExportTarget {
  public:
    enum class Kind { kFile, kFolder };

    // Creates the temporary file or folder; nothing and the system's reason
    // on failure (a missing or read-only folder).
    static std::optional<ExportTarget> Create(const std::filesystem::path& target, Kind kind,
                                              std::string& reason);

    ExportTarget(ExportTarget&& other) noexcept;
    ExportTarget& operator=(ExportTarget&&) = delete;
    ExportTarget(const ExportTarget&) = delete;
    ExportTarget& operator=(const ExportTarget&) = delete;
    ~ExportTarget();

    const std::filesystem::path& TemporaryPath() const { return temporary_; }

    // Kind::kFile: appends bytes to the temporary file. Nothing or the
    // system's reason ("No space left on device").
    std::optional<std::string> Append(std::span<const std::uint8_t> bytes);

    // Kind::kFolder: writes one complete file into the temporary folder.
    std::optional<std::string> WriteFile(const std::string& name,
                                         std::span<const std::uint8_t> bytes);

    // Brings everything to the disk and renames the temporary over the
    // target (a file replaces a regular file, a folder an empty folder).
    std::optional<std::string> Commit();

    // Why `target` may not be replaced by an export of `kind`, or nothing:
    // a file goes only over a regular file, a folder only over an empty
    // folder.
    static std::optional<std::string> CheckTarget(const std::filesystem::path& target, Kind kind);

  private:
    ExportTarget(std::filesystem::path target, std::filesystem::path temporary, Kind kind, int fd);
    void Discard();

    std::filesystem::path target_;
    std::filesystem::path temporary_;
    Kind kind_;
    int fd_ = -1;  // the temporary file, or the temporary folder
    bool committed_ = false;
};

}  // namespace relcam
