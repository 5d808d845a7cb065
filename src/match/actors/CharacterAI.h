#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "match/actors/BotBrain.h"
#include "match/actors/CharacterManager.h"

namespace tikkel {

class CabinetItem;
class Collider2D;
class DestinationSetter;
class PathAgent;

enum class STATECHARACTER_MACHINE { IDLE = 0, MOVEAI = 1 };

// A computer-played tikkel: the player's allies on the task nights and rivals on the race. It walks
// the level's grid to a marker it moves itself, flees from monsters it sees, hands keys in, works on
// mission points, pulls machine levers and door switches, hides in cabinets, talks in bubbles and
// gets over a stun.
class CharacterAI : public CharacterManager, public BotBrain {
public:
    static constexpr std::string_view idleName = "idle";
    static constexpr std::array<std::string_view, 9> funName{"fun1", "fun2", "fun3", "here", "hurry",
                                                             "run",  "sad1", "sad2", "sad3"};
    static constexpr float kBubbleChance = 0.65f;
    static constexpr int kBubbleLoops = 3;  // loops finished before the bubble empties again
    // Off, the bots stand where they are (scripted runs that play the player's part alone).
    static inline bool botsPlay = true;

    Ref<PathAgent> aiPath;
    Ref<DestinationSetter> aiDestination;
    Ref<GameObject> target;  // the destination marker the agent walks to
    Ref<SkeletonAnimation> textSkeleton;
    Ref<CabinetItem> cabinet_Item;
    int countShowText = 0;
    std::string bubbleName{idleName};  // the bubble animation showing now
    STATECHARACTER_MACHINE state_machine = STATECHARACTER_MACHINE::IDLE;
    float balanceSpeed = 2.5f;
    bool botUseStraw = false;  // will drop a straw decoy
    bool isCanCabinet = false;

    void SetDataInit(int id, int skin, std::string name, bool hasSkin) override;
    void Init();
    void CheckDirFace();
    void MoveAI();
    // The destination marker's position.
    Vector2 Destination() const override;
    void SetDestination(Vector2 value) override;

    void SetAnimation() override;
    void HandAttack() override { BotBrain::HandAttack(); }
    void WinState() override;
    void LoseState() override;
    void DeadState(BossType bosstype, GameObject* posCaught) override;
    void StunnedState() override;
    void Accelation_Skill() override;
    void MoreTime() override;

    void Awake() override;
    void Update() override;
    void OnCollisionEnter2D(const Collision2D& collision) override;

    // Pops a bubble over its head by chance.
    void ShowText() override;
    void SetBubble(std::string_view name, bool loop);

protected:
    CharacterManager& Body() override { return *this; }
    void DropStraw() override { InstanceCharStraw(); }
    bool CarriesStraw() const override { return botUseStraw; }

    void OnContactEnter(GameObject& other) override;
    void OnContactExit(GameObject& other) override;

private:
    void StopAgent();
    void GoAgain();
    void SetTrail(bool on);
    void ShowName(bool value);
    void EnterMission(MissionInGameController& point);
    void HideInCabinet(CabinetItem& cabinet);
    void StopRoutines();
    void WanderWhenStuck();

    Routine MissionWork(Ref<MissionInGameController> point);
    Routine CabinetStay();
    Routine DelayStunned();
    RoutineHandle missionRoutine_, cabinetRoutine_, stunRoutine_;
    bool pendingInit_ = true;
    bool frozen_ = false;  // stopped while the bots do not play
    // Where the bot stood when its last stretch of walking began, and when (race night).
    Vector2 stuckFrom_;
    double stuckSince_ = 0.0;
};

}  // namespace tikkel
