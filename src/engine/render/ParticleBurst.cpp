/*
 * Keeps a list of short-lived particles and draws it. Start fills the list through Emit, Update
 * ages it through Simulate, and SubmitAt only reads it, so one set of particles can be drawn
 * several times a frame at different poses. Positions are stored relative to the object or in
 * world units depending on localSpace, and Emit and SubmitAt both branch on that flag, so it has
 * to stay the same while particles are alive.
 */
#include "engine/render/ParticleBurst.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/render/TextureCache.h"

namespace tikkel {

void ParticleBurst::Start() {
    if (!burstOnStart) return;
    Emit();
    constexpr float kStep = 1.0f / 60.0f;
    // Fixed steps keep the prewarmed state independent of the frame rate: 0.5 seconds replays
    // about 30 of them.
    for (float t = 0.0f; t < prewarmSeconds; t += kStep) Simulate(kStep);
}

void ParticleBurst::Emit(int n) {
    // Seeding waits for the first emission, so a seed assigned after construction still counts;
    // later changes have no effect.
    if (!seeded_) {
        random_.seed(seed);
        seeded_ = true;
    }
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    const Vector2 origin = localSpace ? Vector2{} : transform().position();
    for (int i = 0; i < (n < 0 ? count : n); ++i) {
        // With a direction of 90 and a spread of 60, angles fall between 60 and 120 degrees.
        const float angle = directionDegrees + (unit(random_) - 0.5f) * spreadDegrees;
        const float speed = speedMin + (speedMax - speedMin) * unit(random_);
        particles_.push_back({origin, Vector2::Right().Rotated(angle) * speed, 0.0f});
    }
}

void ParticleBurst::Update() {
    Simulate(Time::deltaTime());
    if (particles_.empty() && destroyWhenDone && !loopBurst) Destroy(&gameObject());
}

void ParticleBurst::Simulate(float dt) {
    for (Particle& p : particles_) {
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        p.age += dt;
    }
    std::erase_if(particles_, [&](const Particle& p) { return p.age >= lifetime; });
    if (particles_.empty() && loopBurst) Emit();
}

// World-space particles stay where they flew, so a pose only shifts them as a whole (an afterimage);
// local ones follow the pose entirely.
void ParticleBurst::SubmitAt(RenderContext& context, const Pose& pose, const DrawOverride& override) const {
    // Zero at the object's current pose, so world-space particles are then drawn exactly where
    // they are stored.
    const Vector2 shift = pose.position - transform().position();
    const float ppu = context.camera.pixelsPerUnit() * (localSpace ? std::fabs(pose.scale.y) : 1.0f);
    const Texture* texture = sprite.empty() ? nullptr : context.textures.Get(sprite);
    for (const Particle& p : particles_) {
        const float t = std::clamp(p.age / lifetime, 0.0f, 1.0f);
        const float diameter = (size + (endSize - size) * t) * ppu;
        if (diameter < 0.5f) continue;
        const Vector2 world =
            localSpace ? pose.position + Vector2::Scale(p.position, pose.scale).Rotated(pose.rotation)
                       : p.position + shift;
        const Vector2 at = context.camera.WorldToScreen(world);
        const Color tint = Color::Lerp(color_, endColor, t) * override.tint;
        if (texture) {
            TextureDraw draw;
            draw.texture = texture;
            draw.dest = {at.x - diameter * 0.5f, at.y - diameter * 0.5f, diameter, diameter};
            draw.tint = tint;
            context.drawList.Texture(KeyWith(override), draw);
        } else {
            context.drawList.Circle(KeyWith(override), at, diameter * 0.5f, tint);
        }
    }
}

}  // namespace tikkel
