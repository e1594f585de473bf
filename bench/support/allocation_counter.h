// Counts every heap allocation of a benchmark program, so a benchmark can say how many a step makes.
// Replaces the global operator new and delete: include it from the one source file of the program only.
// Setting gTraceAllocations prints the stack of each allocation (once per allocation) to stderr.
#pragma once

#include <execinfo.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <new>

inline std::atomic<long> gHeapAllocations{0};
inline bool gTraceAllocations = false;

namespace allocation_counter {

inline void TraceAllocation() {
    gTraceAllocations = false;
    void* frames[28];
    const int count = backtrace(frames, 28);
    backtrace_symbols_fd(frames, count, 2);
    ::write(2, "--\n", 3);
    gTraceAllocations = true;
}

// Out of line, so that the compiler does not pair a free it can see with the operator new it came from.
[[gnu::noinline]] inline void ReleaseBlock(void* p) noexcept {
    std::free(p);
}

} // namespace allocation_counter

void* operator new(std::size_t size) {
    gHeapAllocations.fetch_add(1, std::memory_order_relaxed);
    if (gTraceAllocations) allocation_counter::TraceAllocation();
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    gHeapAllocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return operator new(size, tag);
}
void operator delete(void* p) noexcept {
    allocation_counter::ReleaseBlock(p);
}
void operator delete[](void* p) noexcept {
    allocation_counter::ReleaseBlock(p);
}
void operator delete(void* p, std::size_t) noexcept {
    allocation_counter::ReleaseBlock(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    allocation_counter::ReleaseBlock(p);
}
