#pragma once

// How many processors this process may run on: the CPUs of its affinity
// mask where the system has one (Linux: sched_getaffinity, which taskset,
// cgroups' cpusets and container limits narrow), else
// std::thread::hardware_concurrency, and at least 1. Every pool of workers
// is sized by it: threads beyond it only take turns on the same CPUs and
// cost their start, their memory and the switches between them.
namespace relcam {

unsigned UsableCpuCount();

}  // namespace relcam
