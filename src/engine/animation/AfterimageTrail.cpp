/*
 * Snapshots a skeleton's quads at intervals and draws them with fading alpha; copies are appended
 * in time order, so expired ones leave from the front.
 */
#include "engine/animation/AfterimageTrail.h"

#include "engine/core/Time.h"

namespace tikkel {

// Turning emission off here drops the copies at once; writing the field directly lets them fade
// out.
void AfterimageTrail::SetEmitting(bool value) {
    emitting = value;
    if (!value) copies_.clear();
}

void AfterimageTrail::LateUpdate() {
    const double now = Time::time();
    while (!copies_.empty() && now - copies_.front().time >= lifetime) copies_.pop_front();
    const SkeletonRenderer* source = GetComponent<SkeletonRenderer>();
    if (!source) return;
    // Just behind the skeleton it follows.
    sortingLayer = source->sortingLayer;
    sortingOrder = source->sortingOrder - 1;
    if (!emitting || now - lastCopy_ < interval) return;
    lastCopy_ = now;
    copies_.push_back({now, source->BuildQuads(source->CurrentPose())});
}

void AfterimageTrail::SubmitAt(RenderContext& context, const Pose&, const DrawOverride& override) const {
    const double now = Time::time();
    for (const Copy& copy : copies_) {
        // With a lifetime of 0.3, a copy 0.1 seconds old keeps two thirds of its alpha.
        const float fade = 1.0f - static_cast<float>((now - copy.time) / lifetime);
        if (fade <= 0.0f) continue;
        const Color c = tint * color_ * override.tint;
        SkeletonRenderer::DrawQuads(context, copy.quads, KeyWith(override), c.WithAlpha(c.a * fade));
    }
}

}  // namespace tikkel
