/*
 * Builds four-word hashes from a subject word and a number, and hands them out as rows or columns
 * of doubles. The command handler at the bottom lets `requested_checksum` pick the digest from the
 * sub-command, then fills the result slot. Block and autoinheritance digests go through
 * `original_of`, so that copied blocks agree, while a chart's own digest uses its own file number.
 */
#include "exchange/checksums.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "exchange/command.h"

namespace tarnwick {
namespace {

// FNV-1a, run on once more for each word.
constexpr Checksum digest(std::string_view subject, std::uint32_t number = 0) {
    // The standard 32-bit FNV offset basis and prime. The product has to wrap modulo 2^32, so the
    // type must stay unsigned and 32 bits wide.
    std::uint32_t hash = 2166136261U;
    const auto mix = [&](std::uint32_t value) { hash = (hash ^ value) * 16777619U; };
    Checksum words{};
    // The hash is not reset between words: the second word is the state after two passes over the
    // same input, the fourth after four. That is why the words differ.
    for (std::uint32_t& word : words) {
        mix(number);
        std::ranges::for_each(std::string_view(MACHINE_NAME), mix);
        std::ranges::for_each(subject, mix);
        word = hash;
    }
    return words;
}

// In three kinds the blocks are copies of one original, and share its digests.
std::uint32_t original_of(const Chart& chart) {
    const KindId id = chart.kind.id;
    if (id != KindId::rotation && id != KindId::quadrant_match && id != KindId::not_one_flag) {
        return chart.chartFileNumber;
    }
    // The result is dereferenced without a test for the end, so the chart's kind must occur in
    // `CHARTS`. If charts 5 and 9 shared one of these kinds and 5 stood first, both would give 5.
    return std::ranges::find_if(CHARTS, [&](const Chart& other) { return other.kind.id == id; })->chartFileNumber;
}

Array checksum_matrix(const Checksum& checksum, std::size_t rows, std::size_t columns) {
    Array array(mxCreateDoubleMatrix(rows, columns));
    std::ranges::copy(checksum, mxGetPr(array.get()));
    return array;
}

// Nothing for a sub-command that is not known.
std::optional<Checksum> requested_checksum(const MexCall& call) {
    // A call with no sub-command, or with one that is not text, asks for the model's digest.
    if (call.prhs.size() < 2 || !mxIsChar(call.prhs[1])) {
        return digest("model");
    }
    for (const char* subject : {"machine", "makefile", "target"}) {
        if (argument_is(call, 1, subject)) {
            return digest(subject);
        }
    }
    if (argument_is(call, 1, "exportedFcn")) {
        // Four zeros are a valid answer here, unlike the empty optional, which makes the command
        // return 0.
        return Checksum{};
    }
    // The count must be exactly 3. With any other count "chart" falls through and is refused like
    // an unknown word.
    if (argument_is(call, 1, "chart") && call.prhs.size() == 3) {
        const Chart* chart = chart_argument(call, 2);
        return chart != nullptr ? cN_tarnwick_get_check_sum(*chart) : Checksum{};
    }
    return std::nullopt;
}

}  // namespace

Checksum block_checksum(const Chart& chart) {
    return digest("block", original_of(chart));
}

Checksum autoinheritance_checksum(const Chart& chart) {
    return digest("autoinheritance", original_of(chart));
}

Checksum cN_tarnwick_get_check_sum(const Chart& chart) {
    return digest("chart", chart.chartFileNumber);
}

Array checksum_row(const Checksum& checksum) {
    return checksum_matrix(checksum, 1, checksum.size());
}

Array checksum_column(const Checksum& checksum) {
    return checksum_matrix(checksum, checksum.size(), 1);
}

int tarnwick_get_check_sum(const MexCall& call) {
    if (!argument_is(call, 0, "sf_get_check_sum")) {
        return 0;
    }
    // The result slot is filled even for a refused sub-command; the host frees it with the call.
    const std::optional<Checksum> checksum = requested_checksum(call);
    call.plhs[0] = checksum_row(checksum.value_or(Checksum{})).release();
    return checksum ? 1 : 0;
}

}  // namespace tarnwick
