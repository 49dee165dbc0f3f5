/*
 * Backs the global allocation operators with malloc and free, and counts the calls of new.
 */
#include "bench/allocations.h"

#include <cstdlib>
#include <new>

namespace {

std::size_t count = 0;

}  // namespace

std::size_t allocation_count() {
    return count;
}

void* operator new(std::size_t size) {
    ++count;
    // Asks for at least one byte, so that null can only mean failure.
    void* memory = std::malloc(size == 0 ? 1 : size);
    if (memory == nullptr) {
        throw std::bad_alloc();
    }
    return memory;
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}
