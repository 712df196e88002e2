#pragma once
// Counts the C++ heap allocations of the benchmark process, so that a benchmark can show that a hot
// path allocates nothing of its own. Allocations of C libraries (malloc) are not counted.

#include <cstdint>

namespace mrv::bench {

/// Allocations made through operator new since the process started.
std::uint64_t allocationCount();

} // namespace mrv::bench
