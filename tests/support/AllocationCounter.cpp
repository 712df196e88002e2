#include "support/AllocationCounter.hpp"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> allocations{0};
std::atomic<int> counters{0};
} // namespace

// Replacing the global operators counts every allocation of the test program; counting is only
// switched on while a counter lives.
void* operator new(std::size_t n) {
    if (counters.load(std::memory_order_relaxed) > 0) allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace mrv::test {

AllocationCounter::AllocationCounter()
    : start_(allocations.load()) {
    ++counters;
}

AllocationCounter::~AllocationCounter() { --counters; }

long AllocationCounter::count() const { return allocations.load() - start_; }

} // namespace mrv::test
