#pragma once

#include <cstdint>
#include <vector>

#include "data/types/SkillNameType.h"
#include "engine/core/Ref.h"
#include "framework/singletons/SingletonComponent.h"
#include "match/MissionIngameName.h"
#include "match/TypeCharacter.h"

namespace tikkel {

class CharacterControl;
class SingleJoystick;

// The referee of a night match, as far as the characters reach it: the side played, the goals they
// report and the stick the HUD hands over. The rules themselves live with the match.
class GameController : public SingletonComponent<GameController> {
public:
    Ref<CharacterControl> charControl;
    Ref<SingleJoystick> joystick;  // set by the match HUD when it starts
    bool isLose = false;
    bool isWin = false;
    TypeCharacter typeCharacter = TypeCharacter::Tikkel;
    MissionIngameName activeMission = MissionIngameName::None;
    bool isTargetEnd = false;

    static inline std::vector<SkillNameType> listSkillAdded;

    // What the characters report; the decisions come with the match rules.
    void CheckWin(TypeCharacter, int32_t) {}
    void CheckLose(bool) {}
    void ShowMission() {}
};

}  // namespace tikkel
