/*
 * Gives the physics tests an engine with a physics system, short builders for common objects, and
 * a component that records contact messages. A test builds objects with Make, Box and Mover, adds
 * a ContactLog where it wants to listen, and calls Frames to let the simulation run and deliver
 * messages. The engine owns what is built, so the returned pointers are borrowed and hold until
 * the object is destroyed.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"

namespace tikkel::testing {

// Counts every contact message its object receives; optional hooks act inside the handlers.
class ContactLog : public Component {
public:
    int triggerEnter = 0, triggerStay = 0, triggerExit = 0;
    int collisionEnter = 0, collisionStay = 0, collisionExit = 0;
    // May stay empty; the handler tests it before calling.
    std::function<void(Collider2D&)> onTriggerEnter;
    std::function<void(const Collision2D&)> onCollisionEnter;
    Collision2D lastCollision;

    void OnTriggerEnter2D(Collider2D& other) override {
        // Counted before the hook runs, so the message is on record even when the hook destroys
        // objects or disables colliders.
        ++triggerEnter;
        if (onTriggerEnter) onTriggerEnter(other);
    }
    void OnTriggerStay2D(Collider2D&) override { ++triggerStay; }
    void OnTriggerExit2D(Collider2D&) override { ++triggerExit; }
    void OnCollisionEnter2D(const Collision2D& c) override {
        ++collisionEnter;
        // A copy of the latest enter, stored before the hook so that the hook can read it too;
        // stays and exits leave it alone.
        lastCollision = c;
        if (onCollisionEnter) onCollisionEnter(c);
    }
    void OnCollisionStay2D(const Collision2D&) override { ++collisionStay; }
    void OnCollisionExit2D(const Collision2D&) override { ++collisionExit; }
};

class PhysicsFixture : public ::testing::Test {
protected:
    // Must come before physics, whose initialiser uses it.
    Engine engine;
    PhysicsSystem* physics = engine.AddSystem(std::make_unique<PhysicsSystem>());

    GameObject* Make(const std::string& name, Vector2 position, int layer = 0, GameObject* parent = nullptr) {
        GameObject* o = engine.CreateGameObject(name, parent);
        o->transform().SetPosition(position);
        o->SetLayer(layer);
        return o;
    }
    // Adds no body, so the box stays fixed unless the object is given one.
    BoxCollider2D* Box(GameObject* o, Vector2 size, bool trigger = false) {
        auto* box = o->AddComponent<BoxCollider2D>();
        box->SetSize(size);
        box->SetTrigger(trigger);
        return box;
    }
    // A dynamic body with a circle of radius 0.5, gliding at a constant velocity.
    Rigidbody2D* Mover(GameObject* o, Vector2 velocity, bool trigger = false) {
        auto* body = o->AddComponent<Rigidbody2D>();
        body->SetVelocity(velocity);
        o->AddComponent<CircleCollider2D>()->SetTrigger(trigger);
        return body;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.StepHeadless();
    }
};

}  // namespace tikkel::testing
