#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace tikkel {

class Collider2D;
class GameObject;
class SpriteRenderer;
class WorldText;

// A coin or a diamond lying on the map: touched by a tikkel (or pulled in by a magnet) it rises with
// its worth shown and is gone; only the player's own pick-ups count.
class ItemIngameCollectBase : public Component {
public:
    static constexpr float kRise = 2.0f;
    static constexpr float kRiseTime = 0.5f;
    static constexpr float kCollectDistance = 0.1f;
    static constexpr float kVfxTime = 0.6f;  // the pick-up sparkle, then back in the pool

    Ref<SpriteRenderer> spriteRender;
    Ref<GameObject> shadowFakeObj;
    Ref<Collider2D> myCollider;
    Ref<WorldText> valueText;
    bool isFollowing = false;
    Ref<GameObject> transFollow;
    float followSpeed = 5.0f;
    Ref<GameObject> coinVFX;

    int ItemValue() const { return itemValue_; }
    void SetValue(int value);
    // Sets its worth and its drawing order.
    virtual void SetupStart() {}
    void SetFollow(bool isFollow, GameObject* trans);
    // Rises and is gone; `isRecive`: the player gets its worth (CollectPrivate).
    void Collect(bool isRecive);
    void ActiveDisplayValueText();
    bool collected() const { return collected_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnTriggerEnter2D(Collider2D& other) override;

protected:
    // What the worth does once the player has it.
    virtual void CollectPrivate() {}
    void SetOrder(int order);

private:
    int itemValue_ = 0;
    int baseOrder_ = 0;
    bool collected_ = false;
};

}  // namespace tikkel
