// pathbench: runs every query of Moving AI scenario files through the grid search (jump points unless
// --astar) and reports, per file, how many came out optimal and how long a query took.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "MovingAiFiles.h"
#include "engine/pathfinding/GridSearch.h"

using namespace tikkel;

namespace {

// Absolute difference allowed in either direction: a path cheaper than the listed optimum by more
// than this also counts as a miss.
constexpr double kTolerance = 1e-3;

// Prints the file's line; false when it could not be read or a query was not optimal.
bool RunScenarioFile(const std::string& scenarioPath, GridSearch::Method method) {
    std::string error;
    MovingAiScenario scenario;
    MovingAiMap map;
    // The map is loaded only when there are queries, because the map name comes from the query
    // lines. A scenario without any passes on with an empty 0 by 0 map, searches nothing and
    // counts as fully optimal.
    if (!ReadMovingAiScenario(scenarioPath, scenario, error) ||
        (!scenario.queries.empty() &&
         !ReadMovingAiMap(MapPathBeside(scenarioPath, scenario.mapName), map, error))) {
        std::fprintf(stderr, "pathbench: %s\n", error.c_str());
        return false;
    }
    GridSearch search(map.width, map.height, map.walkable);
    search.SetMethod(method);
    std::vector<double> micros;
    int optimal = 0;
    long expanded = 0;
    for (const MovingAiQuery& q : scenario.queries) {
        // Only the search itself lies between the two clock readings; building the grid and
        // printing misses are left out of the times.
        const auto begin = std::chrono::steady_clock::now();
        const double cost = search.FindCost(q.start, q.goal);
        const auto end = std::chrono::steady_clock::now();
        micros.push_back(std::chrono::duration<double, std::micro>(end - begin).count());
        expanded += search.expanded();
        // A negative cost never counts as optimal, whatever length the scenario lists.
        if (cost >= 0.0 && std::fabs(cost - q.optimalLength) <= kTolerance)
            ++optimal;
        else
            std::fprintf(stderr, "%s: (%d,%d)->(%d,%d) found %.6f, optimal %.6f\n", scenarioPath.c_str(),
                         q.start.x, q.start.y, q.goal.x, q.goal.y, cost, q.optimalLength);
    }
    std::sort(micros.begin(), micros.end());
    // Needs the sorted times. Three of them give the one at index 1; four, such as 1, 2, 4 and 9,
    // give the mean of indexes 1 and 2, which is 3. The maximum printed below also relies on the
    // order, as it takes the last element.
    const double median = micros.empty() ? 0.0
                          : micros.size() % 2
                              ? micros[micros.size() / 2]
                              : (micros[micros.size() / 2 - 1] + micros[micros.size() / 2]) / 2.0;
    const size_t queries = scenario.queries.size();
    std::printf("%s method=%s queries=%zu optimal=%d median_us=%.2f max_us=%.1f mean_expanded=%.0f\n",
                scenarioPath.c_str(), method == GridSearch::Method::AStar ? "astar" : "jps", queries, optimal,
                median, micros.empty() ? 0.0 : micros.back(),
                queries ? static_cast<double>(expanded) / static_cast<double>(queries) : 0.0);
    return optimal == static_cast<int>(scenario.queries.size());
}

}  // namespace

int main(int argc, char** argv) {
    bool check = false;
    GridSearch::Method method = GridSearch::Method::JumpPoint;
    std::vector<std::string> files;
    // Only noted during parsing, so a bad option anywhere on the line leads to the usage text
    // before any file is run. If both method options are given, the later one wins.
    bool badOption = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--check") == 0)
            check = true;
        else if (std::strcmp(argv[i], "--astar") == 0)
            method = GridSearch::Method::AStar;
        else if (std::strcmp(argv[i], "--jps") == 0)
            method = GridSearch::Method::JumpPoint;
        else if (argv[i][0] == '-')
            badOption = true;
        else
            files.emplace_back(argv[i]);
    }
    if (files.empty() || badOption) {
        std::fprintf(stderr,
                     "usage: pathbench [--check] [--astar|--jps] FILE.scen...\n"
                     "  --check  exit with 1 unless every query of every file is optimal\n"
                     "  --astar  plain A* search\n"
                     "  --jps    jump-point search (the default)\n");
        return 2;
    }
    bool allOptimal = true;
    // The call stands left of && so that every file is run and reported; the other way round, the
    // first failure would short-circuit the rest.
    for (const std::string& file : files) allOptimal = RunScenarioFile(file, method) && allOptimal;
    // Without --check the result is 0 even when a file failed, so plain timing runs do not fail; 2
    // is kept for wrong usage.
    return check && !allOptimal ? 1 : 0;
}
