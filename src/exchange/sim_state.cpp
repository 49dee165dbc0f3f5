/*
 * Saves and restores a chart's simulation state as a column of cells, and describes those cells to
 * the host. All three public functions start from `saved_items`, whose order ties the nth cell to
 * the nth item and to the nth description. Saving reads each item's memory through its class's
 * reader; restoring writes the cells back to the same addresses. The control chart needs a further
 * step after that, which replays its active states to the debugger.
 */
#include "exchange/sim_state.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "charts/common/reporter.h"
#include "charts/control/record.h"
#include "exchange/checksums.h"

namespace tarnwick {
namespace {

// Records per encoded text: 23 items are split into texts of 10, 10 and 3. The decoder is given
// the same number, so both must change together.
constexpr std::size_t VARINFO_CHUNK_SIZE = 10;

// In saving order.
enum VarInfoType : int {
    // These numbers are used twice: as the first sort key in `saved_items` and as the type written
    // into the encoded text.
    VARINFO_TYPE_OUTPUT = 1,
    VARINFO_TYPE_LOCAL = 3,
    VARINFO_TYPE_CHART_ACTIVE = 8,
    VARINFO_TYPE_ACTIVE_CHILD = 9,
};

struct SavedItem {
    VarInfoType type;
    int srcId;
    std::string name;
    const ValueClass* valueClass;
    // Points into the chart's live data, so one item serves for both reading and writing.
    void* address;
};

// The outputs and the locals, each by name, then the activity flag and the active-child bytes.
std::vector<SavedItem> saved_items(const Chart& chart) {
    std::vector<SavedItem> items;
    for (const Datum& datum : chart.kind.data) {
        if (datum.scope == Scope::output || datum.scope == Scope::local) {
            const VarInfoType type = datum.scope == Scope::output ? VARINFO_TYPE_OUTPUT : VARINFO_TYPE_LOCAL;
            items.push_back({type, datum.srcId, datum.name, datum.valueClass, address_of(chart, datum)});
        }
    }
    // Runs before the flag and the child bytes are added, so those stay last and in table order.
    // An output "y" and locals "b" and "a" come out as y, a, b.
    std::ranges::sort(items, {}, [](const SavedItem& item) { return std::tie(item.type, item.name); });

    // For chart 3 the name is "is_active_c3_" followed by the machine name.
    const std::string flag = "is_active_c" + std::to_string(chart.chartFileNumber) + "_" + MACHINE_NAME;
    items.push_back({VARINFO_TYPE_CHART_ACTIVE, 0, flag, &UINT8, &chart.record.is_active});
    for (const ActiveChildByte& byte : chart.kind.activeChildBytes) {
        items.push_back({VARINFO_TYPE_ACTIVE_CHILD, byte.srcId, byte.name, &UINT8, byte.code});
    }
    return items;
}

// The text from which the host decodes these items' `varInfo` records.
std::string encode(std::span<const SavedItem> items) {
    // One output "y" with `srcId` 5 gives 100
    // S1x1'type','srcId','name','auxInfo'{{M[1],M[5],T"y",}}. Nothing follows the last comma of a
    // record, so its `auxInfo` is left empty.
    std::string text = "100 S1x" + std::to_string(items.size()) + "'type','srcId','name','auxInfo'{";
    for (const SavedItem& item : items) {
        text += &item == items.data() ? "" : ",";
        text += "{M[" + std::to_string(item.type) + "],M[" + std::to_string(item.srcId) + "],T\"" + item.name + "\",}";
    }
    return text + "}";
}

Array var_info(std::span<const SavedItem> items) {
    std::vector<std::string> chunks;
    for (std::size_t first = 0; first < items.size(); first += VARINFO_CHUNK_SIZE) {
        chunks.push_back(encode(items.subspan(first, std::min(VARINFO_CHUNK_SIZE, items.size() - first))));
    }
    // The pointers are collected only once `chunks` is complete. Taken earlier, they could dangle,
    // because a growing vector moves its strings. `chunks` must also outlive the decoding.
    std::vector<const char*> texts;
    std::ranges::transform(chunks, std::back_inserter(texts), [](const std::string& chunk) { return chunk.c_str(); });
    return mx_decode_struct_array(texts, items.size(), VARINFO_CHUNK_SIZE);
}

void cN_tarnwick_marshal_in(const SavedItem& item, const mxArray* cell) {
    // The conversion works on a duplicate, since the cell itself still belongs to the saved state.
    mx_to_c_data(item.name.c_str(), mx_dup_or_null(cell), item.address, item.valueClass->layout);
}

// Replays which states are active, in the model's own order.
void c1_tarnwick_update_debugger_state(const Chart& chart) {
    using namespace control;
    // clang-format off
    static constexpr std::array<Node, STATES.size()> REPLAY_ORDER{
        No_first_peak, Found_first_peak, Align_to_pk2search_range, Align_to_pk3search_range,
        No_second_peak, Found_second_peak_max1, Found_second_peak_max1ANDmax2, Search_second_peak,
        Found_second_peak_max2, No_third_peak, Found_third_peak_max1, Found_third_peak_max1ANDmax2, Search_third_peak,
        Found_third_peak_max2, Check_preamble_found, Final_TO_FCOcalc, TO_FCOsym1_calc, Sym1TO_conditions,
        Initialization_final_decoding, END, Pilot_final_decoding, Data_final_decoding};
    // clang-format on

    const Reporter report = Reporter::of(chart);
    // Animation is off during the replay, so that the reports don't show up as state changes, and
    // is then put back to what it was rather than simply turned on.
    const bool animationWasOn = debug_animation_on();
    debug_set_animation_flag(false);
    if (chart.record.is_active == 1) {
        report.chart(TAG_CHART_ACTIVATE);
    }
    for (const Node state : REPLAY_ORDER) {
        // Inactive states are reported too, so that the debugger drops those that were active
        // before the restore.
        report.state(is_selected(*HIERARCHY.state[state]) ? TAG_STATE_ACTIVATE : TAG_STATE_DEACTIVATE, state);
    }
    debug_set_animation_flag(animationWasOn);
    debug_select_active_objects(report.id);
}

// Chart 1 keeps one cell beyond its items, and leaves its state flags for the next step to rebuild.
void c1_tarnwick_finish_restore(const Chart& chart, const mxArray* extraCell) {
    mx_assign_persistent(control::chartData.setSimStateSideEffectsInfo, mx_dup_or_empty(extraCell));
    control::chartData.sideEffectsPending = true;
    c1_tarnwick_update_debugger_state(chart);
}

}  // namespace

Array cN_tarnwick_get_sim_state_info(const Chart& chart) {
    Array info(mxCreateStructMatrix(1, 1, std::array{"chartChecksum", "varInfo"}));
    mxSetField(info.get(), 0, "chartChecksum", checksum_row(cN_tarnwick_get_check_sum(chart)).release());
    mxSetField(info.get(), 0, "varInfo", var_info(saved_items(chart)).release());
    return info;
}

Array cN_tarnwick_get_raw_sim_state(const Chart& chart) {
    const std::vector<SavedItem> items = saved_items(chart);
    Array state = persistent(mx_cell_column(items.size()));
    for (std::size_t index = 0; const SavedItem& item : items) {
        // The reader makes a new array from the item's current value, and the cell column takes it
        // over.
        mx_cell_set(state.get(), index++, Array(item.valueClass->reader(nullptr, item.address)));
    }
    return state;
}

void cN_tarnwick_set_raw_sim_state(const Chart& chart, Array state) {
    const std::vector<SavedItem> items = saved_items(chart);
    for (std::size_t index = 0; const SavedItem& item : items) {
        cN_tarnwick_marshal_in(item, mx_cell_get(state.get(), index++));
    }
    if (is_control_chart(chart)) {
        // Must follow the loop: the replay reads the activity flag and the active children that
        // the loop has just restored. The extra cell's index is the number of items, one past the
        // last of them.
        c1_tarnwick_finish_restore(chart, mx_cell_get(state.get(), items.size()));
    }
}

}  // namespace tarnwick
