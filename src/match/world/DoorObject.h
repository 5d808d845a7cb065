#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/routine/Routine.h"

namespace tikkel {

class Collider2D;
class SpriteRenderer;
class WorldText;

// A door whose leaf blocks the way while shut (its shape tagged "Door"). A switch door opens for a
// while when one of its switches is hit; a timed door opens and shuts by itself for as long as it
// exists, counting down while shut and flashing a warning line before it shuts. Every change of its
// shape is told to the path-finding grid, so walkers plan round it or through it.
class DoorObject : public Component {
public:
    static constexpr float kMoveSeconds = 0.3f;
    static constexpr float kWarningSeconds = 2.0f;
    static constexpr int kWarningFlashes = 6;
    static constexpr float kDoorwayGap = 0.05f;

    bool opened = true;  // true while the door is shut and blocks the way
    bool doorModeRun = false;
    float delayDoorOpenModeRun = 5.0f;   // a timed door stays shut this long
    float delayDoorCloseModeRun = 5.0f;  // and open this long
    float delayOnStart = 0.0f;
    float currTimeOpen = 0.0f;
    bool firstTimeOpen = false;
    int lineWarningCount = 0;
    std::vector<Ref<SpriteRenderer>> switchDoor;
    Ref<GameObject> door;     // the leaf
    Vector2 point1, point2;   // the leaf's local position shut and open
    bool isVertical = false;  // the leaf opens by shrinking instead of sliding
    Ref<Collider2D> myBox;
    Ref<WorldText> timeOpenTxt;
    Ref<SpriteRenderer> line;
    std::string openClip = "DoorOpen";
    Vector2 blockSize;  // the shut shape's extent in the world, for the grid

    void Start() override;
    // A switch was hit: one open-and-shut cycle, unless the door runs on its timer or is open already.
    void ActivatedDoor();
    bool IsShut() const { return opened; }

private:
    Routine Cycle();
    Routine Countdown();
    void Open();
    void Shut();
    void FlashLine();
    void Flash();
    void SetBlocking(bool blocking);
    void ClearDoorway();
    void SetSwitches(bool usable);

    RoutineHandle cycle_, countdown_;
    Vector2 leafScale_{1.0f, 1.0f};
};

}  // namespace tikkel
