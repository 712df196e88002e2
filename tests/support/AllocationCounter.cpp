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
// Libraries of the test program (the software GL driver among them) use the non-throwing forms: they must
// pair with the same free as the rest.
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    if (counters.load(std::memory_order_relaxed) > 0) allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(n ? n : 1);
}
void* operator new[](std::size_t n, const std::nothrow_t& t) noexcept { return operator new(n, t); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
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
