#pragma once
// Counts heap allocations made through operator new while a counter is alive, to prove that a
// path (an unchanged frame, a dispatch) allocates nothing.

namespace mrv::test {

class AllocationCounter {
public:
    AllocationCounter();
    ~AllocationCounter();
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;
    /// Allocations since this counter was made.
    long count() const;

private:
    long start_;
};

} // namespace mrv::test
