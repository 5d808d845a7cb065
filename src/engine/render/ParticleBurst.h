#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"

namespace tikkel {

// A burst of simple particles flying out from the object: discs (or a sprite) that move, fall with
// gravity, shrink and fade over their lifetime. Runs on game time, with its own random numbers so
// that effects never change the game's random sequence.
class ParticleBurst : public Renderer {
public:
    int count = 24;
    float speedMin = 2.0f, speedMax = 5.0f;  // world units per second
    float lifetime = 1.0f;                   // seconds
    float size = 0.2f;                       // world units, diameter at birth
    float endSize = 0.0f;                    // diameter when it dies
    Color endColor = Color(1, 1, 1, 0);      // colour reached at the end of a life (start is `color`)
    Vector2 gravity{0.0f, -9.8f};
    float spreadDegrees = 360.0f;  // cone around `direction`
    float directionDegrees = 90.0f;
    std::string sprite;  // optional image instead of discs
    bool burstOnStart = true;
    bool loopBurst = false;  // bursts again once every particle is gone
    bool destroyWhenDone = false;
    bool localSpace = false;      // particles move with the object instead of staying behind
    float prewarmSeconds = 0.0f;  // the first burst starts this far into its life
    uint32_t seed = 1;

    // Adds `n` particles at the object's position (count when n is negative).
    void Emit(int n = -1);
    size_t aliveCount() const { return particles_.size(); }

    void Start() override;
    void Update() override;
    void SubmitAt(RenderContext& context, const Pose& pose, const DrawOverride& override) const override;

private:
    void Simulate(float dt);
    struct Particle {
        Vector2 position, velocity;
        float age = 0.0f;
    };
    std::vector<Particle> particles_;
    std::minstd_rand random_;
    bool seeded_ = false;
};

}  // namespace tikkel
