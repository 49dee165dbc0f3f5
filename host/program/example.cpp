// The example: all 40 blocks on one built-in burst. It supplies what lies outside the module, namely the
// counters, the signals and the wiring. It is no receiver: there is no FFT and no channel.
#include <algorithm>
#include <array>
#include <complex>
#include <iomanip>
#include <ostream>
#include <sstream>

#include "host/program/counters.h"
#include "host/program/program.h"
#include "host/runtime/interpreter.h"
#include "host/simulation/simulation.h"

namespace host {
namespace {

using Point = std::complex<double>;

// What is planted.
constexpr int STEPS = 706;
constexpr double THRESHOLD = 0.5;
struct Peak {
    int step;
    double amplitude;
};
// In order of steps, since the first entry also marks the start of the burst. The amplitudes lie
// above the threshold of 0.5, unlike the 0.125 of other steps.
constexpr std::array PEAKS{Peak{10, 0.9}, Peak{25, 0.6}, Peak{26, 0.875}, Peak{41, 0.625}, Peak{42, 0.75}};
// Must be below the number of lanes, or no lane would try it.
constexpr std::size_t TIMING_OFFSET = 7;
constexpr double ANGLE_PER_STEP = 0.1;
constexpr std::array<Point, 5> POINTS{{{3, 1}, {-1, -3}, {1, -1}, {-3, 3}, {1, 3}}};
// Each part is smaller than 1, half the gap between the levels -3, -1, 1 and 3, so the nearest
// level stays the planted one: (3, 1) becomes (3.3, 0.6).
constexpr Point NOISE{0.3, -0.4};

// Which charts are wired together. Lane k tries timing offset k.
struct Lane {
    int lookup;
    int match;
    int flag;
};
constexpr std::array<Lane, 11> LANES{{{3, 4, 5},
                                      {8, 6, 7},
                                      {11, 9, 10},
                                      {14, 12, 13},
                                      {17, 15, 16},
                                      {20, 18, 19},
                                      {23, 21, 22},
                                      {32, 24, 28},
                                      {33, 25, 29},
                                      {34, 26, 30},
                                      {35, 27, 31}}};
enum ChartNumber : int { CONTROL = 1, TURN = 2, TURN_BACK = 36, SLICER = 37, GATE = 38, GUARD = 39, ANGLE = 41 };

constexpr std::size_t PREAMBLE_LENGTH = 64;

// A fixed pseudo-random sequence of quadrants.
Point preamble_at(std::size_t index) {
    constexpr std::uint64_t RE = 0x9E3779B97F4A7C15;
    constexpr std::uint64_t IM = 0xC2B2AE3D27D4EB4F;
    // The sign of each part comes from one bit of its constant. The index wraps, so 64 gives the
    // same point as 0, and the shift stays within the 64 bits.
    const auto part = [&](std::uint64_t bits) { return (bits >> index % PREAMBLE_LENGTH & 1) != 0 ? 1.0 : -1.0; };
    return {part(RE), part(IM)};
}

// Real and imaginary parts alternate in the port: element 5 takes indexes 10 and 11.
void set_point(Port& port, Point point, std::size_t element = 0) {
    port.set(point.real(), 2 * element);
    port.set(point.imag(), 2 * element + 1);
}

struct Phase {
    std::string_view state;
    int firstStep;
    int lastStep;
};

// Holds the state of one run. The constructor starts the charts and sets the inputs that stay
// constant; run() makes the steps; print() and found_what_was_planted() then report on what it
// gathered.
class Example {
public:
    explicit Example(MexFunction entry) : simulation(entry) {
        simulation.add_all_charts();
        simulation.start();
        chart(CONTROL).input("threshold").set(THRESHOLD);
        for (const Lane& lane : LANES) {
            for (std::size_t index = 0; index < PREAMBLE_LENGTH; ++index) {
                set_point(chart(lane.lookup).input("preamble"), preamble_at(index), index);
            }
        }
    }

    void run() {
        Counters counters(chart(CONTROL));
        for (int step = 0; step < STEPS; ++step) {
            simulation.time = step;
            // Chart 1 goes first, because the other two read its outputs of this step. The
            // counters come last, as they prepare the inputs of the next.
            detect(step);
            correlate(static_cast<std::size_t>(step));
            decode();
            counters.advance();
        }
        foundOffset = control("max_CC_idx");
        simulation.terminate();
    }

    // Points are compared exactly, and two empty lists do not count as a success.
    bool found_what_was_planted() const { return foundOffset == TIMING_OFFSET && !sent.empty() && recovered == sent; }

    void print(std::ostream& out) {
        out << "One burst through all " << simulation.blocks().size() << " blocks.\n\nPhases of chart 1, by step:\n";
        for (const auto& [state, first, last] : phases) {
            out << std::setw(5) << first << " -" << std::setw(4) << last << "  " << state << '\n';
        }

        out << "\nCorrelation by timing offset:";
        for (std::size_t lane = 0; lane < LANES.size(); ++lane) {
            out << ' ' << chart(CONTROL).input("CCvector").get(lane);
        }
        out << "\nTiming offset: planted " << TIMING_OFFSET << ", found " << foundOffset << '\n';
        print_points(out << "Points planted:", sent);
        print_points(out << "Points found:  ", recovered);

        out << "\nExported at terminate:";
        for (std::size_t index = 0; const auto& [name, value] : interpreter().workspace) {
            std::ostringstream variable;
            variable << name << " = " << value.real.at(0);
            const bool endsLine = ++index % 3 == 0;
            out << (index % 3 == 1 ? "\n  " : "") << std::left << std::setw(endsLine ? 0 : 25) << variable.str();
        }
        out << '\n';
    }

private:
    Block& chart(int number) { return simulation.block_of(number); }
    double control(const char* output) { return chart(CONTROL).output(output).get(); }

