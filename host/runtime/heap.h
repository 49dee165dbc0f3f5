// The arrays that the module holds by pointer.
#pragma once

#include <cstddef>

#include "host/runtime/array.h"
#include "platform/arrays.h"

namespace host {

// Moves a value into the heap, as a temporary, and out of it again.
PLATFORM_API Array to_heap(mxArray value);
PLATFORM_API mxArray from_heap(Array array);

PLATFORM_API std::size_t live_array_count();

// Temporaries are the live arrays that are not persistent. They end with the call that made them.
PLATFORM_API extern std::size_t temporaryArrayCount;
PLATFORM_API void free_temporary_arrays() noexcept;

}  // namespace host
