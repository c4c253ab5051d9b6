/*
 * Starts programs as child processes and turns the way each ends into a Run. RunRenderer passes
 * its process through StartRenderer to Finish, and RunProgram starts a program by name and shares
 * Finish, so both report crashes and timeouts alike.
 */
#include "RenderProcess.h"

#include <signal.h>

namespace relcam::test {

QString RendererPath() {
    return QStringLiteral(RELCAM_RENDER_EXECUTABLE);
}

void StartRenderer(QProcess& process, const QStringList& arguments, rlim_t limitFileBytes) {
    if (limitFileBytes > 0) {
        // Runs in the child before the program is loaded, so the test's own limit stays as it was.
        // With SIGXFSZ ignored, a write past the limit fails with "File too large" instead of
        // killing the process.
        process.setChildProcessModifier([limitFileBytes] {
            ::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{limitFileBytes, limitFileBytes};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        });
    }
    process.start(RendererPath(), arguments);
}

Run Finish(QProcess& process) {
    Run run;
    if (!process.waitForFinished(kProcessTimeoutMs) ||
        process.exitStatus() != QProcess::NormalExit) {
        // Output gathered before a crash or timeout is dropped: the Run goes back with both texts
        // empty.
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.exitCode = process.exitCode();
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

Run RunRenderer(const QStringList& arguments, rlim_t limitFileBytes) {
    QProcess process;
    StartRenderer(process, arguments, limitFileBytes);
    return Finish(process);
}

Run RunProgram(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    return Finish(process);
}

}  // namespace relcam::test
