// `call`: one command-line call, with its result as JSON.
#include <ostream>

#include "host/program/parse.h"
#include "host/program/program.h"
#include "host/runtime/trace.h"

namespace host {
namespace {

// The module's texts are names and paths, with no control characters.
std::string quoted(const std::string& characters) {
    std::string json = "\"";
    for (const char character : characters) {
        // Only the quote and the backslash need escaping here: a"b becomes "a\"b".
        json += character == '"' || character == '\\' ? std::string{'\\', character} : std::string{character};
    }
    return json + '"';
}

template <typename Number>
std::string number_list(const std::vector<Number>& numbers) {
    std::string json = "[";
    for (const Number number : numbers) {
        // The opening bracket makes the length 1, so a comma comes before each number but the
        // first. An empty list gives "[]".
        json += json.size() > 1 ? ", " : "";
        append_number(json, static_cast<double>(number));
    }
    return json + "]";
}

// Needed ahead of its definition because structures nest: to_json() calls data_of(), which calls
// object_list(), which calls to_json() for each field.
std::string to_json(const mxArray& array, const std::string& indent);

// An object for each element, and a line for each field.
std::string object_list(const mxArray& array, const std::string& indent) {
    const std::string inner = indent + "  ";
    std::string json = "[";
    for (std::size_t element = 0; element < element_count(array); ++element) {
        json += element > 0 ? ", {" : "{";
        for (const std::string& field : array.fields) {
            // The first field is told by its address in the vector, and takes no comma.
            json += &field == array.fields.data() ? "\n" : ",\n";
            json += inner + quoted(field) + ": " + to_json(field_of(array, field, element), inner);
        }
        json += "\n" + indent + "}";
    }
    return json + "]";
}

std::string data_of(const mxArray& array, const std::string& indent) {
    if (array.arrayClass == ArrayClass::structure) {
        return object_list(array, indent);
    }
    // Anything that is neither a structure nor text is written as numbers, from its real part
    // alone.
    return is_text(array) ? quoted(text_of(array)) : number_list(array.real);
}

std::string to_json(const mxArray& array, const std::string& indent) {
    return "{\"class\": " + quoted(class_name(array)) + ", \"size\": " + number_list(array.size) +
           ", \"data\": " + data_of(array, indent) + "}";
}

}  // namespace

void run_call(MexFunction entry, CommandLine arguments, const Console& console) {
    std::vector<mxArray> arrays;
    for (const std::string& argument : arguments) {
        // An argument that parses as a number is passed as a scalar, so 5 is sent as a number and
        // hello as text.
        const std::optional<double> number = parse_number(argument);
        arrays.push_back(number ? scalar(*number) : text(argument));
    }
    const mxArray result = call_command(entry, arrays, /*nlhs=*/0);
    // A command that returns nothing prints nothing.
    if (result.arrayClass != ArrayClass::unset) {
        console.out << to_json(result, "") << '\n';
    }
}

}  // namespace host
