/*
 * Owns the arrays that are handed out as bare pointers. A table maps each address to its array, so
 * a pointer can be looked up before it is destroyed, and `to_heap` is the one way in. An array
 * starts as a temporary and goes with the next `free_temporary_arrays` unless a persistent slot
 * takes it. Cells and fields are held by value inside their parent, so they have no entry of their
 * own and end with it.
 */
#include "host/runtime/heap.h"

#include <unordered_map>

#include "platform/error.h"

namespace host {
namespace {

struct Entry {
    std::unique_ptr<mxArray> array;
    bool persistent = false;
};

std::unordered_map<const mxArray*, Entry> heap;

// The exchange makes the count fall just once for an array, however often it is marked. Null and
// unknown pointers are passed over.
void make_persistent(const mxArray* array) {
    const auto found = heap.find(array);
    if (found != heap.end() && !std::exchange(found->second.persistent, true)) {
        --temporaryArrayCount;
    }
}

void add_field(mxArray& array, const char* field) {
    const std::size_t width = array.fields.size();
    // Works from the last element back, so that an insertion does not shift the places still to
    // come. With 3 elements of 2 fields it inserts at 6, 4 and 2, and the new field ends up at 2,
    // 5 and 8. The new children are unset.
    for (std::size_t element = element_count(array); element > 0; --element) {
        array.children.emplace(array.children.begin() + static_cast<std::ptrdiff_t>(element * width));
    }
    array.fields.emplace_back(field);
}

}  // namespace

std::size_t temporaryArrayCount = 0;

Array to_heap(mxArray value) {
    auto array = std::make_unique<mxArray>(std::move(value));
    // Read before the move below, which leaves `array` null.
    mxArray* address = array.get();
    heap.emplace(address, Entry{std::move(array)});
    ++temporaryArrayCount;
    return Array(address);
}

// Takes the contents and leaves an emptied array behind. Null gives an unset value.
mxArray from_heap(Array array) {
    return array ? std::move(*array) : mxArray{};
}

std::size_t live_array_count() {
    return heap.size();
}

// Pointers to temporaries dangle after this; those in persistent slots stay good.
void free_temporary_arrays() noexcept {
    std::erase_if(heap, [](const auto& item) { return !item.second.persistent; });
    temporaryArrayCount = 0;
}

}  // namespace host

using namespace host;

mxArray* mxCreateDoubleMatrix(std::size_t rows, std::size_t columns) {
    // `release` gives up only the handle: the table still owns the array.
    return to_heap(numbers({rows, columns}, std::vector<double>(rows * columns))).release();
}

mxArray* mxCreateDoubleScalar(double value) {
    return to_heap(scalar(value)).release();
}

mxArray* mxCreateStructMatrix(std::size_t rows, std::size_t columns, std::span<const char* const> fields) {
    mxArray array{.arrayClass = ArrayClass::structure, .size = {rows, columns}};
    array.fields.assign(fields.begin(), fields.end());
    array.children.resize(rows * columns * fields.size());
    return to_heap(std::move(array)).release();
}

mxArray* mxDuplicateArray(const mxArray* array) {
    return mx_dup_or_null(array).release();
}

// Null, or a pointer that the table does not hold, is ignored. The count is adjusted before the
// erase because `found` is invalid after it.
void mxDestroyArray(mxArray* array) noexcept {
    const auto found = heap.find(array);
    if (found != heap.end()) {
        temporaryArrayCount -= found->second.persistent ? 0 : 1;
        heap.erase(found);
    }
}

void mxSetField(mxArray* array, std::size_t index, const char* field, mxArray* value) {
    // Takes the value over first, so that it has an owner on the failing path as well.
    Array owned(value);
    const mxArray* place = find_field(*array, field, index);
    if (place == nullptr) {
        raise_error("The array has no field %s in element %d.", field, static_cast<int>(index));
    }
    // `find_field` gives a read-only place, so its distance from the first child is used to reach
    // the same child for writing.
    array->children[static_cast<std::size_t>(place - array->children.data())] = from_heap(std::move(owned));
}

double* mxGetPr(mxArray* array) {
    return array->real.data();
}

double mxGetScalar(const mxArray* array) {
    return array == nullptr || array->real.empty() ? 0.0 : array->real.front();
}

bool mxIsChar(const mxArray* array) {
    return array != nullptr && is_text(*array);
}

// Returns 0 on success and 1 on failure. "hello" into 4 bytes leaves "hel" with its terminator and
// returns 1; it needs 6. A size of 0 or an array that is not text leaves the buffer untouched.
int mxGetString(const mxArray* array, char* buffer, std::size_t size) {
    if (size == 0 || !mxIsChar(array)) {
        return 1;
    }
    const std::string characters = text_of(*array);
    buffer[characters.copy(buffer, size - 1)] = '\0';
    return characters.size() < size ? 0 : 1;
}

Array mx_dup_or_null(const mxArray* array) {
    return array == nullptr ? nullptr : to_heap(*array);
}

Array mx_dup_or_empty(const mxArray* array) {
    return to_heap(array == nullptr ? empty_matrix() : *array);
}

void mx_assign_persistent(mxArray*& slot, Array array) {
    mx_destroy_slot(slot);
    make_persistent(array.get());
    slot = array.release();
}

// The slot is emptied before the array goes, so it holds no dangling pointer and a second call
// does nothing.
void mx_destroy_slot(mxArray*& slot) {
    mxDestroyArray(std::exchange(slot, nullptr));
}

Array mx_cell_column(std::size_t rows) {
    return to_heap(cell_column(std::vector<mxArray>(rows)));
}

void mx_cell_set(mxArray* cells, std::size_t index, Array value) {
    if (cells->arrayClass != ArrayClass::cell || index >= cells->children.size()) {
        raise_error("The array has no cell %d.", static_cast<int>(index));
    }
    cells->children[index] = from_heap(std::move(value));
}

// The result points into `cells` and lasts only as long as that array and cell do. A cell that was
// not set gives null.
const mxArray* mx_cell_get(const mxArray* cells, std::size_t index) {
    if (cells == nullptr || cells->arrayClass != ArrayClass::cell || index >= cells->children.size()) {
        return nullptr;
    }
    const mxArray& cell = cells->children[index];
    return cell.arrayClass == ArrayClass::unset ? nullptr : &cell;
}

Array mx_struct_array(std::size_t rows) {
    return Array(mxCreateStructMatrix(rows, 1, {}));
}

void mx_struct_set_field(mxArray* array, Array value, const char* field, const char* name, std::size_t index) {
    if (array->arrayClass != ArrayClass::structure || index >= element_count(*array)) {
        raise_error("Cannot add field %s to struct %s.\n", field, name);
    }
    // The index test above proves that there is an element in which to look the field up. A new
    // field is added to all elements, not just to this one.
    if (find_field(*array, field) == nullptr) {
        add_field(*array, field);
    }
    mxSetField(array, index, field, value.release());
}
