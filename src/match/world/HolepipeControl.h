#pragma once

#include <any>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace tikkel {

class CharacterManager;
class SpriteRenderer;

enum class STATE_HOLEPIPE { CLOSE = 0, OPEN = 1 };

// A hole pipe ("Holepipe"), where monsters drop the characters they caught: it opens on a drop and
// shuts 5 s after the last one. Its guide marker leads a monster player to it.
class HolepipeControl : public Component {
public:
    static constexpr float kDropSeconds = 0.2f;

    STATE_HOLEPIPE state_holepipe = STATE_HOLEPIPE::CLOSE;
    Ref<SpriteRenderer> holepipe;
    std::string openState = "art/level/holepipe_open.svg";
    std::string closeState = "art/level/holepipe.svg";
    Ref<GameObject> wayholepoint;  // guide marker shown to a monster player

    void Awake() override;
    void OnDestroy() override;

    // A monster dropped its catch: open, and shut again 5 s after the last drop.
    void OpenHolepipe();
    // The caught character goes down the pipe: onto the hole in 0.2 s, then gone from the map for
    // the rest of the night; the pipe opens and every guide marker is hidden.
    void TakeCharacter(CharacterManager& caught);

    void ShowWayPoint(bool show) {
        if (wayholepoint) wayholepoint->SetActive(show);
    }
    bool WayPointShown() const { return wayholepoint && wayholepoint->activeSelf(); }

private:
    Routine CloseLater();
    void OnMatchOver(Component* sender, const std::any& param);

    RoutineHandle close_;
};

}  // namespace tikkel
