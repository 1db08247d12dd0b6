#pragma once
// Work split over the processors: a loop whose passes are independent runs on a few worker
// threads and the caller's own, in ranges. The threads are made at the first use that needs
// them and live for the process. Which pass runs where varies; each pass must touch only
// what is its own, so that the result is the same as in one thread.

#include <cstddef>
#include <functional>

namespace engine {

// Runs body(begin, end) over ranges covering [0, count), of at least grain passes each, and
// returns when all have run. Below two ranges' worth it runs in the caller alone. A call from
// inside a body runs in the caller alone too. An exception thrown by a body is rethrown here
// once the others are done.
void ParallelFor(std::size_t count, std::size_t grain, const std::function<void(std::size_t, std::size_t)>& body);

// The threads ParallelFor may run on, the caller's included.
std::size_t ParallelThreads();
// Off, ParallelFor runs every loop in its caller and ParallelThreads is 1: for tests and tools
// that compare the two. On at the start.
void SetParallelLoops(bool on);

}  // namespace engine
