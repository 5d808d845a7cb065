#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/types/ModeGameType.h"
#include "engine/animation/AnimatorStateListener.h"
#include "engine/animation/TrackEntry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/routine/Routine.h"
#include "match/BossType.h"
#include "match/animation/STATE_ANIM_CHARACTER.h"

namespace tikkel {

class AfterimageTrail;
class Animator;
class CharacterAnimationController;
class CharacterAudioController;
class Collider2D;
class GameObject;
class KeyLevel;
class MissionInGameController;
class Rigidbody2D;
class RopeControl;
class SkeletonAnimation;
class WorldText;

// Base of every small task-doing character of the night match: the player's own and the bots. Holds
// the state flags the match rules read, carries and hands in keys, passes race checkpoints, and is
// caught, carried off, stunned, revived, wins or loses. Game logic only asks for an animation state
// by trigger; the animator's state, once entered, reports back here and the skeleton plays it.
class CharacterManager : public Component, public AnimatorStateListener {
public:
    // Animation names played by state.
    static constexpr std::string_view IdleCarry = "idle_item";
    static constexpr std::string_view Dead = "fx";
    static constexpr std::string_view Lose = "lose";
    static constexpr std::string_view Caughtidle = "caught_idle";
    static constexpr std::string_view Caughtrun = "caught_run";
    static constexpr std::string_view Stunned = "stun";
    static constexpr float kRunAnimSpeed = 1.7f;

    // Parts of the character's template, found on the object when left unset.
    Ref<Rigidbody2D> rb2D;
    Ref<Collider2D> myBox;
    Ref<SkeletonAnimation> ske_animation;
    Ref<Animator> animator;
    Ref<GameObject> boneHandRight, boneHandLeft;
    Ref<RopeControl> ropeRight, ropeLeft;
    Ref<GameObject> shadow;
    Ref<MissionInGameController> mission;
    Ref<WorldText> nameDisplay;
    Ref<CharacterAudioController> audioControl;
    Ref<CharacterAnimationController> animationControl;
    Ref<AfterimageTrail> ghost;

    int currentRoomTarget = 0;
    ModeGameType currentMode = ModeGameType::Night1;
    int id_Player = 0;  // 0 is the player's character
    int id_Skin = -1;
    bool botHasSkin = false;
    std::string namePlayer;  // the name shown over its head
    STATE_ANIM_CHARACTER stateAnim = STATE_ANIM_CHARACTER::IDLE;
    bool stateEntered = false;  // stateAnim holds a state the animator really entered
    float circleRadius = 6.0f;
    Vector2 radiusAttack{12.0f, 10.0f};  // reach box of the hand tool, width x height
    Vector2 radiusDetect{15.0f, 12.0f};
    bool isMove = false, isCarry = false, isDead = false, isWin = false, isLose = false, isStunned = false;
    unsigned itemWinLayer = 0, layerWall = 0, layerComunicate = 0;
    float currentSpeed = 8.0f;
    bool isAttack = false;
    int totalBox = 1;
    Ref<KeyLevel> keyDrop;
    int currentBox = 0;
    bool isCabinetHide = false;
    float plusSpeed = 0.0f;
    float percentAnimSpeed = 0.0f;
    std::string path;          // the skin last applied
    Ref<GameObject> strawObj;  // its straw decoy, once dropped

    bool IsCarry() const { return isCarry; }
    bool IsDead() const { return isDead; }
    bool IsWin() const { return isWin; }
    bool IsLose() const { return isLose; }
    bool IsPlayer() const { return id_Player == 0; }
    // Inside a cabinet, out of the monsters' sight.
    bool IsHidden() const { return hidden_; }
    // Dropped down a hole pipe: still caught, and no longer seen at all.
    bool InHole() const { return inHole_; }
    void FallIntoHole();

    // Pooled characters are reused from match to match, so this also clears the last match's state.
    virtual void SetDataInit(int idPlayer, int idSkin, std::string name, bool hasSkin);
    // Told by the animator's states as they are entered.
    void StartAnimEvent(int stateValue);
    void OnAnimatorStateEnter(const AnimatorState& state) override;

    virtual void SetAnimation() {}
    virtual void SetPickItem(KeyLevel& key);
    virtual void CheckHandDragDone();
    virtual void KeyCollect();
    void KeyDrop();

    virtual void WinState();
    virtual void LoseState();
    // Caught by a monster of kind `bosstype`, to be held at `posCaught` (none: not attached).
    virtual void DeadState(BossType bosstype, GameObject* posCaught);
    virtual void StunnedState();
    virtual void SetCaughtIdle();
    virtual void SetCaughtRun();
    virtual void FallColor();
    virtual void MoreTime();
    virtual void Revive();
    virtual void CabinetHide() {}
    virtual void HandAttack() {}
    virtual void UseSkill() {}
    virtual void GlobalLight_Skill() {}
    virtual void Accelation_Skill() {}
    virtual void DropStraw_Skill() {}
    virtual void HandleAnimationStateEvent(TrackEntry& entry, const SkeletonEvent& event);

    // The hand tool reached a machine (one hit) or a usable door switch (the door opens).
    static void HitTarget(GameObject& target);

    // Drops a straw look-alike of this character where it stands.
    void InstanceCharStraw();
    // The level's list of free keys, from the keys lying on the map now.
    void RebuildFreeKeys();
    void SetSkinCharacter();
    void CharacterTalk();
    void CharacterFootStep();

    void Awake() override;
    void Start() override;
    void OnTriggerEnter2D(Collider2D& other) override;
    void OnTriggerExit2D(Collider2D& other) override;

protected:
    bool Decided() const { return isDead || isWin || isLose; }
    bool Visible() const;
    // Sets the trigger of `wanted` unless that is the state last entered; a wish replaces any
    // trigger still waiting from earlier in the frame.
    void RequestState(STATE_ANIM_CHARACTER wanted);
    void ResetAnimator();
    void SetSkeletonColor(float alpha);
    void SetSkeletonFacing(float scaleX);
    void ShowHands(bool value);
    void FindParts();

    virtual void OnContactEnter(GameObject& other);
    virtual void OnContactExit(GameObject& other) { (void)other; }

    bool hidden_ = false;
    bool inHole_ = false;

private:
    void PassCheckpoint(GameObject& point);
    Routine CarryOff(BossType bosstype, Ref<GameObject> posCaught);
};

}  // namespace tikkel
