// One physics step of a night-sized level: about 900 static wall boxes and 18 characters, each a
// dynamic body with a solid circle and a sensor around it, walking about at 8 units per second.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <random>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

using namespace tikkel;

// Counts sensor messages so delivery is part of the measured work.
class TriggerCounter : public Component {
public:
    int messages = 0;
    void OnTriggerEnter2D(Collider2D&) override { ++messages; }
    void OnTriggerStay2D(Collider2D&) override { ++messages; }
    void OnTriggerExit2D(Collider2D&) override { ++messages; }
};

void BM_LevelStep(benchmark::State& state) {
    Engine engine;
    PhysicsSystem* physics = engine.AddSystem(std::make_unique<PhysicsSystem>());
    GameObject* level = engine.CreateGameObject("Level");
    int walls = 0;
    // An 84 × 84 map: the outer wall plus a grid of rooms whose walls have doorways.
    auto wall = [&](float x, float y) {
        GameObject* w = engine.CreateGameObject("Wall", level);
        w->transform().SetPosition({x, y});
        w->AddComponent<BoxCollider2D>();
        ++walls;
    };
    for (int i = 0; i <= 84; ++i) {
        for (int line = 0; line <= 84; line += 14) {
            if (i % 14 >= 6 && i % 14 <= 8 && line != 0 && line != 84) continue;  // doorways
            wall(static_cast<float>(i), static_cast<float>(line));
            if (i % 14 != 0) wall(static_cast<float>(line), static_cast<float>(i));
        }
    }
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> angle(0.0f, 6.2831853f);
    std::vector<Rigidbody2D*> walkers;
    for (int i = 0; i < 18; ++i) {
        GameObject* c = engine.CreateGameObject("Character");
        c->transform().SetPosition(
            {4.0f + 16.0f * static_cast<float>(i % 5), 4.0f + 16.0f * static_cast<float>(i / 5)});
        auto* body = c->AddComponent<Rigidbody2D>();
        body->SetFixedRotation(true);
        c->AddComponent<CircleCollider2D>()->SetRadius(0.4f);
        GameObject* reach = engine.CreateGameObject("Reach", c);
        reach->transform().SetLocalPosition({});
        auto* sensor = reach->AddComponent<CircleCollider2D>();
        sensor->SetRadius(2.0f);
        sensor->SetTrigger(true);
        c->AddComponent<TriggerCounter>();
        walkers.push_back(body);
    }
    int step = 0;
    for (auto _ : state) {
        if (step++ % 25 == 0)
            for (Rigidbody2D* body : walkers) {
                const float a = angle(rng);
                body->SetVelocity({8.0f * std::cos(a), 8.0f * std::sin(a)});
            }
        physics->Simulate(0.02f);
    }
    state.counters["walls"] = walls;
    state.counters["bodies"] = static_cast<double>(walkers.size());
}

BENCHMARK(BM_LevelStep)->Unit(benchmark::kMicrosecond);

}  // namespace
