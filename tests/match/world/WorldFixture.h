#pragma once

#include "engine/pathfinding/GridGraph.h"
#include "engine/pathfinding/PathfindingSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Button.h"
#include "match/MatchLayers.h"
#include "match/actors/CharacterControl.h"
#include "match/ui/TaskSlot.h"
#include "tests/match/MatchFixture.h"

namespace tikkel::test {

// The fixture level cut in two by a wall at x = 10 whose only opening, at y -4.5..-1.5, holds a switch
// door; its switch stands on the start's side.
class WorldFixture : public MatchFixture {
protected:
    static constexpr Vector2 kDoorCentre{10.0f, -3.0f};

    void SetUp() override {
        MatchFixture::SetUp();
        description.walls.back() = FixtureWall({10, 5}, {1, 13}, 5);
        description.walls.push_back(FixtureWall({10, -8}, {1, 7}, 22));
        LevelDoor door;
        door.box = FixtureBox(kDoorCentre, {1, 3}, 23);
        door.switches = {{24, "", {8, -3}}};
        description.doors = {door};
    }

    // The night as the closed booster shop starts it: actors spawned, the match on, the clock running.
    void StartNight(ModeGameType night, TypeCharacter side = TypeCharacter::Tikkel) {
        StartMatch(night, side);
        hud->StartCountdown();
        TakeMonstersOff();  // the furniture on its own
        Advance(0.05);
    }
    bool GridOpenAt(Vector2 at) {
        GridGraph& graph = PathfindingSystem::Instance()->graph();
        return graph.IsWalkable(graph.NodeAt(at));
    }
    CharacterControl& Player() { return *Rules().charControl; }
    // Puts a character's body somewhere and lets physics report what it now touches.
    void Place(CharacterManager& who, Vector2 at) {
        who.transform().SetPosition(at);
        if (who.rb2D) who.rb2D->SetPosition(at);
        Advance(0.1);
    }
};

}  // namespace tikkel::test
