/*
 * Gives character tests a small world of their own, stepped by hand at 60 frames to the second.
 * Make and Area fill it, Frames and Seconds move it on, and Playing reads back the animation.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/platform/SdlRuntime.h"
#include "match/MatchLayers.h"
#include "match/actors/TikkelBody.h"

namespace tikkel::testing {

// A night-match world as small as a character needs: physics, input and the animation systems.
class CharacterFixture : public ::testing::Test {
protected:
    CharacterFixture() { MatchLayers::Define(); }

    // Members are built in this order and destroyed in reverse, so the engine goes before the SDL
    // runtime. The engine owns both systems; the raw pointers are valid only while it lives.
    SdlRuntime sdl{true};
    Engine engine;
    PhysicsSystem* physics = engine.AddSystem(std::make_unique<PhysicsSystem>());
    Input* input = engine.AddSystem(std::make_unique<Input>());

    template <class T>
    T* Make(const std::string& name, Vector2 at, int id = 0, int skin = 3) {
        T* character = MakeTikkelBody(name, at, MatchLayers::kPlayer)->template AddComponent<T>();
        character->SetDataInit(id, skin, name, true);
        return character;
    }
    // A trigger area tagged `tag`, named `name`.
    GameObject* Area(const std::string& name, const std::string& tag, Vector2 at,
                     Vector2 size = {1.0f, 1.0f}) {
        GameObject* o = engine.CreateGameObject(name);
        o->SetTag(tag);
        o->SetLayer(MatchLayers::kGoal);
        o->transform().SetPosition(at);
        auto* box = o->AddComponent<BoxCollider2D>();
        box->SetSize(size);
        box->SetTrigger(true);
        return o;
    }
    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) engine.StepHeadless();
    }
    // Adding 0.5 rounds to the nearest frame: 0.23 s is 13.8 frames and steps 14.
    void Seconds(double s) { Frames(static_cast<int>(s * 60.0 + 0.5)); }

    static std::string Playing(CharacterManager& c) {
        // Looks at track 0 only; no entry, or an entry without an animation, gives an empty
        // string.
        const TrackEntryPtr entry = c.ske_animation->state()->GetCurrent(0);
        return entry && entry->animation ? entry->animation->name : std::string{};
    }
};

}  // namespace tikkel::testing
