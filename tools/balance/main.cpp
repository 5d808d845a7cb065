// balance: plays whole nights with the computer on both sides of the map and prints how they end.
//   balance --seeds N [--night K] [--side tikkel|monster]
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "NightSimulation.h"
#include "engine/system/Log.h"
#include "src/app/GameIdentity.h"

namespace {

using tikkel::NightOutcome;
using tikkel::NightRun;

// The whole text must be a number: "12" gives 12, while "12x" stops at the x and gives nothing.
// Empty text and values too large for an int give nothing either. A minus sign is accepted, so
// callers check the range themselves.
std::optional<int> Whole(const char* text) {
    int value = 0;
    const char* end = text + std::strlen(text);
    const auto result = std::from_chars(text, end, value);
    if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
    return value;
}

// Returns 2 so that main can end with it directly; exit code 1 is kept for nights that could not
// be played.
int Usage() {
    std::fprintf(stderr,
                 "usage: balance --seeds N [--night K] [--side tikkel|monster]\n"
                 "  plays N nights per night (1-4) and side with the computer playing, and prints\n"
                 "  night, side, wins, losses, median seconds to the result, catches, goals reached;\n"
                 "  night 4, the race, has no monster side\n");
    return 2;
}

// Works on its own copy, so sorting leaves the caller's list as it was. An even count averages the
// two middle values: 10, 20, 30, 50 gives (20 + 30) / 2 = 25.
double Median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

}  // namespace

int main(int argc, char** argv) {
    tikkel::AppIdentity::Set(tikkel::GameIdentity());
    int seeds = 0;
    std::vector<int> nights{1, 2, 3, 4};
    std::vector<bool> sides{false, true};  // monster side?
    // Arguments come in pairs of flag and value, so a flag in last place without a value ends in
    // the usage text. A repeated flag replaces the earlier choice.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc) return Usage();
        const char* value = argv[++i];
        if (arg == "--seeds") {
            const auto n = Whole(value);
            if (!n || *n < 1) return Usage();
            seeds = *n;
        } else if (arg == "--night") {
            const auto n = Whole(value);
            if (!n || *n < 1 || *n > 4) return Usage();
            nights = {*n};
        } else if (arg == "--side") {
            if (std::strcmp(value, "tikkel") == 0)
                sides = {false};
            else if (std::strcmp(value, "monster") == 0)
                sides = {true};
            else
                return Usage();
        } else {
            return Usage();
        }
    }
    if (seeds < 1) return Usage();
    // The race is run as a tikkel only: there is no monster side to play on it.
    constexpr int kRace = 4;
    const bool raceAsked = std::find(nights.begin(), nights.end(), kRace) != nights.end();
    // The sides are just {true} after --side monster. With --night 4 as well nothing is left to
    // play, which is an error; with all four nights the race is skipped with a note.
    if (raceAsked && sides == std::vector<bool>{true}) {
        if (nights.size() == 1) {
            std::fprintf(stderr, "balance: night 4 (the race) has no monster side; try --side tikkel\n");
            return 2;
        }
        std::fprintf(stderr, "balance: night 4 (the race) has no monster side: left out\n");
    }
    tikkel::Log::SetConsoleEnabled(false);
    std::printf(
        "| night | side    | wins | losses | undecided | median s | catches | goals reached | wall ms/night "
        "|\n"
        "|------:|---------|-----:|-------:|----------:|---------:|--------:|--------------:|--------------:|"
        "\n");
    int failed = 0;
    for (const int night : nights)
        for (const bool monster : sides) {
            // Reached with both sides chosen too, so the race gets a tikkel row alone.
            if (night == kRace && monster) continue;
            int wins = 0, losses = 0, undecided = 0, catches = 0, goals = 0, played = 0;
            double wallSeconds = 0.0;
            std::vector<double> times;
            // Every night and side plays the same seeds 1 to N, so rows can be compared and a run
            // repeated.
            for (int seed = 1; seed <= seeds; ++seed) {
                const NightOutcome outcome = tikkel::SimulateNight(
                    NightRun{.night = night, .monsterSide = monster, .seed = static_cast<uint64_t>(seed)});
                // A night that did not reach the countdown goes into no column of the table; it
                // counts towards the exit code, and the next seed still runs.
                if (!outcome.error.empty()) {
                    std::fprintf(stderr, "night %d seed %d: %s\n", night, seed, outcome.error.c_str());
                    ++failed;
                    continue;
                }
                ++played;
                wallSeconds += outcome.wallSeconds;
                if (!outcome.decided)
                    ++undecided;
                else if (outcome.won)
                    ++wins;
                else
                    ++losses;
                // Undecided nights stay out of the median, as their time is just the limit. If no
                // night was decided, the column shows 0.0.
                if (outcome.decided) times.push_back(outcome.secondsToResult);
                catches += outcome.catches;
                goals += outcome.goals;
            }
            // Averaged over the nights that were played: 1.5 s over 3 nights gives 500 ms. The
            // test avoids dividing by zero when all of them failed.
            const double wallMs = played ? 1000.0 * wallSeconds / played : 0.0;
            std::printf("| %5d | %-7s | %4d | %6d | %9d | %8.1f | %7d | %13d | %13.0f |\n", night,
                        monster ? "monster" : "tikkel", wins, losses, undecided, Median(times), catches,
                        goals, wallMs);
        }
    return failed == 0 ? 0 : 1;
}
