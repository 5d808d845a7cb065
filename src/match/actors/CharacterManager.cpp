/*
 * Keeps the match rules and the looks of one small character in step. Trigger contacts come in
 * through OnContactEnter, where the other object's tag decides between a checkpoint and a key.
 * Rule methods set their flags first and then call RequestState, which only sets an animator
 * trigger; once the animator enters the state, StartAnimEvent plays the matching skeleton
 * animation. Decided() guards win, loss and capture, so the first outcome stands. The HUD, level,
 * pool and game controller are looked up at each use, and that step is skipped when they are
 * absent.
 */
#include "match/actors/CharacterManager.h"

#include <array>
#include <cmath>
#include <utility>

#include "data/GameData.h"
#include "engine/animation/AfterimageTrail.h"
#include "engine/animation/Animator.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonData.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/system/Random.h"
#include "engine/text/WorldText.h"
#include "framework/audio/CharacterAudioController.h"
#include "framework/events/EventDispatcher.h"
#include "framework/events/EventID.h"
#include "framework/pooling/PoolingManager.h"
#include "match/GameController.h"
#include "match/LevelController.h"
#include "match/MatchLayers.h"
#include "match/animation/CharSkinPath.h"
#include "match/animation/CharacterAnimationController.h"
#include "match/animation/CharacterState.h"
#include "match/animation/ParametersCharacter.h"
#include "match/ui/GamePlayMenu.h"
#include "match/world/ActivatedDoor.h"
#include "match/world/CharacterStraw.h"
#include "match/world/KeyLevel.h"
#include "match/world/MachineController.h"

