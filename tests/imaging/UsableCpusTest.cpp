#include "imaging/UsableCpus.h"

#include <gtest/gtest.h>

#include <thread>

#if defined(__linux__)
#include <sched.h>
#endif

namespace relcam {
namespace {

#if defined(__linux__)
// The count follows the affinity mask, as taskset narrows it: a thread
// allowed one CPU counts one, and with the mask it inherited it counts
// the mask's CPUs, not the machine's.
TEST(UsableCpus, FollowsTheAffinityMask) {
    cpu_set_t inherited;
    CPU_ZERO(&inherited);
    ASSERT_EQ(sched_getaffinity(0, sizeof(inherited), &inherited), 0);
    EXPECT_EQ(UsableCpuCount(), static_cast<unsigned>(CPU_COUNT(&inherited)));

    int first = 0;
    while (!CPU_ISSET(first, &inherited)) ++first;
    unsigned narrowed = 0;
    std::thread probe([first, &narrowed] {
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(first, &one);
        if (sched_setaffinity(0, sizeof(one), &one) == 0) narrowed = UsableCpuCount();
    });
    probe.join();
    EXPECT_EQ(narrowed, 1u);
}
#endif

TEST(UsableCpus, IsAtLeastOne) {
    EXPECT_GE(UsableCpuCount(), 1u);
}

}  // namespace
}  // namespace relcam
