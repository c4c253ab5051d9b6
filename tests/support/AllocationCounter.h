#pragma once

// Counts the allocations of global operator new between Start and Stop. The
// replacement operators live in AllocationCounter.cpp, which a test adds to
// its sources (a replacement in a static library would not be linked in).
namespace relcam::test {

void StartCountingAllocations();
void StopCountingAllocations();
// Allocations counted so far, over every Start..Stop span.
long CountedAllocations();

}  // namespace relcam::test
