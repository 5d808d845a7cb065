#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsSystem.h"
#include "match/LevelController.h"
#include "match/build/LevelBuilder.h"
#include "match/level/LevelGrid.h"
#include "match/level/LevelLoader.h"
#include "match/world/TargetMoveEndLevel.h"

namespace tikkel {
namespace {

size_t Tagged(const char* tag) {
    return GameObject::FindGameObjectsWithTag(tag).size();
}

// Every night level becomes its scene objects, and the free cells the level samples through the physics
// world are the ones its map gives.
TEST(LevelBuilderTest, EveryNightLevelBuildsWhatItsMapHolds) {
    for (const std::string& resource : LevelLoader::NightLevelResources()) {
        SCOPED_TRACE(resource);
        std::string error;
        const auto level = LevelLoader::LoadResource(resource, error);
        ASSERT_TRUE(level) << error;
        Engine engine;
        engine.AddSystem(std::make_unique<PhysicsSystem>());
        GameObject* root = CreateGameObject("Level");
        LevelBuilder::Build(*level, *root);
        engine.StepHeadless();
        LevelController* controller = root->GetComponent<LevelController>();
        ASSERT_NE(controller, nullptr);

        EXPECT_EQ(Tagged("Wall"), level->walls.size());
        // Each cabinet is its locker and the hiding area round it.
        EXPECT_EQ(Tagged("Cabinet"), 2 * level->cabinets.size());
        EXPECT_EQ(Tagged("Door"), level->doors.size());
        EXPECT_EQ(Tagged("Mission"), level->missions.size());
        EXPECT_EQ(Tagged("TargetPointRank"), level->checkpoints.size());
        EXPECT_EQ(Tagged("EndPointTarget"), level->exit ? 1u : 0u);
        EXPECT_EQ(controller->holepipelist.size(), level->holePipes.size());
        EXPECT_EQ(controller->posInstanceBossPlushor.size(), level->monsterSpawns.size());
        EXPECT_EQ(controller->posInstanceMachine.size(), level->machines.size());
        EXPECT_EQ(controller->listRoomcontrol.size(), level->rooms.size());
        // The train night opens its exit at the end; the race heads for it from the start.
        EXPECT_EQ(controller->targetMoveEnd.Get() != nullptr,
                  level->kind != LevelKind::Ordinary && level->exit);
        EXPECT_EQ(controller->listPosGrid, LevelGrid::FreeCells(*level));
        EXPECT_TRUE(controller->GetPosInstanceKey());
    }
}

}  // namespace
}  // namespace tikkel
