#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace tikkel {

class SpriteRenderer;

// A key item of the key night: it lies free on the map ("ItemPullDrag") until a tikkel walks into
// it or pulls it with the hand tool, rides in that tikkel's hands (untagged) and is delivered at the
// start point, or falls back onto the map when its carrier is caught.
class KeyLevel : public Component {
public:
    static constexpr const char* kFreeTag = "ItemPullDrag";

    int idIcon = 0;  // its piece of the night's picture, 0 .. 5
    Ref<SpriteRenderer> iconDisplayer;

    int GetID() const { return idIcon; }
    // Key `id` of the night: free again, showing its picture from the set the HUD drew.
    void Init(int id, int totalBox);
};

}  // namespace tikkel
