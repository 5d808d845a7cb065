#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace tikkel {

class CharacterManager;
class GameObject;
class Rope;
struct RopeLanding;

// One arm of a tikkel's hand tool. Fired at a point, its rope flies there, acts on what it lands on
// (takes a key, hits a machine or a door switch) and comes back, bringing a taken key to the hand.
class RopeControl : public Component {
public:
    static constexpr float kShootTime = 0.3f;    // out to the target, whatever the distance
    static constexpr float kRetractTime = 0.2f;  // back along its bends
    static constexpr float kLandRadius = 0.1f;

    Ref<CharacterManager> player;  // the owner
    Ref<GameObject> hand;          // where a taken key rides back to
    Ref<Rope> ropWrap;             // draws the rope and bends it round corners
    bool isRopeShot = false;
    float pushOutIncrement = 0.0f;  // the line's start width / 100
    unsigned layerShoot = 0;        // what the rope's end can land on

    // Ignored while this arm's rope is out.
    void ShootTheRope(Vector2 target);
    void ShootTheRope(float x, float y) { ShootTheRope(Vector2{x, y}); }

    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    GameObject* Actionable(const RopeLanding& landing) const;
    void OnLanded(const RopeLanding& landing);
    void OnRetracted();
    void HandOver();
    void FreeArm();

    Ref<GameObject> pulling_;  // the key on its way to the hand
};

}  // namespace tikkel
