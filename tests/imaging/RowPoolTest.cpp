#include "imaging/RowPool.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <thread>

namespace relcam {
namespace {

// Every Run calls the task once on each worker, the caller as worker 0, and
// returns only when all calls have returned: over many frames in a row no
// call is lost, repeated or still running when the next frame starts.
TEST(RowPool, RunsTheTaskOnceOnEveryThreadAndWaitsForAll) {
    constexpr unsigned kThreads = 3;
    constexpr int kFrames = 2000;
    RowPool pool(kThreads);
    ASSERT_EQ(pool.Threads(), kThreads);
    std::array<std::atomic<int>, kThreads> calls{};
    std::atomic<int> running{0};
    const std::thread::id caller = std::this_thread::get_id();
    bool callerIsWorkerZero = true;
    for (int frame = 0; frame < kFrames; ++frame) {
        auto task = [&](unsigned worker) {
            running.fetch_add(1);
            calls[worker].fetch_add(1);
            if (worker == 0)
                callerIsWorkerZero = callerIsWorkerZero && std::this_thread::get_id() == caller;
            running.fetch_sub(1);
        };
        pool.Run(task);
        ASSERT_EQ(running.load(), 0) << "frame " << frame;
        for (unsigned worker = 0; worker < kThreads; ++worker) {
            ASSERT_EQ(calls[worker].load(), frame + 1) << "worker " << worker;
        }
    }
    EXPECT_TRUE(callerIsWorkerZero);
}

// A pool of one (the page's) starts no thread: the caller runs the task.
TEST(RowPool, OfOneRunsOnTheCaller) {
    RowPool pool(1);
    EXPECT_EQ(pool.Threads(), 1u);
    std::thread::id ranOn;
    auto task = [&ranOn](unsigned) { ranOn = std::this_thread::get_id(); };
    pool.Run(task);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

}  // namespace
}  // namespace relcam
