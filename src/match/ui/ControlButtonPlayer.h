#pragma once

#include <any>
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace tikkel {

class GameController;
class Image;
class Text;

// An action button of the match HUD, pressed by touch or by its key. The skill button also shows its
// cooldown: a dark radial overlay that empties as the seconds left count down, during which presses
// are ignored.
class ControlButtonPlayer : public Component, public IPointerDownHandler {
public:
    enum class TYPE_BUTTONCONTROL : int32_t {
        NONE = 0,
        HANDSHOOT = 1,
        CABINET = 2,
        MISSION = 3,
        USESKILL = 4
    };

    TYPE_BUTTONCONTROL type_buttoncontrol = TYPE_BUTTONCONTROL::NONE;
    Ref<Component> buttonScale;  // the press-scale effect, off while cooling down
    float coundownOriginal = 5.0f;
    float currentCountDown = 0.0f;
    Ref<Image> countdownPanel;
    Ref<Text> txtTimeCountdown;
    Ref<GameController> gameControl;
    std::string hotkey;  // the key that presses it while it is shown; empty for none

    bool coolingDown() const;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void OnPointerDown(PointerEventData& data) override;
    void Press();

private:
    void OnSkillDummy(Component* sender, const std::any& param);
    void ShowSeconds(float seconds);
};

}  // namespace tikkel
