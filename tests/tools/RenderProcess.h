#pragma once

#include <sys/resource.h>

#include <QProcess>
#include <QString>
#include <QStringList>

namespace relcam::test {

// Far longer than the longest run export takes, even under the sanitizers.
inline constexpr int kProcessTimeoutMs = 120000;

// The built relcam-render.
QString RendererPath();

// How a child process ended: exit status -1 when it crashed or did not end
// in time (it is then killed).
struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

// Starts the built relcam-render. `limitFileBytes` > 0 limits the size of
// files the process may write, as a full disk would.
void StartRenderer(QProcess& process, const QStringList& arguments, rlim_t limitFileBytes = 0);
// Waits for a started process and collects its output.
Run Finish(QProcess& process);

Run RunRenderer(const QStringList& arguments, rlim_t limitFileBytes = 0);
Run RunProgram(const QString& program, const QStringList& arguments);

}  // namespace relcam::test
