/*
 * Points the standard error descriptor at /dev/null in the constructor and puts a saved duplicate
 * back in the destructor; saved_ stays -1 when nothing was redirected, and the destructor then
 * does nothing.
 */
#include "tools/render/QuietStandardError.h"

#if __has_include(<unistd.h>)
#include <fcntl.h>
#include <unistd.h>
#define RELCAM_HAS_POSIX_DESCRIPTORS 1
#else
#define RELCAM_HAS_POSIX_DESCRIPTORS 0
#endif

namespace relcam {

bool QuietStandardError::IsTerminal() {
#if RELCAM_HAS_POSIX_DESCRIPTORS
    return ::isatty(STDERR_FILENO) == 1;
#else
    return false;
#endif
}

QuietStandardError::QuietStandardError() {
    // Text buffered earlier still belongs to the real standard error.
    std::fflush(stderr);
#if RELCAM_HAS_POSIX_DESCRIPTORS
    const int sink = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (sink < 0) {
        return;
    }
    saved_ = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    if (saved_ >= 0 && ::dup2(sink, STDERR_FILENO) < 0) {
        ::close(saved_);
        saved_ = -1;
    }
    ::close(sink);
#endif
}

QuietStandardError::~QuietStandardError() {
#if RELCAM_HAS_POSIX_DESCRIPTORS
    if (saved_ >= 0) {
        // Flushed before the descriptor is restored, so text buffered meanwhile goes to the sink.
        std::fflush(stderr);
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
    }
#endif
}

}  // namespace relcam
