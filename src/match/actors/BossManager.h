#pragma once

#include <any>
#include <string>
#include <vector>

#include "data/types/ModeGameType.h"
#include "engine/animation/AnimatorStateListener.h"
#include "engine/animation/TrackEntry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/routine/Routine.h"
#include "match/BossType.h"
#include "match/monsters/STATEBOSS_MACHINE.h"
#include "match/monsters/STATE_ANIM_BOSS.h"

namespace tikkel {

class AfterimageTrail;
class Animator;
class CharacterAnimationController;
class CharacterAudioController;
class CharacterManager;
class Collider2D;
class DoorObject;
class GameObject;
class MonsterCue;
class SkeletonAnimation;

// Base of every monster, roaming on its own or driven by the player: the state flags, the catch and
// the carry to a hole pipe, the scan of door switches, and the reactions to a won, lost, extended or
// revived match. Game logic asks for an animation by trigger; the animator's state, once entered,
// reports back and the skeleton plays it.
class BossManager : public Component, public AnimatorStateListener {
public:
    // Skeleton animations by state.
    static constexpr std::string_view Idle = "idle";
    static constexpr std::string_view Run = "run";
    static constexpr std::string_view IdleCarry = "idle_carry";
    static constexpr std::string_view RunCarry = "run_carry";
    static constexpr std::string_view Walk = "walk";
    static constexpr std::string_view AttackSlip = "attack_miss";
    static constexpr std::string_view AttackExactly = "attack";
    static constexpr std::string_view Scan = "scan";
    static constexpr std::string_view Win = "dance";
    static constexpr std::string_view Lose = "lose";
    // Within this distance a monster has arrived where it was going.
    static constexpr float kArriveDistance = 1.2f;
    // Footsteps fade out with distance from the view's centre, and are not played past this.
    static constexpr float kHearingDistance = 24.0f;

    BossType bossType = BossType::None;  // the kind, recorded with every catch it makes
    bool playerControlled = false;       // steered by the player: no brain of its own runs
    bool isWin = false;
    bool isLose = false;

    // Parts of the monster's template, found on the object when left unset.
    Ref<SkeletonAnimation> ske_animation;
    Ref<Animator> animator;
    Ref<GameObject> posCaught_character;  // where a caught character is held while carried
    Ref<CharacterAudioController> audioControl;
    Ref<CharacterAnimationController> animationControl;
    Ref<GameObject> posOriginRaycast;  // centre of the detection and attack boxes
    Ref<AfterimageTrail> ghost;
    Ref<MonsterCue> soundCue;  // shows the monster's important sounds on screen

    Ref<CharacterManager> characterCaught;  // the character being carried
    int idBoss = 0;
    STATE_ANIM_BOSS stateAnim = STATE_ANIM_BOSS::IDLE;
    bool stateEntered = false;  // stateAnim holds a state the animator really entered
    STATEBOSS_MACHINE state_machine = STATEBOSS_MACHINE::IDLE;
    bool isWalk = false, isRun = false, isAttack = false, isScan = false, isHole = false;
    bool isCarry = false;
    ModeGameType currentMode = ModeGameType::Night1;
    Vector2 dir_face{0.5f, 0.5f};  // x: 0.5 faces right, -0.5 left
    Vector2 radiusAttack{6.0f, 4.5f};
    Vector2 radiusDetect{12.0f, 10.0f};
    float currentSpeed = 7.0f;  // running speed; it walks at 1/2.5 of it
    float plusSpeed = 0.0f;
    std::vector<Ref<GameObject>> lstTargetAttack;
    Ref<GameObject> targetAction;  // the target of the current attack; none for a miss
    Ref<GameObject> targetPursue;
    unsigned targetLayer = 0, layerWall = 0;
    bool isStopMove = false;
    Ref<DoorObject> doorObj;
    Vector2 startPosMove;  // the hole pipe the catch is carried to
    float skillSpeed = 0.0f;
    float percentAnimSpeed = 0.0f;

    // Pooled monsters are reused from match to match: every flag, target and catch is cleared.
    void ResetState();
    bool IsCarrying() const { return isCarry && characterCaught; }

    // Told by the animator's states as they are entered.
    void StartAnimEvent(int stateValue);
    void OnAnimatorStateEnter(const AnimatorState& state) override;

    virtual void SetAnimation() {}
    virtual void SetAttack() {}
    virtual void UseSkill();
    virtual void HandleAnimationStateEvent(TrackEntry& entry, const SkeletonEvent& event);
    // The player's character was revived: a monster carrying it lets go.
    virtual void CheckCharRevive();
    virtual void GlobalLight_Skill() {}
    virtual void Accelation_Skill() {}
    virtual void MoreTime();
    virtual void End_EventAttackExactly();
    virtual void End_EventAttackSlip();
    virtual void ScanState();
    virtual void EndScanEvent();
    // Both ignored once the match is decided for this monster.
    virtual void WinState();
    virtual void LoseState();

    // What the monster perceives, for whichever brain thinks for it.
    Vector2 Position() const;
    // Characters and straw decoys that can be hunted in a box round the perception centre.
    std::vector<Ref<GameObject>> Hunted(Vector2 size) const;
    // No wall (nor shut door) on the straight line from the monster to the target.
    bool ClearLine(const GameObject& target) const;
    // The entry nearest to the monster (the first of equals), and its distance.
    Ref<GameObject> Nearest(const std::vector<Ref<GameObject>>& list, float& distance) const;

    // A monster decoy from the pool, where the monster stands.
    void InstantiateDummyBoss();
    void CharacterTalk();
    void MonsterFootStep_L();
    void MonsterFootStep_R();
    // How loud a footstep is heard from `listener`: full close by, silent past the hearing distance.
    static float FootstepVolume(float distance);
    // The footstep volume at the monster's distance from the view's centre.
    float HeardVolume() const;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter2D(Collider2D& other) override;
    void OnTriggerStay2D(Collider2D& other) override;

protected:
    // Sets the trigger of `wanted` unless that is the state last entered; a wish replaces any
    // trigger still waiting from earlier in the frame.
    void RequestState(STATE_ANIM_BOSS wanted);
    void ResetAnimator();
    // Mirrors the drawing (and the hold of a catch) to face dir_face.
    void ApplyFacing();
    // Faces a point: left of it looks right, right of it looks left, level keeps the facing.
    void FaceTowards(Vector2 point);
    // Lets go of a carried character, back among the characters; `fall` leaves it invisible.
    void ReleaseCaught(bool fall);
    void FindParts();
    // The catch is made: shake the view when the player's character is the one caught.
    void ShakeForCatch(const CharacterManager& caught) const;

private:
    void OnPlayerRevive(Component* sender, const std::any& param);
    void PlayFootStep(const std::string& clip);
    Routine DropIntoHole();

    Vector2 catchOffset_;  // where the catch is held, facing right
};

}  // namespace tikkel
