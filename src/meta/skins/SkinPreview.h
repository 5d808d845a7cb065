#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace tikkel {

class GameObject;
class SkeletonAnimation;

// A Tikkel on a popup wearing one skin, taking turns at a dance and at idling, each for a number of
// play-throughs. The dances are the rig's own animations whose names begin with "dance".
class SkinPreview : public Component {
public:
    static constexpr const char* kRig = "rigs/tikkel.json";
    static constexpr const char* kSkinPrefix = "Char/B";  // a player skin's name in the rig: prefix + id

    // Play-throughs of each turn, drawn from [min, max).
    int danceMin = 3;
    int danceMax = 4;
    int idleMin = 2;
    int idleMax = 6;

    // Puts a preview on the child `name` of `root`, `scale` canvas units to one rig unit; null without it.
    static Ref<SkinPreview> Attach(GameObject& root, std::string_view name, float scale);

    // Dresses the preview in the skin and starts with a dance (and its "Wee").
    void Show(int32_t skinId);
    int32_t skinId() const { return skinId_; }
    // The animation the preview plays now ("" before Show).
    const std::string& playing() const { return playing_; }

private:
    void Play(bool dance);

    Ref<SkeletonAnimation> rig_;
    int32_t skinId_ = -1;
    std::string playing_;
    int loopsLeft_ = 0;
};

}  // namespace tikkel
