#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/GameData.h"
#include "engine/camera/CameraController2D.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/pathfinding/PathfindingSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Camera.h"
#include "engine/system/Random.h"
#include "framework/events/EventDispatcher.h"
#include "framework/pooling/PoolingManager.h"
#include "framework/scene/TimeManager.h"
#include "match/GameController.h"
#include "match/LevelController.h"
#include "match/MatchUi.h"
#include "match/actors/AutoPilot.h"
#include "match/actors/BossManager.h"
#include "match/actors/CharacterAI.h"
#include "match/build/LevelBuilder.h"
#include "match/build/MatchPrefabs.h"
#include "match/level/LevelLoader.h"
#include "match/ui/CameraController.h"
#include "match/ui/GamePlayMenu.h"
#include "tests/support/ScopedDataDir.h"

namespace tikkel::test {

inline LevelBox FixtureBox(Vector2 centre, Vector2 size, int id = 0) {
    LevelBox box;
    box.id = id;
    box.center = centre;
    box.size = size;
    const Vector2 h = size * 0.5f;
    box.corners = {centre + Vector2{-h.x, -h.y}, centre + Vector2{h.x, -h.y}, centre + Vector2{h.x, h.y},
                   centre + Vector2{-h.x, h.y}};
    return box;
}

inline LevelWall FixtureWall(Vector2 centre, Vector2 size, int id) {
    return {id, FixtureBox(centre, size).corners};
}

// A 40 x 24 room walled round, with an inner wall and a cabinet, the start in the middle, three monster
// spawn points, two hole pipes equally far from the origin and a third further off, mission points
// (the second with its own task), machines, a train and the exit.
inline LevelDescription FixtureLevel() {
    LevelDescription level;
    level.source = "fixture";
    level.kind = LevelKind::Train;
    level.width = 40;
    level.height = 24;
    level.viewRadius = 0.9f;
    level.walls = {FixtureWall({0, 11.5f}, {40, 1}, 1), FixtureWall({0, -11.5f}, {40, 1}, 2),
                   FixtureWall({-19.5f, 0}, {1, 24}, 3), FixtureWall({19.5f, 0}, {1, 24}, 4),
                   FixtureWall({10, 4}, {1, 10}, 5)};
    level.cabinets = {FixtureBox({-10, 6}, {2, 1}, 6)};
    level.start = {7, "start", {0, 0}};
    level.monsterSpawns = {{8, "", {-14, 8}}, {9, "", {14, 8}}, {10, "", {-14, -8}}};
    level.holePipes = {FixtureBox({-6, -6}, {2, 2}, 11), FixtureBox({6, -6}, {2, 2}, 12),
                       FixtureBox({16, -8}, {2, 2}, 13)};
    LevelMission random0{FixtureBox({-14, -3}, {2, 2}, 14), MissionIngameName::None, true, false, {}};
    LevelMission fixed{FixtureBox({-6, 8}, {2, 2}, 15), MissionIngameName::CloseBox, false, false, {}};
    LevelMission random2{FixtureBox({6, 8}, {2, 2}, 16), MissionIngameName::None, true, false, {}};
    level.missions = {random0, fixed, random2};
    level.machines = {{17, "", {-16, 0}}, {18, "", {16, 0}}, {19, "", {0, -9}}};
    level.trains = {FixtureBox({0, 6}, {6, 2}, 20)};
    level.exit = FixtureBox({16, 9}, {2, 2}, 21);
    return level;
}

// The night match scene on the fixture level: every night level resource builds the fixture.
class MatchFixture : public ::testing::Test {
protected:
    static constexpr uint64_t kFixtureSeed = 1;
    ScopedDataDir dataDir;
    Engine engine;
    GameData* data = nullptr;
    GamePlayMenu* hud = nullptr;
    CameraController* camera = nullptr;
    LevelDescription description = FixtureLevel();
    bool hudFromTemplate = false;  // the shipped HUD layout with every widget, instead of a bare HUD
    bool monstersHunt = true;      // false takes the night's monsters off the map once they arrive

    void SetUp() override {
        // Every run of a test plays the same draws: a failure seen once is seen again.
        Random::Seed(kFixtureSeed);
        engine.AddSystem(std::make_unique<PhysicsSystem>());
        engine.AddSystem(std::make_unique<PathfindingSystem>());
        for (const std::string& resource : LevelLoader::NightLevelResources()) {
            Resources::Unregister(resource);
            Resources::Register(resource,
                                [this](GameObject& root) { LevelBuilder::Build(description, root); });
        }
        GameController::previousMapMode2 = 1;
        GameController::listSkillAdded.clear();
        GameData::CountLoseMode = 0;
        MatchUi::ClearOpened();
        // The bots stand still unless a test lets them play.
        CharacterAI::botsPlay = false;
        AutoPilot::Enable(false);
        data = CreateGameObject("GameData")->AddComponent<GameData>();
    }
    void TearDown() override {
        for (const std::string& resource : LevelLoader::NightLevelResources())
            Resources::Unregister(resource);
        GameData::CountLoseMode = 0;
        CharacterAI::botsPlay = true;
        AutoPilot::Enable(false);
        EventDispatcher::ClearAllListener();
    }

    // Builds the match scene for a night and lets the referee load the level.
    void StartMatch(ModeGameType night, TypeCharacter side = TypeCharacter::Tikkel) {
        data->SetCurrentNight(night);
        GameObject* rig = CreateGameObject("CameraController");
        rig->AddComponent<Camera>()->orthographicSize = 8.5f;
        rig->AddComponent<CameraController2D>();
        camera = rig->AddComponent<CameraController>();
        MatchPrefabs::ConfigurePool(*CreateGameObject("PoolingManager")->AddComponent<PoolingManager>());
        CreateGameObject("TimeManager")->AddComponent<TimeManager>();
        GameObject* hudObject = CreateGameObject("GamePlayMenu");
        if (hudFromTemplate) {
            GamePlayMenu::BuildTemplate(*hudObject);
            hud = hudObject->GetComponent<GamePlayMenu>();
        } else {
            hud = hudObject->AddComponent<GamePlayMenu>();
            hud->itemCollectPanel = CreateGameObject("ItemCollectPanel");
        }
        CreateGameObject("GameController")->AddComponent<GameController>()->typeCharacter = side;
        Advance(0.1);
        // Known names in place of the HUD's random draw.
        hud->listNamePlayer.clear();
        for (int i = 0; i < 14; ++i) hud->listNamePlayer.push_back("Bot" + std::to_string(i + 1));
    }
    // Starts the night and spawns its actors, as the countdown start does.
    void StartCountdown(ModeGameType night, TypeCharacter side = TypeCharacter::Tikkel) {
        StartMatch(night, side);
        if (!Rules().startGame) Level().LoadAllDataMap();  // the race night starts by itself
        if (!monstersHunt) TakeMonstersOff();
        Advance(0.05);
    }
    // For what the monsters are not part of: none wanders in to catch whoever stands there.
    void TakeMonstersOff() {
        for (const Ref<BossManager>& monster : Level().listMonster)
            if (monster) monster->gameObject().SetActive(false);
    }

    GameController& Rules() { return GameController::Instance(); }
    LevelController& Level() { return LevelController::Instance(); }

    void Advance(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60.0) engine.StepHeadless();
    }
    std::string LastOpened() const {
        return MatchUi::Opened().empty() ? std::string() : MatchUi::Opened().back();
    }
    bool Opened(const std::string& identifier) const {
        const auto& all = MatchUi::Opened();
        return std::find(all.begin(), all.end(), identifier) != all.end();
    }
};

}  // namespace tikkel::test
