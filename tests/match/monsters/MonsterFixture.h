#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/pathfinding/PathAgent.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/system/Random.h"
#include "match/MatchLayers.h"
#include "match/actors/CharacterAI.h"
#include "match/actors/CharacterControl.h"
#include "match/monsters/BossAI.h"
#include "tests/match/MatchFixture.h"

namespace tikkel::test {

// A night on the game's own level maps and monster templates, as a player starts it.
class MonsterFixture : public MatchFixture {
protected:
    void SetUp() override {
        MatchFixture::SetUp();
        MatchLayers::Define();
        for (const std::string& resource : LevelLoader::NightLevelResources())
            Resources::Unregister(resource);
        LevelBuilder::RegisterNightLevels();
    }

    // Starts a night on a pinned seed, with the match's countdown running.
    void StartNight(ModeGameType night, uint64_t seed = 1) {
        Random::Seed(seed);
        StartCountdown(night);
        Rules().startGame = true;
    }

    BossAI& Monster(size_t index = 0) {
        EXPECT_LT(index, Level().listMonster.size());
        return *static_cast<BossAI*>(Level().listMonster.at(index).Get());
    }
    CharacterControl& Player() { return *Rules().charControl; }

    // The bots' own decisions are not part of these nights: they are taken off the map.
    void SendBotsAway() {
        for (const Ref<CharacterManager>& character : Level().listCharacter)
            if (character && !character->IsPlayer()) character->gameObject().SetActive(false);
    }

    static void Place(GameObject& object, Vector2 at) {
        object.transform().SetPosition(at);
        if (auto* body = object.GetComponent<Rigidbody2D>()) body->SetPosition(at);
    }

    // Runs until `done` holds or the seconds are up; true when it held.
    template <class Done>
    bool RunUntil(double seconds, Done done) {
        for (double t = 0; t < seconds; t += 1.0 / 60.0) {
            engine.StepHeadless();
            if (done()) return true;
        }
        return done();
    }
};

}  // namespace tikkel::test
