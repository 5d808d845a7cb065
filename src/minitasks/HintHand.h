#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/routine/Routine.h"

namespace tikkel {

class Image;
class Transform;

// The hint hand every task popup shares ("handTut"): a pointing hand whose fingertip marks the spot.
// A task may give it a named gesture to act out, looped for as long as the hand shows: it presses
// where a stroke starts, slides to where it ends and lets go (a stroke that stays put is a tap).
class HintHand : public Component {
public:
    static constexpr const char* kSprite = "art/minitasks/hint_hand.svg";
    // Where the fingertip is in the sprite, as a pivot.
    static constexpr Vector2 kFingertip{0.4f, 0.94f};
    static constexpr float kPressSeconds = 0.18f;
    static constexpr float kSlideSeconds = 0.7f;
    static constexpr float kRestSeconds = 0.45f;

    // In the hand's parent space.
    struct Stroke {
        Vector2 from;
        Vector2 to;
    };

    void Awake() override;
    void OnDisable() override;

    // Acts the strokes out, one after the other, again and again while the hand shows.
    void Play(std::string name, std::vector<Stroke> strokes);
    // The gesture being played ("" when none).
    const std::string& playing() const { return name_; }
    // A point of `space`'s local space in the hand's parent space, for strokes between pieces that
    // sit in other containers.
    Vector2 PointFrom(const Transform& space, Vector2 local) const;

private:
    Routine Loop();
    void Stop();

    std::string name_;
    std::vector<Stroke> strokes_;
    RoutineHandle loop_;
    Image* image_ = nullptr;
};

}  // namespace tikkel
