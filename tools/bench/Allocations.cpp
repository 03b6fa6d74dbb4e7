/*
 * Counts calls to the global operator new in one relaxed atomic, so that a benchmark can subtract
 * two readings taken around its work.
 */
#include "Allocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::size_t> g_count;

}  // namespace

std::size_t bench::AllocationCount() {
    return g_count;
}

// The library's array and non-throwing forms call these.
void* operator new(std::size_t size) {
    g_count.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would pass for exhausted memory.
    if (void* memory = std::malloc(size > 0 ? size : 1)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
