/*
 * Turns the text form of a struct row into an array. `Reader` walks the text from front to back
 * and throws at the first piece that does not fit, and `decode_struct_row` sets the order in which
 * pieces are asked for. `mx_decode_struct_array` joins a long row from several such texts, which
 * it decodes through the interpreter's "sf" function, so that a malformed text comes back as a
 * failed call and not as an exception.
 */
#include "host/runtime/decode.h"

#include <charconv>
#include <stdexcept>

#include "host/runtime/heap.h"
#include "host/runtime/interpreter.h"
#include "platform/error.h"

namespace host {
namespace {

// Holds only a view, so the encoded text must outlive it and the pieces that `quoted` returns.
class Reader {
public:
    explicit Reader(std::string_view encoded) : rest(encoded) {}

    bool accept(std::string_view piece) {
        const bool found = rest.starts_with(piece);
        rest.remove_prefix(found ? piece.size() : 0);
        return found;
    }

    void expect(std::string_view piece) { require(accept(piece)); }

    void expect_end() const { require(rest.empty()); }

    // Takes digits only, with no sign or leading space. A number too large for 32 bits is
    // malformed too.
    std::uint32_t number() {
        std::uint32_t value = 0;
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
        require(error == std::errc{});
        rest.remove_prefix(static_cast<std::size_t>(end - rest.data()));
        return value;
    }

    std::string_view quoted(std::string_view quote) {
        expect(quote);
        // Without a closing quote this takes all that is left, and the `expect` below then throws.
        // There are no escapes, so a text cannot hold its own quote.
        const std::string_view inside = rest.substr(0, rest.find(quote));
        rest.remove_prefix(inside.size());
        expect(quote);
        return inside;
    }

private:
    void require(bool holds) const {
        if (!holds) {
            throw std::invalid_argument("Malformed encoded array before '" + std::string(rest) + "'.");
        }
    }

    std::string_view rest;
};

mxArray read_value(Reader& reader) {
    if (reader.accept("M[")) {
        mxArray value = scalar(reader.number());
        reader.expect("]");
        return value;
    }
    // A field that holds nothing takes up no characters. Any other stray character is left for the
    // caller, whose next `expect` rejects it.
    return reader.accept("T") ? text(reader.quoted("\"")) : empty_matrix();
}

}  // namespace

mxArray decode_struct_row(std::string_view encoded) {
    Reader reader(encoded);
    reader.expect("100 S1x");
    const std::size_t count = reader.number();
    mxArray row{.arrayClass = ArrayClass::structure, .size = {1, count}};
    do {
        row.fields.emplace_back(reader.quoted("'"));
    } while (reader.accept(","));

    reader.expect("{");
    for (std::size_t element = 0; element < count; ++element) {
        reader.expect(element == 0 ? "{" : ",{");
        for (std::size_t field = 0; field < row.fields.size(); ++field) {
            // The empty piece is always accepted, so the first field needs no separator.
            reader.expect(field == 0 ? "" : ",");
            row.children.push_back(read_value(reader));
        }
        reader.expect("}");
    }
    reader.expect("}");
    reader.expect_end();
    return row;
}

}  // namespace host

Array mx_decode_struct_array(std::span<const char* const> texts, std::size_t count, std::size_t chunkSize) {
    using namespace host;
    // The field names come from the first chunk; elements that no chunk reaches keep empty
    // matrices.
    mxArray row{.arrayClass = ArrayClass::structure, .size = {1, count}};
    for (std::size_t chunk = 0; chunk < texts.size(); ++chunk) {
        const mxArray decoded = call_function("sf", {text("mxDecode"), text(texts[chunk])}).value_or(mxArray{});
        if (decoded.arrayClass != ArrayClass::structure) {
            raise_error("Stateflow Internal Error: \nError calling 'mxDecode' for encoded struct array.\n");
        }
        if (chunk == 0) {
            row.fields = decoded.fields;
            row.children.resize(count * row.fields.size(), empty_matrix());
        }
        // Fields are copied by position, as far as both sides have them.
        for (std::size_t from = 0; from < decoded.children.size(); ++from) {
            // Children lie element by element. With chunks of 2 elements and 2 fields, child 3 of
            // chunk 1 goes to element 1 * 2 + 3 / 2 = 3, field 1. Elements from `count` on are
            // dropped.
            const std::size_t element = chunk * chunkSize + from / decoded.fields.size();
            const std::size_t field = from % decoded.fields.size();
            if (element < count && field < row.fields.size()) {
                row.children[element * row.fields.size() + field] = decoded.children[from];
            }
        }
    }
    return to_heap(std::move(row));
}
