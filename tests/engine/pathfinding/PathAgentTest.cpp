/*
 * Runs whole path-following scenes headless: a wall on a physics layer is scanned into a grid,
 * agents are given destinations, and frames are stepped until they have arrived or been refused.
 * The fixture builds the room and its graph anew before every test, so each starts from a freshly
 * scanned grid. Grid checks read the graph straight after a call, while agent checks need frames
 * to pass, as path requests are served while the engine steps. Colliders reach the grid through a
 * scan, so a test that changes one rescans before it expects other routes.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/pathfinding/DestinationSetter.h"
#include "engine/pathfinding/PathAgent.h"
#include "engine/pathfinding/PathfindingSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"

namespace tikkel {
namespace {

// A layer index, not a mask: the scans take 1u << kWallLayer, so objects on other layers do not
// block nodes.
constexpr int kWallLayer = 8;

// A 20 × 10 room around the origin split by a wall at x = 0 with a gap at the top (y from 3 to 5).
class PathAgentTest : public ::testing::Test {
protected:
    // Declared first because the two pointers after it are initialised through it. The engine is
    // handed ownership of both systems; the pointers are borrowed.
    Engine engine;
    PhysicsSystem* physics = engine.AddSystem(std::make_unique<PhysicsSystem>());
    PathfindingSystem* paths = engine.AddSystem(std::make_unique<PathfindingSystem>());

    void SetUp() override {
        GameObject* wall = engine.CreateGameObject("Wall");
        wall->SetLayer(kWallLayer);
        // Centre (0.5, -1) with size 1 × 8 spans x from 0 to 1 and y from -5 to 3: column 10 of
        // the grid, rows 0 to 7, which leaves rows 8 and 9 as the gap.
        wall->transform().SetPosition({0.5f, -1.0f});
        wall->AddComponent<BoxCollider2D>()->SetSize({1, 8});
        GridGraph graph(20, 10, 1.0f, {0, 0});
        // The collider has to exist by now, since the scan records what it finds at this moment;
        // no frame needs to be stepped first.
        graph.Scan(1u << kWallLayer);
        paths->SetGraph(std::move(graph));
    }

    // Without a body the agent gets no collider either, so its path alone keeps it out of the
    // wall.
    PathAgent* MakeAgent(Vector2 at, bool withBody) {
        GameObject* o = engine.CreateGameObject("Agent");
        o->transform().SetPosition(at);
        if (withBody) {
            o->AddComponent<Rigidbody2D>()->SetFixedRotation(true);
            o->AddComponent<CircleCollider2D>()->SetRadius(0.3f);
        }
        return o->AddComponent<PathAgent>();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.StepHeadless();
    }
};

TEST_F(PathAgentTest, ScanBlocksOnlyTheNodesTheWallCovers) {
    GridGraph& graph = paths->graph();
    EXPECT_FALSE(graph.IsWalkable(graph.NodeAt({0.5f, 0.0f})));
    EXPECT_FALSE(graph.IsWalkable(graph.NodeAt({0.5f, -4.5f})));
    EXPECT_TRUE(graph.IsWalkable(graph.NodeAt({0.5f, 3.5f}))) << "the gap";
    EXPECT_TRUE(graph.IsWalkable(graph.NodeAt({-0.5f, 0.0f}))) << "the free node beside the wall";
    EXPECT_TRUE(graph.IsWalkable(graph.NodeAt({1.5f, 0.0f})));
    GridGraph eroded = graph;
    // With the two extra arguments the blocked area grows by one node: -0.5 beside the wall is now
    // shut, -1.5 is still free. The scan runs on a copy, apart from the fixture's graph.
    eroded.Scan(1u << kWallLayer, 1.0f, 1);
    EXPECT_FALSE(eroded.IsWalkable(eroded.NodeAt({-0.5f, 0.0f})));
    EXPECT_TRUE(eroded.IsWalkable(eroded.NodeAt({-1.5f, 0.0f})));
}

TEST_F(PathAgentTest, SmoothingKeepsOnlyTheTurnsAndStaysClearOfTheWall) {
    GridGraph& graph = paths->graph();
    auto length = [](const std::vector<Vector2>& points) {
        float total = 0.0f;
        for (size_t i = 1; i < points.size(); ++i) total += Vector2::Distance(points[i - 1], points[i]);
        return total;
    };
    // Both end nodes count: centres from -8.5 to -2.5, one unit apart, are 7 points, and smoothing
    // leaves just the two ends.
    EXPECT_EQ(graph.FindPath({-8.5f, -4.5f}, {-2.5f, -4.5f}).size(), 7u);
    EXPECT_EQ(graph.FindPath({-8.5f, -4.5f}, {-2.5f, -4.5f}, true).size(), 2u)
        << "open floor: one straight walk";

    const std::vector<Vector2> raw = graph.FindPath({-5, 0}, {5.2f, -0.3f});
    const std::vector<Vector2> smooth = graph.FindPath({-5, 0}, {5.2f, -0.3f}, true);
    ASSERT_FALSE(raw.empty());
    EXPECT_LT(smooth.size(), raw.size());
    EXPECT_LE(length(smooth), length(raw) + 1e-4f);
    EXPECT_EQ(smooth.back(), raw.back());
    // Checked leg by leg, so a shortcut through the wall's corner fails even where both its ends
    // are walkable.
    for (size_t i = 1; i < smooth.size(); ++i)
        EXPECT_TRUE(graph.search().LineOfSight(graph.NodeAt(smooth[i - 1]), graph.NodeAt(smooth[i])));
}

class AgentArrivalTest : public PathAgentTest, public ::testing::WithParamInterface<bool> {};

TEST_P(AgentArrivalTest, ReachesTheDestinationRoundTheWallAndStops) {
    PathAgent* agent = MakeAgent({-5, 0}, GetParam());
    const Vector2 goal{5.2f, -0.3f};
    agent->SetDestination(goal);
    // Starts below the room's lower edge at -5, so an agent that reports arrival without walking
    // fails the check on the gap.
    float highest = -10.0f;
    for (int frame = 0; frame < 300 && !agent->reachedEndOfPath(); ++frame) {
        Frames(1);
        const Vector2 at = agent->transform().position();
        highest = std::max(highest, at.y);
        // The forbidden box is the wall widened by 0.2 on either side and lowered by 0.2 from its
        // top at 3, which lets the agent's centre round the corner closely.
        ASSERT_FALSE(at.x > -0.2f && at.x < 1.2f && at.y < 2.8f)
            << "walked into the wall at " << at.x << "," << at.y;
    }
    ASSERT_TRUE(agent->reachedEndOfPath());
    EXPECT_GT(highest, 3.0f) << "went through the gap";
    // Half a second more shows that the agent stays at the goal instead of drifting past it.
    Frames(30);
    EXPECT_LT(Vector2::Distance(agent->transform().position(), goal), agent->endReachedDistance + 0.01f);
    EXPECT_EQ(agent->desiredVelocity(), Vector2{});
    EXPECT_LT(agent->remainingDistance(), agent->endReachedDistance + 0.01f);
    if (auto* body = agent->GetComponent<Rigidbody2D>()) {
        EXPECT_EQ(body->velocity(), Vector2{});
    }
}

INSTANTIATE_TEST_SUITE_P(Movers, AgentArrivalTest, ::testing::Values(true, false), [](const auto& param) {
    return std::string(param.param ? "Rigidbody" : "Transform");
});

TEST_F(PathAgentTest, CannotMoveHoldsStillButKeepsItsWish) {
    PathAgent* agent = MakeAgent({-5, 0}, true);
    agent->canMove = false;
    agent->SetDestination({-2, 0});
    Frames(30);
    EXPECT_EQ(agent->transform().position(), (Vector2{-5, 0}));
    // canMove holds back the movement, not the planning: the wished velocity still points at the
    // goal with a speed of about 8, and about 3 units remain from -5 to -2.
    EXPECT_GT(agent->desiredVelocity().x, 7.9f);
    EXPECT_NEAR(agent->remainingDistance(), 3.0f, 0.5f);
    agent->canMove = true;
    Frames(60);
    EXPECT_TRUE(agent->reachedEndOfPath());
}

TEST_F(PathAgentTest, UnreachableDestinationLeavesTheAgentStanding) {
    GridGraph& graph = paths->graph();
    // Column 10 is the wall's own, so shutting its every row cuts the room in two.
    for (int y = 0; y < graph.depth(); ++y) graph.SetWalkable({10, y}, false);  // close the gap too
    PathAgent* agent = MakeAgent({-5, 0}, true);
    agent->SetDestination({5, 0});
    Frames(30);
    EXPECT_FALSE(agent->hasPath());
    // An agent without a path counts as being at the end of it, so reachedEndOfPath alone does not
    // tell success; hasPath has to be asked as well.
    EXPECT_TRUE(agent->reachedEndOfPath());
    EXPECT_EQ(agent->transform().position(), (Vector2{-5, 0}));
}

TEST_F(PathAgentTest, ManyRequestsAreServedAcrossFrames) {
    paths->maxRequestsPerFrame = 4;
    std::vector<PathAgent*> agents;
    for (int i = 0; i < 18; ++i)
        agents.push_back(
            MakeAgent({-8.0f + 0.5f * static_cast<float>(i % 4), -4.0f + static_cast<float>(i / 4)}, true));
    for (PathAgent* a : agents) a->SetDestination({7, 0});
    Destroy(&agents[1]->gameObject());  // leaves the queue without being served
    // Read before a frame runs, when the destroyed agent's request is still counted.
    const size_t queued = paths->pendingCount();
    EXPECT_EQ(queued, 18u);
    std::vector<int> servedByFrame;
    for (int frame = 0; frame < 6; ++frame) {
        Frames(1);
        int withPath = 0;
        // Index 1 is skipped because its agent is destroyed and the pointer must not be followed.
        // Served agents keep their path, so the count is a running total.
        for (size_t i = 0; i < agents.size(); ++i)
            if (i != 1 && agents[i]->hasPath()) ++withPath;
        servedByFrame.push_back(withPath);
    }
    // The 17 survivors at four a frame give 4, 8, 12, 16, then the last one; the sixth frame adds
    // none.
    EXPECT_EQ(servedByFrame, (std::vector<int>{4, 8, 12, 16, 17, 17}));
    EXPECT_EQ(paths->pendingCount(), 0u);
}

TEST_F(PathAgentTest, DestinationSetterFollowsItsTarget) {
    PathAgent* agent = MakeAgent({-5, -3}, true);
    auto* setter = agent->gameObject().AddComponent<DestinationSetter>();
    GameObject* marker = engine.CreateGameObject("Marker");
    marker->transform().SetPosition({-5, 2});
    setter->SetTarget(marker);
    Frames(120);
    EXPECT_LT(Vector2::Distance(agent->transform().position(), {-5, 2}), 0.25f);
    // SetTarget is not called again: the setter has to notice by itself that the marker moved.
    marker->transform().SetPosition({6, -2});  // now the far side of the wall
    Frames(240);
    EXPECT_EQ(agent->destination(), (Vector2{6, -2}));
    EXPECT_LT(Vector2::Distance(agent->transform().position(), {6, -2}), 0.25f);
}

// A door in the only gap: the agent has no way until the door opens and the grid learns it; with no
// timed re-plan at all it sets off at once, and it stops again when the door shuts in front of it.
TEST_F(PathAgentTest, AnAgentReplansWhenADoorInItsOnlyWayOpensOrShuts) {
    GameObject* door = engine.CreateGameObject("Door");
    door->SetLayer(kWallLayer);
    door->transform().SetPosition({0.5f, 4.0f});
    auto* leaf = door->AddComponent<BoxCollider2D>();
    leaf->SetSize({1, 2});
    // These corners enclose the door's own area, 1 × 2 round (0.5, 4), which is rows 8 and 9 of
    // column 10.
    const Vector2 low{0.0f, 3.0f}, high{1.0f, 5.0f};
    GridGraph& graph = paths->graph();
    graph.Rescan(low, high, 1u << kWallLayer);
    EXPECT_FALSE(graph.IsWalkable(graph.NodeAt({0.5f, 3.5f})));

    PathAgent* agent = MakeAgent({-6, -2}, true);
    agent->repathInterval = 0.0f;
    agent->SetDestination({6, -2});
    Frames(30);
    EXPECT_FALSE(agent->hasPath());
    EXPECT_LT(Vector2::Distance(agent->transform().position(), {-6, -2}), 0.01f) << "no way through";

    const unsigned before = graph.revision();
    // The collider changes first and the rescan follows; the other way round the grid would still
    // hold the shut door.
    leaf->SetEnabled(false);
    graph.Rescan(low, high, 1u << kWallLayer);
    EXPECT_NE(graph.revision(), before);
    EXPECT_TRUE(graph.IsWalkable(graph.NodeAt({0.5f, 3.5f})));
    EXPECT_FALSE(graph.IsWalkable(graph.NodeAt({0.5f, 2.5f}))) << "the wall beside the door stays";
    // No new SetDestination is given, so the wish must have outlived the failed search.
    Frames(3);
    EXPECT_TRUE(agent->hasPath());
    Frames(60 * 4);
    EXPECT_LT(Vector2::Distance(agent->transform().position(), {6, -2}), 0.25f);

    leaf->SetEnabled(true);
    graph.Rescan(low, high, 1u << kWallLayer);
    agent->SetDestination({-6, -2});
    Frames(30);
    EXPECT_FALSE(agent->hasPath()) << "shut again, the way back is gone";
}

}  // namespace
}  // namespace tikkel
