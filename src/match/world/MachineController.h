#pragma once

#include <any>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace tikkel {

class Collider2D;
class SpriteRenderer;

// A machine of the train night ("Machine"), hit with the hand tool: each hit pulls its lever down,
// puffs smoke and counts one goal; after its last hit it sparks, takes its finished look and can no
// longer be hit (a later hit only clanks).
class MachineController : public Component {
public:
    static constexpr float kLeverStep = 0.2f;
    static constexpr float kLeverLowest = -1.55f;

    int numberActive = 3;     // hits still needed
    Ref<GameObject> control;  // the lever
    std::vector<Ref<SpriteRenderer>> spr_original;
    std::vector<std::string> spr_done;
    Ref<Collider2D> myBox;
    std::vector<Ref<GameObject>> smoke;  // puffs, shown briefly on each hit
    Ref<GameObject> electric;            // sparks, on for good once finished
    std::string hitClip = "MachineHit";
    bool pointerShown = false;

    void Awake() override;
    void OnDestroy() override;

    void InitData(int hits);
    // One hit.
    void UpdateProcess();
    bool Finished() const { return numberActive <= 0; }
    // Whether its pointer should show: near the end of the night, while hits are still needed.
    void CheckPointMachine();
    void ActiveWayPoint(bool value) { pointerShown = value && !Finished(); }

private:
    void OnLose(Component* sender, const std::any& param);
    void Finish();
};

}  // namespace tikkel
