#pragma once

#include <string>
#include <system_error>
#include <utility>

namespace relcam {

// Why a file or folder was not written, as values, so that each program
// words it in its own language: relcam-render prints EnglishText(), the
// window has its own texts (ui/WriteFailureText).
struct WriteFailure {
    enum class Kind {
        kNotRegularFile,    // a pipe, device or socket (or a link to one) where a file goes
        kIsFolder,          // a folder (or a link to one) where a file goes
        kNotFolder,         // something other than a folder where a folder of files goes
        kFolderNotEmpty,    // a folder of files goes only into an empty folder
        kLinkToFile,        // a symbolic link to a file: never written through
        kLinkToFolder,      // a symbolic link to a folder: never written through
        kReadOnly,          // a file without write permission: never replaced
        kCurrentFolder,     // "." or "..": a folder in use, which cannot be replaced
        kDanglingLink,      // a symbolic link to nothing
        kPermissionDenied,  // the system refused (EACCES, EPERM)
        kSystemError,       // any other refusal of the system: systemError, systemText
        kNotEncoded,        // the bytes in `format` could not be made (out of memory)
        kInvalidSettings,   // what was asked for cannot be written (no picture, no frames)
        kCancelled,         // stopped on request; nothing was left behind
    };

    Kind kind = Kind::kSystemError;
    // kPermissionDenied and kSystemError: the system's error number (a
    // std::errc value where the system has one) and its text.
    int systemError = 0;
    std::string systemText;
    // kNotEncoded: the format's name, "PNG", "GIF", "PDF", ...
    std::string format;

    static WriteFailure Of(Kind kind) { return WriteFailure{kind, 0, {}, {}}; }
    static WriteFailure NotEncoded(std::string format) {
        return WriteFailure{Kind::kNotEncoded, 0, {}, std::move(format)};
    }
    // EACCES and EPERM become kPermissionDenied, everything else
    // kSystemError.
    static WriteFailure FromSystem(std::error_code error);

    // The reason for relcam-render's line "cannot write FILE: <reason>":
    // "is a folder", "No such file or directory".
    std::string EnglishText() const;

    bool operator==(const WriteFailure&) const = default;
};

}  // namespace relcam
