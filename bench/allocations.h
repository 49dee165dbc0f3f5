#pragma once

#include <cstddef>

// How often `operator new` has been called in this process, the loaded libraries included. Linking
// allocations.cpp replaces that operator.
std::size_t allocation_count();
