#pragma once
// Counts every heap allocation of the program through replaced global operator new. Linked only
// into the benchmarks that include this header (see bench/CMakeLists.txt).

namespace bench_support {

// Allocations made so far by any thread.
long AllocationsSoFar();

}  // namespace bench_support
