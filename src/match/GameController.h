#pragma once

#include <any>
#include <cstdint>
#include <vector>

#include "data/types/MissionIngameName.h"
#include "data/types/ModeGameType.h"
#include "data/types/SkillNameType.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "framework/singletons/SingletonComponent.h"
#include "match/TypeCharacter.h"

namespace tikkel {

class BossManager;
class CharacterControl;
class GameObject;
class LevelController;
class SingleJoystick;

// The referee of a night match: picks and loads the night's level, counts the goals of the Tikkel side
// and the catches of a monster player, decides victory or defeat once, puts every actor into its final
// state and opens the result popup after a fixed delay.
class GameController : public SingletonComponent<GameController> {
public:
    Ref<CharacterControl> charControl;
    Ref<BossManager> bossControl;
    Ref<SingleJoystick> joystick;  // set by the match HUD when it starts
    bool isLose = false;
    bool isMoreTime = true;
    bool isWin = false;
    bool startGame = false;
    int32_t currentCollectObject = 0;
    int32_t currentKillEnemy = 0;
    TypeCharacter typeCharacter = TypeCharacter::Tikkel;
    MissionIngameName activeMission = MissionIngameName::None;
    bool isRevive = false;
    bool isTargetEnd = false;
    int32_t coinValue = 0;
    bool isCheckShowMoreTime = false;
    Ref<GameObject> levelMap;  // the level loaded into the scene

    static inline std::vector<SkillNameType> listSkillAdded;
    static inline int32_t previousMapMode2 = 1;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    int32_t CoinValueIngame() const { return coinValue; }
    void SetCoinValueIngame(int32_t value) { coinValue = value; }

    void CheckWin(TypeCharacter typeValue, int32_t keyCount);
    void CheckLose(bool isEndTime);
    void CheckCharRevive();
    bool CheckShowMoreTime();
    void CheckSkillAdded(SkillNameType skillName);
    void GetCharacterControl(GameObject* obj);
    void ShowMission();
    void Replay();
    void InitRandomLevel();
    void MoveCameraToKeyPosWin();

    // The level number for a night: the race and train nights draw from their lists; an ordinary night
    // never repeats the ordinary level picked last (and records its pick).
    static int32_t PickLevelNumber(ModeGameType night);
    // The goal count of a night; nights past the table count as the last night in it.
    static int32_t NightTarget(ModeGameType night);
    // The night being played (the first when there is no game data).
    static ModeGameType Night();

private:
    void WinMatch(bool cameraSpecial);
    void HideHolepipeMarkers();
    void SetActorsFinal(bool charactersWin, bool onlyPlayerCharacter = false);
    void OnPlayerRevive(Component* sender, const std::any& param);
    Routine DelayShowWin();
    Routine DelayShowLose();
};

}  // namespace tikkel