    // Steps a block whose inputs are real scalars, given in port order.
    Block& apply(int number, std::initializer_list<double> inputs) {
        Block& block = chart(number);
        for (std::size_t port = 0; const double value : inputs) {
            // Too many values throw from at(); with too few, the remaining ports keep what they
            // held.
            block.inputs.at(port++).set(value);
        }
        block.send(METHOD_OUTPUTS);
        return block;
    }

    double value_of(int number, std::initializer_list<double> inputs) { return apply(number, inputs).outputs[0].get(); }

    Point point_of(int number, std::initializer_list<double> inputs) {
        const Block& block = apply(number, inputs);
        return {block.outputs.at(0).get(), block.outputs.at(1).get()};
    }

    // The amplitude is normalised by the signal's energy, which is 0 before the burst: hence the guard.
    void detect(int step) {
        const auto* peak = std::ranges::find(PEAKS, step, &Peak::step);
        const double energy = step < PEAKS.front().step ? 0.0 : 2.0;
        // Step 5 has no energy, so the product is 0. Step 10 has energy 2 and a planted 0.9: the
        // product is 1.8, and division by a guard value of 2 gives 0.9 again.
        const double product = energy * (peak != PEAKS.end() ? peak->amplitude : 0.125);
        chart(CONTROL).input("AutoCorAmp").set(product / value_of(GUARD, {energy}));
        chart(CONTROL).send(METHOD_OUTPUTS);

        const std::string_view path = simulation.active_state();
        // Substates are cut off at the first dot, so that moves within a phase do not start a new
        // one.
        const std::string_view state = path.substr(0, path.find('.'));
        if (phases.empty() || phases.back().state != state) {
            phases.push_back({state, step, step});
        }
        phases.back().lastStep = step;
    }

    // While chart 1 asks for it, each lane sums its matches less its misses.
    void correlate(std::size_t step) {
        Port& correlations = chart(CONTROL).input("CCvector");
        for (std::size_t offset = 0; offset < LANES.size(); ++offset) {
            Block& lookup = chart(LANES[offset].lookup);
            // The lookup runs offset steps ahead and the signal TIMING_OFFSET steps ahead, so lane
            // 7 alone stays in line with it. At step 60 its counter is 67 % 64 = 3, and the
            // signal's index 67 wraps to 3 as well.
            lookup.input("counter").set(static_cast<double>((step + offset) % PREAMBLE_LENGTH));
            lookup.send(METHOD_OUTPUTS);

            Block& match = chart(LANES[offset].match);
            set_point(match.input("signal"), preamble_at(step + TIMING_OFFSET) + NOISE);
            set_point(match.input("preamble"), {lookup.output("y").get(0), lookup.output("y").get(1)});
            match.send(METHOD_OUTPUTS);

            const double hit = match.output("y").get();
            const double miss = value_of(LANES[offset].flag, {hit});
            // A hit of 1 with a miss of 0 adds 1; a hit of 0 with a miss of 1 takes 1 away. An
            // enable of 0 keeps the sum. The sum lives in the input port itself, so chart 1 sees
            // it on the next step.
            correlations.set(correlations.get(offset) + control("enable_crosscorrSEQ") * (hit - miss), offset);
        }
    }

    // A point is turned by a growing angle, turned back and sliced. The gate passes it in the data symbols.
    void decode() {
        // The chart's output becomes the new angle, so its reset input decides whether the angle
        // goes on growing.
        angle = value_of(ANGLE, {angle + ANGLE_PER_STEP, control("reset_freqoffset_counterCB")});
        // The next point is taken only after the gate has passed one, so the same point is
        // repeated until then. The sixth uses the first entry again.
        const Point planted = POINTS[sent.size() % POINTS.size()];
        const Point noisy = planted + NOISE;
        const Point turned = point_of(TURN, {noisy.real(), noisy.imag(), angle});
        const Point level = point_of(TURN_BACK, {turned.real(), turned.imag(), -angle});
        const Point sliced = point_of(SLICER, {level.real(), level.imag()});
        const double enable = control("enable_decoder_outputSEQ");
        const Point passed = point_of(GATE, {sliced.real(), sliced.imag(), enable});
        if (enable == 1) {
            sent.push_back(planted);
            recovered.push_back(passed);
        }
    }

    static void print_points(std::ostream& out, const std::vector<Point>& points) {
        for (std::size_t index = 0; index < std::min(points.size(), POINTS.size()); ++index) {
            out << ' ' << points[index];
        }
        out << " ... " << points.size() << " in all\n";
    }

    Simulation simulation;
    std::vector<Phase> phases;
    double angle = 0.0;
    // No lane has this offset, so a value left unset cannot pass for a find.
    double foundOffset = -1.0;
    std::vector<Point> sent;
    std::vector<Point> recovered;
};

}  // namespace

void run_example(MexFunction entry, const Console& console) {
    Example example(entry);
    example.run();
    // Printed before the check, so that the report is there even when it fails.
    example.print(console.out);
    if (!example.found_what_was_planted()) {
        throw ModelStopped("what was found differs from what was planted");
    }
    console.out << "\nAll that was planted was found.\n";
}

}  // namespace host
