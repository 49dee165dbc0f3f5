#pragma once

#include <string_view>

#include "host/runtime/array.h"

namespace host {

// Reads a row of structs such as 100 S1x2'a','b'{{M[1],T"one"},{M[2],}}, in which a field holds a whole
// number, a text or nothing. Throws if the text is malformed.
mxArray decode_struct_row(std::string_view encoded);

}  // namespace host
