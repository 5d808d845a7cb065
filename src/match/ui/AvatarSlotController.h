#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace tikkel {

class GameObject;
class Image;
class Text;

// One character's face in the HUD's avatar row: alive or caught, and on the key night the keys it has
// carried since it was last caught.
class AvatarSlotController : public Component {
public:
    static constexpr float kSize = 72.0f;

    Ref<GameObject> xIconObj;  // the cross over a caught character
    Ref<Image> avatar;
    Ref<Image> border;
    Ref<Text> txtItemCollectValue;
    int idChar = 0;  // 0 is the player
    int totalValue = 0;
    // The border while free and once caught: a gold ring, a broken grey one.
    std::string alive = "art/ui/hud/avatar_alive.svg";
    std::string unalive = "art/ui/hud/avatar_unalive.svg";

    // A slot with its parts, as "Border", "Avatar", "Cross" and "Count".
    static AvatarSlotController& Create(GameObject& parent);

    void InitData(int id, int skin, bool botHasSkin);
    // Caught: the cross and a grey face, the count back to zero. Otherwise: alive again and `value` more
    // keys.
    void UpdateState(bool caught, int value);
};

}  // namespace tikkel