namespace tikkel {
namespace {

// The trigger that leads into each state, by state number.
constexpr std::array<std::string_view, 10> kTriggers{
    ParametersCharacter::Idle_param,      ParametersCharacter::Run_param,
    ParametersCharacter::IdleCarry_param, ParametersCharacter::RunCarry_param,
    ParametersCharacter::Dead_param,      ParametersCharacter::Win_param,
    ParametersCharacter::Lose_param,      ParametersCharacter::CaughtIdle_param,
    ParametersCharacter::CaughtRun_param, ParametersCharacter::Stunned_param,
};

// GetRandom picks one of the two each time the state is entered, so running characters do not all
// move alike.
constexpr std::array<std::string_view, 2> kRun{"run_tethrig", "run_tethrig2"};
constexpr std::array<std::string_view, 2> kRunCarry{"run_item", "run_item2"};

// Null while there is no HUD, so each caller tests the pointer before reporting to it.
GamePlayMenu* Hud() {
    return GamePlayMenu::Exists() ? &GamePlayMenu::Instance() : nullptr;
}

}  // namespace

void CharacterManager::Awake() {
    FindParts();
}

// The spawner may set a character up before it wakes (objects built inside a scene wake together).
void CharacterManager::FindParts() {
    // A part is looked up only while its reference is empty. That keeps parts assigned beforehand
    // and lets both SetDataInit and Awake run this.
    if (!rb2D) rb2D = GetComponent<Rigidbody2D>();
    if (!myBox) myBox = GetComponent<Collider2D>();
    if (!ske_animation) ske_animation = GetComponent<SkeletonAnimation>();
    if (!animator) animator = GetComponent<Animator>();
    if (!audioControl) audioControl = GetComponent<CharacterAudioController>();
    if (!animationControl) animationControl = GetComponent<CharacterAnimationController>();
    if (!ghost) ghost = GetComponent<AfterimageTrail>();
    // These children are matched by exact name, the same names BuildTikkelBody and AddNameLabel
    // give them.
    for (GameObject* child : transform().children()) {
        if (!shadow && child->name() == "shadow") shadow = child;
        if (!nameDisplay && child->name() == "nameDisplay") nameDisplay = child->GetComponent<WorldText>();
    }
}

void CharacterManager::Start() {
    // Without game data the mode stays at its default, Night1.
    if (const GameData* data = GameData::I()) currentMode = data->CurrentNight();
    SetSkinCharacter();
}

void CharacterManager::SetDataInit(int idPlayer, int idSkin, std::string name, bool hasSkin) {
    id_Player = idPlayer;
    id_Skin = idSkin;
    botHasSkin = hasSkin;
    // Must come before the label and the animation helper are used below, since Awake may not have
    // run yet.
    FindParts();
    namePlayer = std::move(name);
    if (nameDisplay) nameDisplay->text = namePlayer;
    isMove = isCarry = isDead = isWin = isLose = isStunned = isCabinetHide = isAttack = false;
    hidden_ = inHole_ = false;
    currentBox = 0;
    currentRoomTarget = 0;
    // Cleared before the skin is chosen at the end, so a reused character does not show the key of
    // its last match.
    keyDrop = {};
    if (animationControl)
        animationControl->SetAnimationStateEvent([this](TrackEntry& entry, const SkeletonEvent& event) {
            HandleAnimationStateEvent(entry, event);
        });
    if (ske_animation) SetSkinCharacter();
}

void CharacterManager::OnAnimatorStateEnter(const AnimatorState& state) {
    StartAnimEvent(state.eventValue);
}

void CharacterManager::StartAnimEvent(int stateValue) {
    // Only 0 to 9 name a state here. Any other value leaves stateAnim and the running animation as
    // they are.
    if (stateValue < 0 || stateValue >= static_cast<int>(kTriggers.size())) return;
    stateAnim = static_cast<STATE_ANIM_CHARACTER>(stateValue);
    // From here on RequestState may trust stateAnim; before the first entry it holds only the
    // default IDLE, which must not block a request for IDLE.
    stateEntered = true;
    if (!animationControl) return;
    // Track 0 always takes the state's animation, even when the same name plays again after a reset.
    CharacterAnimationController& anim = *animationControl;
    switch (stateAnim) {
        // Both standing states share one animation; what is carried shows through the skin that
        // SetSkinCharacter mixes in.
        case STATE_ANIM_CHARACTER::IDLE:
        case STATE_ANIM_CHARACTER::IDLECARRY:
            anim.SetAnimationWithLoopCount(IdleCarry, true, 1.0f);
            break;
        case STATE_ANIM_CHARACTER::RUN:
            // The playback speed is 1.7 plus the bonus, so a percentAnimSpeed of 0.3 plays the run
            // at 2.0.
            anim.SetAnimationWithLoopCount(GetRandom(kRun), true, kRunAnimSpeed + percentAnimSpeed);
            break;
        case STATE_ANIM_CHARACTER::RUNCARRY:
            anim.SetAnimationWithLoopCount(GetRandom(kRunCarry), true, kRunAnimSpeed + percentAnimSpeed);
            break;
        case STATE_ANIM_CHARACTER::DEAD:
            anim.SetAnimationWithLoopCount(Dead, true, 1.0f);
            break;
        case STATE_ANIM_CHARACTER::WIN:
            anim.SetAnimationWithLoopCount(GetRandom(CharacterState::Dance), true, 1.0f);
            break;
        case STATE_ANIM_CHARACTER::LOSE:
            anim.SetAnimationWithLoopCount(Lose, true, 1.0f);
            break;
        case STATE_ANIM_CHARACTER::CAUGHTIDLE:
            anim.SetAnimationWithLoopCount(Caughtidle, true, 1.0f);
            break;
        case STATE_ANIM_CHARACTER::CAUGHTRUN:
            anim.SetAnimationWithLoopCount(Caughtrun, true, 1.0f);
            break;
        case STATE_ANIM_CHARACTER::STUNNED:
            anim.SetAnimationWithLoopCount(Stunned, true, 1.0f);
            break;
    }
}

void CharacterManager::RequestState(STATE_ANIM_CHARACTER wanted) {
    if (!animator) return;
    // If the character is in RUN and one frame asks for IDLE and then RUN, the IDLE trigger is
    // cleared and none is set, so it simply runs on.
    if (stateEntered && stateAnim == wanted) {
        // A wish for another state earlier this frame must not win over this one.
        for (std::string_view trigger : kTriggers) animator->ResetTrigger(trigger);
        return;
    }
    for (std::string_view trigger : kTriggers) animator->ResetTrigger(trigger);
    // The state number is the index into kTriggers, so the table and the enum must keep the same
    // order.
    animator->SetTrigger(kTriggers[static_cast<size_t>(wanted)]);
}

void CharacterManager::ResetAnimator() {
    if (!animator) return;
    animator->Rebind();
    animator->Evaluate(0.0f);
}

// The shadow's active flag stands for the whole character; one without a shadow counts as not
// visible.
bool CharacterManager::Visible() const {
    return shadow && shadow->activeSelf();
}

// Replaces the whole colour, so any tint on the skeleton goes back to white along with the new
// alpha.
void CharacterManager::SetSkeletonColor(float alpha) {
    if (ske_animation && ske_animation->skeleton())
        ske_animation->skeleton()->color = Color(1.0f, 1.0f, 1.0f, alpha);
}

void CharacterManager::SetSkeletonFacing(float scaleX) {
    if (ske_animation && ske_animation->skeleton()) ske_animation->skeleton()->scaleX = scaleX;
    // The hands turn with the body, so a rope leaves from the hand that holds it.
    for (const auto& [hand, side] : {std::pair{boneHandRight, 1.0f}, std::pair{boneHandLeft, -1.0f}}) {
        if (!hand) continue;
        const Vector2 at = hand->transform().localPosition();
        // Taking the absolute x first makes repeated calls harmless. With both hands 0.5 from the
        // middle, facing -1 puts the right hand at -0.5 and the left at 0.5; only the sign of
        // scaleX counts here.
        hand->transform().SetLocalPosition({std::abs(at.x) * side * (scaleX < 0.0f ? -1.0f : 1.0f), at.y});
    }
}

void CharacterManager::ShowHands(bool value) {
    if (boneHandRight) boneHandRight->SetActive(value);
    if (boneHandLeft) boneHandLeft->SetActive(value);
}

// Builds the skin name from a prefix and the skin number: the player with id_Skin 3 gets
// "Char/B3", a bot without a skin of its own "Char/A3". A carried key adds an item skin on top, so
// this has to run again whenever keyDrop changes.
void CharacterManager::SetSkinCharacter() {
    const std::string_view prefix =
        IsPlayer() || botHasSkin ? CharSkinPath::CharacterControlPath : CharSkinPath::CharacterAIPath;
    path = std::string(prefix) + std::to_string(id_Skin);
    // The path is already stored by now, so it is up to date even when the rig cannot take a skin
    // yet.
    if (!ske_animation || !ske_animation->valid()) return;
    if (!keyDrop) {
        ske_animation->MixSkins({path});
        return;
    }
    // The HUD counts pictures from 0 and the skin names from 1. With currentPictureIndex 1 and
    // idIcon 3 the name searched for is "Item/item2_3"; without a HUD the first picture is
    // assumed.
    const int picture = GamePlayMenu::Exists() ? GamePlayMenu::Instance().currentPictureIndex + 1 : 1;
    const std::string item = std::string(CharSkinPath::ItemsPath) + std::to_string(picture) + "_" +
                             std::to_string(keyDrop->idIcon);
    bool shown = false;
    for (const Skin& skin : ske_animation->skeleton()->data().skins) {
        if (skin.name().find(item) == std::string::npos) continue;
        ske_animation->MixSkins({path, skin.name()});
        shown = true;
    }
    // When no skin of the rig contains the item's name, the body skin is still applied alone.
    if (!shown) ske_animation->MixSkins({path});
}

void CharacterManager::InstanceCharStraw() {
    if (!PoolingManager::Exists()) return;
    Transform* parent = LevelController::Exists() && LevelController::Instance().character_point
                            ? &LevelController::Instance().character_point->transform()
                            : nullptr;
    GameObject* object =
        PoolingManager::Instance().GetObject(NamePrefabPool::CharacterStraw, transform().position(), parent);
    auto* straw = object ? object->GetComponent<CharacterStraw>() : nullptr;
    // With no object from the pool, or one lacking the straw component, strawObj keeps its earlier
    // value.
    if (!straw) return;
    straw->InitData(id_Skin, namePlayer, botHasSkin);
    strawObj = object;
}

// Starts from an empty list, so a level without a key_point ends up with no free keys. Otherwise
// the tag decides: SetPickItem takes it off a key and KeyDrop puts it back, and both the tag and
// the parent must be right before this runs.
void CharacterManager::RebuildFreeKeys() {
    if (!LevelController::Exists()) return;
    LevelController& level = LevelController::Instance();
    level.lstCurrentKeyAIMove.clear();
    if (!level.key_point) return;
    for (KeyLevel* key : level.key_point->GetComponentsInChildren<KeyLevel>())
        if (key->gameObject().CompareTag("ItemPullDrag")) level.lstCurrentKeyAIMove.push_back(key);
}

void CharacterManager::SetPickItem(KeyLevel& key) {
    keyDrop = &key;
    currentBox += 1;
    // Without the tag the key drops out of the free list, and another character touching it no
    // longer picks it up.
    key.gameObject().SetTag("Untagged");
    if (GamePlayMenu* hud = Hud()) hud->CheckStateAlive(false, id_Player, currentBox);
}

void CharacterManager::CheckHandDragDone() {
    // Set before SetAnimation, so an override can already choose a carrying state.
    isCarry = true;
    SetAnimation();
    SetSkinCharacter();
}

void CharacterManager::KeyCollect() {
    // The key has to be forgotten before SetSkinCharacter runs, or the item would stay in the
    // character's hands. The key object itself is not touched here.
    keyDrop = {};
    currentBox = 0;
    isCarry = false;
    RebuildFreeKeys();
    SetSkinCharacter();
    SetAnimation();
}

// Puts the carried key back on the map where the character stands; does nothing with empty hands.
void CharacterManager::KeyDrop() {
    if (!keyDrop) return;
    currentBox = 0;
    GameObject& key = keyDrop->gameObject();
    // RebuildFreeKeys searches only below key_point, so the key must be moved there to be found
    // again.
    if (LevelController::Exists() && LevelController::Instance().key_point)
        key.transform().SetParent(&LevelController::Instance().key_point->transform());
    key.transform().SetPosition(transform().position());
    key.transform().SetLocalRotation(0.0f);
    key.SetActive(true);
    key.SetTag("ItemPullDrag");
    keyDrop = {};
    RebuildFreeKeys();
}

void CharacterManager::OnTriggerEnter2D(Collider2D& other) {
    OnContactEnter(other.gameObject());
}
void CharacterManager::OnTriggerExit2D(Collider2D& other) {
    OnContactExit(other.gameObject());
}

void CharacterManager::OnContactEnter(GameObject& other) {
    if (other.CompareTag("TargetPointRank")) {
        PassCheckpoint(other);
        return;
    }
    // With totalBox at 1, a second key is ignored while one is held. A character whose match is
    // decided picks up nothing.
    if (!other.CompareTag("ItemPullDrag") || currentBox >= totalBox || Decided()) return;
    if (KeyLevel* key = other.GetComponent<KeyLevel>()) SetPickItem(*key);
    // Still empty when the tagged object has no KeyLevel, or when an override of SetPickItem takes
    // nothing.
    if (!keyDrop) return;
    // The key on the map is switched off, as the mixed skin now shows it on the character.
    keyDrop->gameObject().SetActive(false);
    RebuildFreeKeys();
    CheckHandDragDone();
}

void CharacterManager::PassCheckpoint(GameObject& point) {
    GamePlayMenu* hud = Hud();
    // Other checkpoints are named by their number: "12" is read as 1, then 1 * 10 + 2 = 12. A name
    // with any other character in it is ignored.
    if (point.name() != "finish") {
        int number = 0;
        for (char c : point.name()) {
            if (c < '0' || c > '9') return;
            number = number * 10 + (c - '0');
        }
        // Only a higher number counts, so walking back through an earlier checkpoint neither
        // lowers the rank nor reports it again.
        if (number > currentRoomTarget) {
            currentRoomTarget = number;
            if (hud) hud->UpgradeRanking(id_Player, currentRoomTarget);
        }
        return;
    }
    WinState();
    // The finish ranks as room 4; the test keeps a repeated touch from reporting it again.
    if (currentRoomTarget != 4) {
        currentRoomTarget = 4;
        if (hud) hud->UpgradeRanking(id_Player, currentRoomTarget);
    }
    // Bots stop here. Only the player's arrival switches on the finish's first child and reports a
    // win to the game controller.
    if (!IsPlayer()) return;
    if (!point.transform().children().empty()) point.transform().children().front()->SetActive(true);
    if (GameController::Exists()) GameController::Instance().CheckWin(TypeCharacter::Tikkel, 1);
}

void CharacterManager::WinState() {
    if (Decided()) return;
    isWin = true;
    RequestState(STATE_ANIM_CHARACTER::WIN);
    if (audioControl) audioControl->ShotAudioClip("Wee");
}

void CharacterManager::LoseState() {
    if (Decided()) return;
    isLose = true;
    RequestState(STATE_ANIM_CHARACTER::LOSE);
}

// Marks the capture and takes the character out of play at once; CarryOff does the rest after a
// delay. The flags come first, so anything the game controller or HUD reads from this character
// already shows it caught.
void CharacterManager::DeadState(BossType bosstype, GameObject* posCaught) {
    if (Decided()) return;
    isDead = true;
    isMove = false;
    if (IsPlayer() && GameController::Exists()) GameController::Instance().CheckLose(false);
    if (GamePlayMenu* hud = Hud()) {
        hud->CheckStateAlive(true, id_Player, 0);
        hud->UpdateTaskMonster();
    }
    // The collider and the body go off so the caught character neither blocks nor touches
    // anything; its velocity is cleared first, so no movement is left over.
    if (myBox) myBox->SetEnabled(false);
    if (rb2D) {
        rb2D->SetVelocity({});
        rb2D->SetBodyType(RigidbodyType2D::Kinematic);
        rb2D->SetFixedRotation(false);
        rb2D->SetEnabled(false);
    }
    SetSkeletonFacing(1.0f);
    if (shadow) shadow->SetActive(false);
    RequestState(STATE_ANIM_CHARACTER::DEAD);
    gameObject().SetLayer(MatchLayers::kDefault);
    ShowHands(false);
    StartRoutine(CarryOff(bosstype, posCaught));
}

// Runs after DeadState has returned. The holder is tested only after the wait, when the character
// is about to be attached to it.
Routine CharacterManager::CarryOff(BossType bosstype, Ref<GameObject> posCaught) {
    // Every kind other than SpindlaLimb, None included, waits the Plushor delay.
    co_await (bosstype == BossType::SpindlaLimb ? GameData::DelayOffColorWithSpindla()
                                                : GameData::DelayOffColorWithPlushor());
    // With no monster there is nobody to carry it off, so it stays in place and keeps its key.
    if (bosstype == BossType::None) co_return;
    SetCaughtIdle();
    // Must come before the reparenting: KeyDrop uses the character's position, which would then be
    // the holder's and no longer the spot of the capture.
    KeyDrop();
    if (posCaught) {
        transform().SetParent(&posCaught->transform(), false);
        // Local position, scale and rotation are all reset, so the character sits exactly on the
        // holder whatever it had before.
        transform().SetLocalPosition({});
        transform().SetLocalScale({1.0f, 1.0f});
        transform().SetLocalRotation(0.0f);
    }
    if (audioControl) audioControl->ShotAudioClip("Helpme");
    if (animationControl) animationControl->SetOrderLayer(1);
}

// Sorts by tag, then asks for the component; a tagged object without it is left alone.
void CharacterManager::HitTarget(GameObject& target) {
    if (target.CompareTag("Machine")) {
        if (auto* machine = target.GetComponent<MachineController>()) machine->UpdateProcess();
    } else if (target.CompareTag("ItemActivated")) {
        if (auto* lever = target.GetComponent<ActivatedDoor>()) lever->Hit();
    }
}

void CharacterManager::FallIntoHole() {
    inHole_ = true;
    SetSkeletonColor(0.0f);
    ShowHands(false);
    // Also makes Visible() answer false, since that reads the shadow.
    if (shadow) shadow->SetActive(false);
    if (nameDisplay) nameDisplay->SetEnabled(false);
}

void CharacterManager::SetCaughtIdle() {
    RequestState(STATE_ANIM_CHARACTER::CAUGHTIDLE);
}
void CharacterManager::SetCaughtRun() {
    RequestState(STATE_ANIM_CHARACTER::CAUGHTRUN);
}

// Refused once the match is decided, during a running stun, and inside a cabinet while the shadow
// is off. In this class only SetDataInit clears isStunned again.
void CharacterManager::StunnedState() {
    if (Decided() || isStunned || (isCabinetHide && !Visible())) return;
    isStunned = true;
    RequestState(STATE_ANIM_CHARACTER::STUNNED);
}

void CharacterManager::FallColor() {
    SetSkeletonColor(0.0f);
}

void CharacterManager::MoreTime() {
    // Decided() reads this flag, so clearing it lets a character that had lost win, lose or be
    // caught again.
    isLose = false;
    if (myBox) myBox->SetEnabled(true);
}

void CharacterManager::Revive() {
    // Cleared before the event goes out, so a listener that asks InHole() already gets false.
    inHole_ = false;
    EventDispatcher::PostEvent(EventID::PlayerRevive, this, id_Player);
    if (GamePlayMenu* hud = Hud()) hud->CheckStateAlive(false, id_Player, currentBox);
}

void CharacterManager::HandleAnimationStateEvent(TrackEntry&, const SkeletonEvent&) {}

void CharacterManager::CharacterTalk() {
    if (audioControl) audioControl->ShotAudioClipNoAdd("CharacterTalk");
}

void CharacterManager::CharacterFootStep() {
    if (audioControl) audioControl->ShotAudioClipNoAdd("CharacterFootStep");
}

}  // namespace tikkel
