/*
 * Reports, for one chart, which built-in or library file each function name in its scripts stands
 * for. The calls are not worked out at run time: `calls_of` picks a fixed table by the chart's
 * kind, and `resolve` turns each row into an entry by looking the name up in `LIBRARY_FILES`. The
 * report is a struct array with one element per row, in table order. It is built as a persistent
 * array, so the entry point at the bottom returns a duplicate of it.
 */
#include "exchange/resolved_functions.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "exchange/command.h"

namespace tarnwick {
namespace {

// Prefix of each library path in the report, both for the resolved file and for a calling file. It
// ends in a slash, so the folders and contexts in the tables must not start with one.
constexpr char LIBRARY[] = "[I]$matlabroot$/toolbox/eml/lib/matlab/";
// Stands directly before the name, as in "[B]eq".
constexpr char BUILT_IN[] = "[B]";

// A name that no library file has is a built-in.
struct LibraryFile {
    // Relative to `LIBRARY`, without a slash at either end. `resolve` adds the slash, the name and
    // ".m".
    const char* folder;
    // The search key, matched exactly. Names must be unique in the table, since the search stops
    // at the first match.
    std::string_view name;
    // Used by rows that give only a folder and a name, such as "min", which is therefore reported
    // with length 512 and time 1200000000.
    std::uint32_t length = 512;  // nominal where the file's own numbers are not on record
    std::uint32_t time = 1200000000;
};

// One row of a call table: who calls, what is called and with which type. Whether the name is a
// built-in or a library file is not stored here; that follows from `LIBRARY_FILES`, so adding a
// file there changes the result of every row with that name.
struct Call {
    // A path relative to `LIBRARY`, which may go on after the ".m" with the name of a function
    // inside that file, as in "eml/eml_scalar_eg.m/any_enums".
    const char* context;  // the calling library file; empty for the chart's own script
    const char* name;
    // Empty for calls without one, such as "nargin".
    const char* dominantType;
};

// clang-format off
constexpr auto LIBRARY_FILES = std::to_array<LibraryFile>({
    {"datafun",          "min"},
    {"datatypes",        "cast",                       889, 1226011042},
    {"elfun",            "cos",                        324, 1203469552},
    {"elfun",            "eml_scalar_cos"},
    {"elfun",            "eml_scalar_sign",            543, 1203469612},
    {"elfun",            "eml_scalar_sin"},
    {"elfun",            "sign",                       408, 1203469642},
    {"elfun",            "sin",                        324, 1203469642},
    {"elmat",            "false"},
    {"elmat",            "isnan",                      506, 1227634988},
    {"elmat",            "length"},
    {"elmat",            "nan",                        474, 1192488344},
    {"eml/blas",         "eml_xgemm"},
    {"eml/blas/refblas", "eml_refblas_xgemm"},
    {"eml",              "eml_assert_valid_size_arg", 3237, 1227634984},
    {"eml",              "eml_guarded_nan",            485, 1192488380},
    {"eml",              "eml_index_class"},
    {"eml",              "eml_index_minus"},
    {"eml",              "eml_index_plus"},
    {"eml",              "eml_index_times"},
    {"eml",              "eml_is_float_class",         226, 1197872042},
    {"eml",              "eml_min_or_max",            8839, 1227634988},
    {"eml",              "eml_scalar_eg"},
    {"eml",              "eml_scalexp_alloc"},
    {"eml",              "eml_varargin_to_size",       630, 1209352444},
    {"ops",              "mtimes",                    2408, 1227635002},
});

constexpr auto CONTROL_CALLS = std::to_array<Call>({
    {"", "eq", "double"}, {"", "minus", "double"}, {"", "plus", "double"}, {"", "gt", "double"}});
constexpr auto LOOKUP_CALLS        = std::to_array<Call>({{"", "plus", "double"}});
// Differs from `LOOKUP_CALLS` only in the type, which is why `calls_of` has to tell the two lookup
// kinds apart.
constexpr auto SINGLE_LOOKUP_CALLS = std::to_array<Call>({{"", "plus", "single"}});
constexpr auto EQUALITY_CALLS      = std::to_array<Call>({{"", "eq", "double"}});
constexpr auto SLICER_CALLS        = std::to_array<Call>({{"", "ge", "double"}, {"", "uminus", "double"}});
constexpr auto GATE_CALLS          = std::to_array<Call>({{"", "eq", "double"}, {"", "uminus", "double"}});

// Rows follow the calls downwards: the script calls "sign", whose file calls "eml_scalar_sign",
// whose file calls "isnan", whose file calls "gt". Then the list returns to "eml_scalar_sign". The
// order is kept in the report, and a pair of name and type occurs once, with a single caller.
constexpr auto MATCH_CALLS = std::to_array<Call>({
    {"",                           "real",                      "double"},
    {"",                           "sign",                      "double"},
    {"elfun/sign.m",               "nargin",                    ""},
    {"elfun/sign.m",               "eq",                        "double"},
    {"elfun/sign.m",               "isa",                       "double"},
    {"elfun/sign.m",               "isreal",                    "double"},
    {"elfun/sign.m",               "eml_scalar_sign",           "double"},
    {"elfun/eml_scalar_sign.m",    "isnan",                     "double"},
    {"elmat/isnan.m",              "gt",                        "double"},
    {"elfun/eml_scalar_sign.m",    "class",                     "double"},
    {"elfun/eml_scalar_sign.m",    "eml_guarded_nan",           "char"},
    {"eml/eml_guarded_nan.m",      "eml_is_float_class",        "char"},
    {"eml/eml_is_float_class.m",   "ischar",                    "char"},
    {"eml/eml_is_float_class.m",   "strcmp",                    "char"},
    {"eml/eml_guarded_nan.m",      "nan",                       "char"},
    {"elmat/nan.m",                "minus",                     "double"},
    {"elmat/nan.m",                "eml_varargin_to_size",      ""},
    {"eml/eml_varargin_to_size.m", "eml_assert_valid_size_arg", ""},
    {"elmat/nan.m",                "cast",                      "double"},
    {"datatypes/cast.m",           "ge",                        "double"},
    {"datatypes/cast.m",           "double",                    "double"},
    {"elfun/eml_scalar_sign.m",    "ones",                      "char"},
    {"elfun/eml_scalar_sign.m",    "lt",                        "double"},
    {"elfun/eml_scalar_sign.m",    "uminus",                    "double"},
    {"elfun/eml_scalar_sign.m",    "zeros",                     "char"},
    {"",                           "imag",                      "double"},
});

// Here too a pair of name and type occurs once. A caller need not be in `LIBRARY_FILES`:
// "eml/blas/external/eml_blas_xgemm.m" is not, which does no harm because contexts are only
// prefixed and never looked up. A called name missing there would instead be reported as a
// built-in.
constexpr auto ROTATION_CALLS = std::to_array<Call>({
    {"",                                             "cos",               "double"},
    {"elfun/cos.m",                                  "nargin",            ""},
    {"elfun/cos.m",                                  "gt",                "double"},
    {"elfun/cos.m",                                  "isa",               "double"},
    {"elfun/cos.m",                                  "eml_scalar_cos",    "double"},
    {"elfun/eml_scalar_cos.m",                       "isreal",            "double"},
    {"",                                             "sin",               "double"},
    {"elfun/sin.m",                                  "eml_scalar_sin",    "double"},
    {"",                                             "uminus",            "double"},
    {"",                                             "ctranspose",        "double"},
    {"",                                             "mtimes",            "double"},
    {"ops/mtimes.m",                                 "isinteger",         "double"},
    {"ops/mtimes.m",                                 "isscalar",          "double"},
    {"ops/mtimes.m",                                 "ndims",             "double"},
    {"ops/mtimes.m",                                 "le",                "double"},
    {"ops/mtimes.m",                                 "size",              "double"},
    {"ops/mtimes.m",                                 "eq",                "double"},
    {"ops/mtimes.m",                                 "strcmp",            "char"},
    {"ops/mtimes.m",                                 "not",               "logical"},
    {"ops/mtimes.m",                                 "class",             "double"},
    {"ops/mtimes.m",                                 "ne",                "logical"},
    {"ops/mtimes.m",                                 "eml_index_class",   ""},
    {"ops/mtimes.m",                                 "ones",              "char"},
    {"ops/mtimes.m",                                 "cast",              "double"},
    {"datatypes/cast.m",                             "ge",                "double"},
    {"datatypes/cast.m",                             "ischar",            "char"},
    {"datatypes/cast.m",                             "int32",             "double"},
    {"ops/mtimes.m",                                 "eml_scalar_eg",     "double"},
    {"eml/eml_scalar_eg.m/any_enums",                "false",             ""},
    {"elmat/false.m",                                "logical",           "double"},
    {"eml/eml_scalar_eg.m",                          "isstruct",          "double"},
    {"datatypes/cast.m",                             "double",            "double"},
    {"eml/eml_scalar_eg.m/zerosum",                  "plus",              "double"},
    {"ops/mtimes.m",                                 "isempty",           "double"},
    {"ops/mtimes.m",                                 "eml_xgemm",         "int32"},
    {"eml/blas/external/eml_blas_xgemm.m",           "lt",                "int32"},
    {"eml/blas/external/eml_blas_xgemm.m/itcount",   "length",            "double"},
    {"eml/blas/external/eml_blas_xgemm.m/itcount",   "min",               "double"},
    {"datafun/min.m",                                "nargout",           ""},
    {"datafun/min.m",                                "eml_min_or_max",    "char"},
    {"eml/eml_min_or_max.m",                         "isnumeric",         "double"},
    {"eml/eml_min_or_max.m/eml_bin_extremum",        "islogical",         "double"},
    {"eml/eml_min_or_max.m/eml_bin_extremum",        "eml_scalexp_alloc", "double"},
    {"eml/eml_scalexp_alloc.m",                      "minus",             "double"},
    {"eml/eml_min_or_max.m/eml_scalar_bin_extremum", "isnan",             "double"},
    {"eml/blas/external/eml_blas_xgemm.m",           "eml_refblas_xgemm", "int32"},
    {"eml/blas/refblas/eml_refblas_xgemm.m",         "eml_index_minus",   "int32"},
    {"eml/blas/refblas/eml_refblas_xgemm.m",         "eml_index_times",   "int32"},
    {"eml/blas/refblas/eml_refblas_xgemm.m",         "eml_index_plus",    "int32"},
});
// clang-format on

std::span<const Call> calls_of(const ChartKind& kind) {
    // The spans point at tables with static lifetime, so they stay valid after the return. Several
    // kinds may share a table when their scripts make the same calls.
    switch (kind.id) {
    case KindId::control:
        return CONTROL_CALLS;
    case KindId::rotation:
        return ROTATION_CALLS;
    case KindId::preamble_lookup:
        // Both lookup kinds carry the same id, so they are told apart by address. The argument
        // must be the kind object itself; a copy of the single-precision kind would get the double
        // table.
        return &kind == &kinds::preamble_lookup_single ? SINGLE_LOOKUP_CALLS : LOOKUP_CALLS;
    case KindId::quadrant_match:
        return MATCH_CALLS;
    case KindId::not_one_flag:
    case KindId::zero_to_one_guard:
    case KindId::select_or_zero:
        return EQUALITY_CALLS;
    case KindId::four_level_slicer:
        return SLICER_CALLS;
    case KindId::enabled_pass_through:
        return GATE_CALLS;
    }
    // A kind without a case has no calls to report and ends up with a struct array of no elements.
    return {};
}

// One element of the report, before conversion. The numbers default to 0, which is what a built-in
// shows, having no file.
struct ResolvedFunctionEntry {
    std::string context;
    std::string name;
    std::string dominantType;
    std::string resolved;
    std::uint32_t fileLength = 0;
    std::uint32_t fileTime1 = 0;
    std::uint32_t fileTime2 = 0;
};

ResolvedFunctionEntry resolve(const Call& call) {
    const std::string name = call.name;
    // An empty context must stay empty, since it marks the chart's own script; the prefix alone
    // would look like a library path. "elfun/sign.m" becomes
    // "[I]$matlabroot$/toolbox/eml/lib/matlab/elfun/sign.m".
    const std::string context = *call.context == '\0' ? "" : LIBRARY + std::string(call.context);
    const auto* file = std::ranges::find(LIBRARY_FILES, name, &LibraryFile::name);
    if (file == LIBRARY_FILES.end()) {
        // The three file numbers are left out and so stay 0. "plus" gives "[B]plus".
        return {context, name, call.dominantType, BUILT_IN + name};
    }
    // For "cos" the folder is "elfun", so the path ends in "elfun/cos.m", with length 324 and time
    // 1203469552.
    const std::string path = LIBRARY + std::string(file->folder) + "/" + name + ".m";
    // `fileTime2` is not given and stays 0 for library files as well.
    return {context, name, call.dominantType, path, file->length, file->time};
}

constexpr char REPORT_NAME[] = "nameCaptureInfo";

// Text becomes a row of characters whose width is the string's length without the terminator:
// "cos" is 1 by 3, and an empty context is 1 by 0.
Array field_value(const std::string& text) {
    const std::array row{1, static_cast<int>(text.size())};
    return mx_from_c_data(REPORT_NAME, text.c_str(), {.type = MX_TYPE_TEXT, .dimensions = row});
}

// The overload for the file numbers. No dimensions are given, as the value is a single word.
Array field_value(std::uint32_t word) {
    return mx_from_c_data(REPORT_NAME, &word, {.type = MX_TYPE_UINT32});
}

Array cN_tarnwick_get_eml_resolved_functions_info(const Chart& chart) {
    const std::span<const Call> calls = calls_of(chart.kind);
    // The array has its final size from the start, one element per call, and the loop only fills
    // it.
    Array nameCaptureInfo = persistent(mx_struct_array(calls.size()));
    for (std::size_t index = 0; index < calls.size(); ++index) {
        // Generic, so that the type of the value selects the `field_value` overload: strings
        // become text, words become uint32. It captures `index` by reference and so writes to the
        // element of the current round.
        const auto set = [&](const char* field, const auto& value) {
            mx_struct_set_field(nameCaptureInfo.get(), field_value(value), field, REPORT_NAME, index);
        };
        const ResolvedFunctionEntry entry = resolve(calls[index]);
        set("context", entry.context);
        set("name", entry.name);
        set("dominantType", entry.dominantType);
        set("resolved", entry.resolved);
        set("fileLength", entry.fileLength);
        set("fileTime1", entry.fileTime1);
        set("fileTime2", entry.fileTime2);
    }
    return nameCaptureInfo;
}

}  // namespace

int tarnwick_get_eml_resolved_functions_info(const MexCall& call) {
    // As with the other commands, the size test comes before the chart argument is read, and a
    // return of 0 leaves the result slot untouched for the next handler.
    if (call.prhs.size() < 2 || !argument_is(call, 0, RESOLVED_FUNCTIONS_COMMAND)) {
        return 0;
    }
    // The caller gets a plain copy: a persistent array must not be returned.
    const Chart* chart = chart_argument(call, 1);
    // The temporary report lives until the end of this statement, so it is still there while it is
    // duplicated. An unknown chart number gives an empty matrix and still counts as answered.
    call.plhs[0] = chart != nullptr ? mxDuplicateArray(cN_tarnwick_get_eml_resolved_functions_info(*chart).get())
                                    : mxCreateDoubleMatrix(0, 0);
    return 1;
}

}  // namespace tarnwick
