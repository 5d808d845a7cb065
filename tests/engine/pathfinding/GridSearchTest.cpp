/*
 * Checks grid path search against a slow reference that is easy to follow. Random grids, fixed by
 * seed, go both to GridSearch and to ReferenceDistances; each goal must then get the reference
 * cost and a path made of legal steps, or no path and a negative cost. Both search methods go
 * through the same checks, on small dense grids, on long thin ones and after cells change. Small
 * hand-drawn maps cover corners, walls and lines of sight.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <queue>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "engine/pathfinding/GridSearch.h"

namespace tikkel {
namespace {

constexpr double kDiagonal = 1.4142135623730951;

// Grid from rows of '.' (free) and '#' (blocked); the first row is y = 0.
GridSearch FromRows(const std::vector<std::string>& rows) {
    // Row by row, so cell (x, y) sits at y * width + x; the width is that of the first row, so
    // rows must be equally long.
    std::vector<uint8_t> cells;
    for (const std::string& row : rows)
        for (char c : row) cells.push_back(c == '.' ? 1 : 0);
    return GridSearch(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()), cells);
}

// Plain Dijkstra over every cell with the same move rules, written for clarity rather than speed.
std::vector<double> ReferenceDistances(const std::vector<uint8_t>& cells, int w, int h, GridPoint from) {
    std::vector<double> dist(cells.size(), std::numeric_limits<double>::infinity());
    // The bounds are tested first, so a neighbour off the grid counts as blocked and is never used
    // as an index.
    auto free = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < w && y < h && cells[static_cast<size_t>(y * w + x)];
    };
    using Item = std::pair<double, int>;
    // greater turns the queue into a min-heap: the nearest open cell comes out first.
    std::priority_queue<Item, std::vector<Item>, std::greater<>> open;
    dist[static_cast<size_t>(from.y * w + from.x)] = 0.0;
    open.push({0.0, from.y * w + from.x});
    while (!open.empty()) {
        const auto [d, at] = open.top();
        open.pop();
        // A cell is pushed again whenever a shorter way to it is found and old entries stay in the
        // queue; one longer than the best known distance is out of date.
        if (d > dist[static_cast<size_t>(at)]) continue;
        const int x = at % w, y = at / w;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                if ((dx == 0 && dy == 0) || !free(x + dx, y + dy)) continue;
                // A diagonal step needs both cells beside it free, so it can neither cut a corner
                // nor squeeze between two.
                if (dx != 0 && dy != 0 && !(free(x + dx, y) && free(x, y + dy))) continue;
                const double nd = d + (dx != 0 && dy != 0 ? kDiagonal : 1.0);
                const int next = (y + dy) * w + x + dx;
                if (nd < dist[static_cast<size_t>(next)]) {
                    dist[static_cast<size_t>(next)] = nd;
                    open.push({nd, next});
                }
            }
    }
    return dist;
}

// A returned path must be made of legal moves whose costs add up to the reported cost.
void ExpectLegalPath(const GridSearch& grid, const std::vector<GridPoint>& path, double cost) {
    double total = 0.0;
    for (size_t i = 0; i < path.size(); ++i) {
        ASSERT_TRUE(grid.IsWalkable(path[i]));
        if (i == 0) continue;
        const int dx = path[i].x - path[i - 1].x, dy = path[i].y - path[i - 1].y;
        // Neighbouring cells only, and no standing still: a path that listed just its turning
        // points would fail here.
        ASSERT_TRUE(std::abs(dx) <= 1 && std::abs(dy) <= 1 && (dx || dy));
        if (dx && dy) {
            EXPECT_TRUE(grid.IsWalkable({path[i - 1].x + dx, path[i - 1].y}) &&
                        grid.IsWalkable({path[i - 1].x, path[i - 1].y + dy}))
                << "cuts a corner at step " << i;
            total += kDiagonal;
        } else {
            total += 1.0;
        }
    }
    EXPECT_NEAR(total, cost, 1e-9);
}

// Every cell reached from start at the cost Dijkstra finds, by a legal path; unreachable ones get none.
void ExpectMatchesDijkstra(GridSearch& grid, const std::vector<uint8_t>& cells, int w, int h,
                           GridPoint start) {
    const std::vector<double> reference = ReferenceDistances(cells, w, h, start);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double cost = 0.0;
            // One grid object answers every query, so anything left over from an earlier search
            // would show up as a wrong result.
            const std::vector<GridPoint> path = grid.FindPath(start, {x, y}, &cost);
            const double expected = reference[static_cast<size_t>(y * w + x)];
            if (std::isinf(expected)) {
                EXPECT_TRUE(path.empty()) << "goal (" << x << "," << y << ") is unreachable";
                // A negative cost is the sign for no path.
                EXPECT_LT(cost, 0.0);
                continue;
            }
            ASSERT_FALSE(path.empty()) << "no path to (" << x << "," << y << ")";
            EXPECT_NEAR(cost, expected, 1e-9) << "to (" << x << "," << y << ")";
            EXPECT_EQ(path.front(), start);
            EXPECT_EQ(path.back(), (GridPoint{x, y}));
            ExpectLegalPath(grid, path, cost);
        }
}

std::vector<uint8_t> RandomCells(std::mt19937& rng, int w, int h, double blockedShare) {
    std::vector<uint8_t> cells(static_cast<size_t>(w * h));
    for (auto& c : cells) c = std::uniform_real_distribution<double>(0, 1)(rng) < blockedShare ? 0 : 1;
    return cells;
}

GridPoint RandomWalkable(std::mt19937& rng, const GridSearch& grid) {
    // Draws until it hits a free cell, so the grid must have at least one.
    for (;;) {
        const GridPoint p{static_cast<int>(rng() % static_cast<unsigned>(grid.width())),
                          static_cast<int>(rng() % static_cast<unsigned>(grid.height()))};
        if (grid.IsWalkable(p)) return p;
    }
}

class RandomGridTest : public ::testing::TestWithParam<std::tuple<GridSearch::Method, unsigned>> {};

TEST_P(RandomGridTest, MatchesDijkstraEverywhere) {
    std::mt19937 rng(std::get<1>(GetParam()));
    // Width and height run from 4 to 17, and the blocked share from 0.15 to 0.447.
    const int w = 4 + static_cast<int>(rng() % 14), h = 4 + static_cast<int>(rng() % 14);
    const double blockedShare = 0.15 + 0.3 * static_cast<double>(rng() % 100) / 100.0;
    const std::vector<uint8_t> cells = RandomCells(rng, w, h, blockedShare);
    GridSearch grid(w, h, cells);
    grid.SetMethod(std::get<0>(GetParam()));
    for (int q = 0; q < 12; ++q) {
        const GridPoint start{static_cast<int>(rng() % static_cast<unsigned>(w)),
                              static_cast<int>(rng() % static_cast<unsigned>(h))};
        // Blocked starts are skipped, so a grid may be searched from fewer than 12 cells.
        if (grid.IsWalkable(start)) ExpectMatchesDijkstra(grid, cells, w, h, start);
    }
}

// Long open runs, in rows and in columns, cross several words of the jumps' bit rows; cells changed
// after the grid was built must count as well.
TEST_P(RandomGridTest, LongRunsAndLaterChangesMatchDijkstra) {
    std::mt19937 rng(std::get<1>(GetParam()));
    for (const auto& [w, h] : {std::pair{150, 7}, std::pair{9, 140}}) {
        std::vector<uint8_t> cells = RandomCells(rng, w, h, 0.04);
        GridSearch grid(w, h, cells);
        grid.SetMethod(std::get<0>(GetParam()));
        ExpectMatchesDijkstra(grid, cells, w, h, RandomWalkable(rng, grid));
        for (int i = 0; i < 40; ++i) {
            const int x = static_cast<int>(rng() % static_cast<unsigned>(w)),
                      y = static_cast<int>(rng() % static_cast<unsigned>(h));
            uint8_t& cell = cells[static_cast<size_t>(y * w + x)];
            // The reference's cells and the grid change together, so both describe the same map; a
            // cell drawn twice flips back.
            cell = cell ? 0 : 1;
            grid.SetWalkable({x, y}, cell != 0);
        }
        ExpectMatchesDijkstra(grid, cells, w, h, RandomWalkable(rng, grid));
    }
}

// Two methods with eight seeds make 16 runs of each test, named like AStar_42 so that a failure
// tells which grid to repeat.
INSTANTIATE_TEST_SUITE_P(
    Seeds, RandomGridTest,
    ::testing::Combine(::testing::Values(GridSearch::Method::AStar, GridSearch::Method::JumpPoint),
                       ::testing::Values(1u, 2u, 3u, 7u, 42u, 99u, 1234u, 20261223u)),
    [](const auto& param) {
        return std::string(std::get<0>(param.param) == GridSearch::Method::AStar ? "AStar" : "JumpPoint") +
               "_" + std::to_string(std::get<1>(param.param));
    });

// A corridor 200 cells long, along a row or a column, walked from one end: an opening beside it or a
// wall across it at any cell must be seen, wherever that cell falls among the jumps' words of bits.
TEST(GridSearchTest, LongCorridorsSeeEveryCell) {
    constexpr int kLength = 200;
    for (bool alongRow : {true, false})
        for (auto method : {GridSearch::Method::AStar, GridSearch::Method::JumpPoint})
            for (int k = 1; k < kLength - 1; ++k) {
                // Turns a place along and across the corridor into x and y, so one body tests rows
                // and columns.
                auto at = [&](int along, int across) {
                    return alongRow ? GridPoint{along, across} : GridPoint{across, along};
                };
                // Three lanes, all blocked; the middle one is then opened as the corridor, with a
                // single side cell open at k.
                GridSearch grid(alongRow ? kLength : 3, alongRow ? 3 : kLength,
                                std::vector<uint8_t>(kLength * 3, 0));
                grid.SetMethod(method);
                for (int i = 0; i < kLength; ++i) grid.SetWalkable(at(i, 1), true);
                grid.SetWalkable(at(k, 2), true);
                // k steps along and one sideways. The shorter diagonal from k - 1 is not allowed,
                // because the side cell at k - 1 is blocked. From the far end it is 199 - k steps
                // and one more, so 200 - k.
                EXPECT_NEAR(grid.FindCost(at(0, 1), at(k, 2)), k + 1.0, 1e-9) << "opening at " << k;
                EXPECT_NEAR(grid.FindCost(at(kLength - 1, 1), at(k, 2)), kLength - k, 1e-9)
                    << "opening at " << k << ", walked back";
                grid.SetWalkable(at(k, 1), false);
                // The opening at k does not lead round the wall: a diagonal into it would need the
                // wall cell free.
                EXPECT_LT(grid.FindCost(at(0, 1), at(kLength - 1, 1)), 0.0) << "wall at " << k;
            }
}

TEST(GridSearchTest, DiagonalNeedsBothSideCellsFree) {
    struct Case {
        std::vector<std::string> rows;
        double cost;  // from (0,0) to (1,1); negative when there is no way
    };
    const Case cases[] = {
        {{"..", ".."}, kDiagonal},
        {{".#", ".."}, 2.0},  // one side blocked: round the corner
        {{"..", "#."}, 2.0},
        {{".#", "#."}, -1.0},  // both blocked: squeezing between corners is not allowed
    };
    for (const Case& c : cases)
        for (auto method : {GridSearch::Method::AStar, GridSearch::Method::JumpPoint}) {
            GridSearch grid = FromRows(c.rows);
            grid.SetMethod(method);
            EXPECT_NEAR(grid.FindCost({0, 0}, {1, 1}), c.cost, 1e-12) << c.rows[0] << "/" << c.rows[1];
        }
}

TEST(GridSearchTest, UnreachableOrBlockedEndsGiveNoPath) {
    GridSearch grid = FromRows({"..#..", "..#..", "..#.."});
    double cost = 0.0;
    EXPECT_TRUE(grid.FindPath({0, 0}, {4, 2}, &cost).empty());
    EXPECT_LT(cost, 0.0);
    EXPECT_TRUE(grid.FindPath({0, 0}, {2, 1}).empty()) << "goal on a wall";
    EXPECT_TRUE(grid.FindPath({2, 0}, {0, 0}).empty()) << "start on a wall";
    EXPECT_TRUE(grid.FindPath({0, 0}, {9, 9}).empty()) << "goal off the grid";
    // Opening the wall makes the goal reachable with the same search object.
    grid.SetWalkable({2, 1}, true);
    // The gap at (2, 1) can only be crossed straight, as its diagonals touch walls: diagonal to
    // (1, 1), two steps to (3, 1), diagonal to (4, 2), which is 2 + 2 * 1.4142 = 4.83.
    EXPECT_NEAR(grid.FindCost({0, 0}, {4, 2}), 2.0 + 2.0 * kDiagonal, 1e-12);
    // Start and goal alike give a path of that one cell, not an empty one, which would mean no
    // way.
    EXPECT_EQ(grid.FindPath({1, 1}, {1, 1}).size(), 1u);
}

TEST(GridSearchTest, LineOfSightStopsAtWallsAndCorners) {
    GridSearch grid = FromRows({".....", "..#..", "....."});
    EXPECT_TRUE(grid.LineOfSight({0, 0}, {4, 0}));
    EXPECT_FALSE(grid.LineOfSight({0, 1}, {4, 1}));
    EXPECT_FALSE(grid.LineOfSight({1, 0}, {3, 2})) << "diagonally through the wall cell";
    EXPECT_TRUE(grid.LineOfSight({0, 2}, {4, 2}));
    // Sight follows the same corner rule as walking: one blocked side cell is enough to stop a
    // diagonal line.
    EXPECT_FALSE(FromRows({".#", ".."}).LineOfSight({0, 0}, {1, 1})) << "grazing a blocked corner";
}

}  // namespace
}  // namespace tikkel
