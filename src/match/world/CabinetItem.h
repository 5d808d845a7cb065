#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace tikkel {

class Collider2D;
class SpriteRenderer;

// A hiding cabinet: a solid locker ("Cabinet", `mybox`) with a hiding area round it (a trigger tagged
// "Cabinet"). One Tikkel character at a time hides inside; while it does, the locker is shut and its
// solid shape is off, so the one inside stands where the cabinet is.
class CabinetItem : public Component {
public:
    Ref<SpriteRenderer> sprDisplay;
    std::string openCabinet = "art/level/cabinet.svg";
    std::string closeCabinet = "art/level/cabinet_closed.svg";
    bool stateCabinet = false;  // someone hides inside
    Ref<Collider2D> mybox;

    // True frees the cabinet, false marks it occupied; the door sound plays only on a change.
    void Init(bool state);
    bool occupied() const { return stateCabinet; }
    // Where someone leaving it stands: beside the locker, on a side clear of walls and furniture.
    Vector2 ExitPoint(float bodyRadius) const;
};

}  // namespace tikkel
