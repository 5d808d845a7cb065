/*
 * Gives a computer-played tikkel its legs, joining the decisions of BotBrain to a path agent and
 * to the character's animations. SetDataInit readies a pooled bot, the first Update after it runs
 * Init, and from then on Update thinks and walks while the state is MOVEAI. Missions, cabinet
 * stays and stuns run as routines that halt the agent with StopAgent and release it with GoAgain.
 * A stopped routine never reaches its GoAgain, so whoever stops one decides what the bot does
 * next.
 */
#include "match/actors/CharacterAI.h"

#include "data/GameData.h"
#include "engine/animation/AfterimageTrail.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/pathfinding/DestinationSetter.h"
#include "engine/pathfinding/PathAgent.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/system/Random.h"
#include "engine/text/WorldText.h"
#include "framework/animation/MixSkinManager.h"
#include "framework/events/EventDispatcher.h"
#include "framework/events/EventID.h"
#include "match/LevelController.h"
#include "match/MatchLayers.h"
#include "match/world/CabinetItem.h"
#include "match/world/DoorObject.h"
#include "match/world/KeyLevel.h"
#include "match/world/MissionInGameController.h"

namespace tikkel {
namespace {

// The cabinet of a "Cabinet" shape: the locker itself or its hiding area.
CabinetItem* CabinetOf(GameObject& object) {
    if (auto* cabinet = object.GetComponent<CabinetItem>()) return cabinet;
    Transform* parent = object.transform().parent();
    return parent ? parent->gameObject().GetComponent<CabinetItem>() : nullptr;
}

// Looks on the object itself and then one level up, no further; null when neither has a door.
DoorObject* DoorOf(GameObject& object) {
    if (auto* door = object.GetComponent<DoorObject>()) return door;
    Transform* parent = object.transform().parent();
    return parent ? parent->gameObject().GetComponent<DoorObject>() : nullptr;
}

}  // namespace

void CharacterAI::Awake() {
    CharacterManager::Awake();
    if (!aiPath) aiPath = GetComponent<PathAgent>();
    if (!aiDestination) aiDestination = GetComponent<DestinationSetter>();
    // Goes through the direct children and keeps the first one of this name that has a skeleton.
    for (GameObject* child : transform().children())
        if (!textSkeleton && child->name() == "textSkeleton")
            textSkeleton = child->GetComponent<SkeletonAnimation>();
}

void CharacterAI::SetDataInit(int id, int skin, std::string name, bool hasSkin) {
    CharacterManager::SetDataInit(id, skin, std::move(name), hasSkin);
    botUseStraw = false;
    isCanCabinet = false;
    plusSpeed = percentAnimSpeed = 0.0f;
    cabinet_Item = {};
    ResetBrain();
    // A routine left from the last match would otherwise wake in this one and call GoAgain or
    // change the layer.
    StopRoutines();
    state_machine = STATECHARACTER_MACHINE::IDLE;
    // A pooled bot does not start again: the set-up runs on its first frame back in a match.
    pendingInit_ = true;
}

void CharacterAI::Init() {
    pendingInit_ = false;
    // The mode must be known before GetPosMove runs below, since it decides between a room's point
    // and the roaming grid.
    if (const GameData* data = GameData::I()) currentMode = data->CurrentNight();
    totalBox = 1;
    currentSpeed = 8.0f;
    if (!aiPath) aiPath = GetComponent<PathAgent>();
    if (!aiDestination) aiDestination = GetComponent<DestinationSetter>();
    // The marker the agent follows is asked for once and kept when the bot is reused.
    if (!target && LevelController::Exists()) target = LevelController::Instance().SetTargetAI();
    if (aiDestination) aiDestination->SetTarget(target.Get());
    state_machine = STATECHARACTER_MACHINE::MOVEAI;
    SetDestination(GetPosMove());
    if (aiPath) aiPath->canMove = true;
    SetBubble(idleName, false);
    ShowName(true);
}

// The marker's position is the truth when there is one, then the agent's goal. With neither, the
// bot's own position is returned, so it counts as arrived.
Vector2 CharacterAI::Destination() const {
    if (target) return target->transform().position();
    return aiPath ? aiPath->destination() : transform().position();
}

// Marker and agent are set together: Destination reads the marker, and the two would disagree if
// only the agent were told.
void CharacterAI::SetDestination(Vector2 value) {
    if (target) target->transform().SetPosition(value);
    if (aiPath) aiPath->SetDestination(value);
}

void CharacterAI::Update() {
    if (pendingInit_) Init();
    if (state_machine != STATECHARACTER_MACHINE::MOVEAI) return;
    if (!botsPlay) {
        // Only an agent that was moving is frozen and remembered. A stunned or hidden bot, already
        // halted, is therefore not set walking when play resumes.
        if (aiPath && aiPath->canMove) {
            aiPath->canMove = false;
            frozen_ = true;
        }
        return;
    }
    if (frozen_) {
        frozen_ = false;
        if (aiPath) aiPath->canMove = true;
    }
    CheckDirFace();
    // During a mission walk nothing below runs, so no flight, roaming point or rope interrupts it.
    // The speed and facing above are still kept up to date.
    if (isDead || isWin || isStunned || isLose || runToMission) return;
    // The trail belongs to the speed skill: a bot without extra speed never touches it here.
    // isMove still holds the previous frame's value at this point.
    if (plusSpeed != 0.0f) {
        const bool running =
            stateAnim == STATE_ANIM_CHARACTER::RUN || stateAnim == STATE_ANIM_CHARACTER::RUNCARRY;
        if (isMove && running) SetTrail(true);
        if (!isMove) SetTrail(false);
    }
    isMove = aiPath && aiPath->canMove;
    // No way there, or the way ended short of it (the destination beside a wall): somewhere else.
    if (aiPath && aiPath->canMove && !aiPath->pathPending() &&
        (!aiPath->hasPath() || aiPath->reachedEndOfPath()) && !Arrived())
        FindAnotherWay();
    WanderWhenStuck();
    MoveAI();
    // Runs after MoveAI, so a target found now is tried by HandAttack in the next frame.
    CheckWarningAttack();
}

// Racers have bodies: two that meet head-on while wandering their room push against each other for
// ever, so one that has not got anywhere for a while picks another point of the room. One heading for
// the finish is left to wait at a shut door.
void CharacterAI::WanderWhenStuck() {
    // A racer that stays within half a unit of where the clock started for 1.5 seconds is stuck.
    // Having moved 0.4 by then it gets a new point; on reaching 0.5 the clock starts over.
    constexpr double kStuckSeconds = 1.5;
    constexpr float kProgress = 0.5f;
    if (currentMode != ModeGameType::Night4) return;
    const double now = Time::time();
    const Vector2 here = transform().position();
    // ChooseDestination stores the finish point in posEndRandom, so an equal destination means the
    // bot is on its way there.
    const bool toFinish = Vector2::Distance(Destination(), posEndRandom) < 1e-3f;
    if (!aiPath || !aiPath->canMove || toFinish || Arrived() ||
        Vector2::Distance(here, stuckFrom_) >= kProgress) {
        stuckFrom_ = here;
        stuckSince_ = now;
        return;
    }
    if (now - stuckSince_ < kStuckSeconds) return;
    // The clock restarts here too, giving the new point its own 1.5 seconds before the next
    // change.
    stuckFrom_ = here;
    stuckSince_ = now;
    SetDestination(GetPosMove());
}

void CharacterAI::CheckDirFace() {
    if (!aiPath) return;
    // A base speed of 8 with 4 from the skill gives 12, less balanceSpeed. It is set even for a
    // halted agent, so the right speed is ready when it goes again.
    aiPath->maxSpeed = plusSpeed + currentSpeed - balanceSpeed;
    if (!aiPath->canMove) return;
    const float x = aiPath->desiredVelocity().x;
    // A zero x changes nothing, so a bot walking straight up or down keeps its last facing.
    if (x > 0.0f) SetSkeletonFacing(1.0f);
    if (x < 0.0f) SetSkeletonFacing(-1.0f);
}

void CharacterAI::MoveAI() {
    if (state_machine != STATECHARACTER_MACHINE::MOVEAI) return;
    if (stateAnim == STATE_ANIM_CHARACTER::IDLE) SetAnimation();
    // FindTarget comes last so that a flight from a monster overrides whatever destination was
    // chosen in this pass.
    ChooseDestination();
    HandAttack();
    FindTarget();
}

void CharacterAI::SetAnimation() {
    if (!isMove)
        RequestState(isCarry ? STATE_ANIM_CHARACTER::IDLECARRY : STATE_ANIM_CHARACTER::IDLE);
    else
        RequestState(isCarry ? STATE_ANIM_CHARACTER::RUNCARRY : STATE_ANIM_CHARACTER::RUN);
}

// Call it before SetAnimation: clearing isMove is what makes that ask for an idle state instead of
// a run.
void CharacterAI::StopAgent() {
    isMove = false;
    if (aiPath) aiPath->canMove = false;
}

// Sets isMove at once rather than leaving it to the next Update, so that a SetAnimation right
// after it already asks for the run.
void CharacterAI::GoAgain() {
    if (aiPath) {
        aiPath->canMove = true;
        aiPath->SetDestination(Destination());
    }
    isMove = true;
}

void CharacterAI::SetTrail(bool on) {
    // Update calls this frame after frame, so the trail is touched only when the setting really
    // changes.
    if (ghost && ghost->emitting != on) ghost->SetEmitting(on);
}

void CharacterAI::ShowName(bool value) {
    if (nameDisplay) nameDisplay->SetEnabled(value);
}

void CharacterAI::ShowText() {
    if (Random::Value() >= kBubbleChance) return;
    // Starts the count afresh, so a bubble that replaces another gets its full number of loops.
    countShowText = 0;
    SetBubble(GetRandom(funName), true);
}

void CharacterAI::SetBubble(std::string_view name, bool loop) {
    bubbleName = std::string(name);
    if (!textSkeleton) return;
    if (!loop) {
        MixSkinManager::SetAnimation(*textSkeleton, name, false, 1.0f);
        return;
    }
    MixSkinManager::SetAnimation(*textSkeleton, name, true, 1.0f, [this](TrackEntry&) {
        // The count is tested before it is raised. Were kBubbleLoops 2, the calls would see 0, 1
        // and 2, and the third would bring back the idle bubble.
        if (countShowText > kBubbleLoops - 1) SetBubble(idleName, false);
        ++countShowText;
    });
}

void CharacterAI::OnContactEnter(GameObject& other) {
    CharacterManager::OnContactEnter(other);
    const bool busy = isDead || isWin || isLose || isStunned;
    if (other.CompareTag("Mission")) {
        auto* point = other.GetComponent<MissionInGameController>();
        if (!point || busy || hidden_) return;
        mission = point;
        EnterMission(*point);
    } else if (other.CompareTag("Cabinet")) {
        CabinetItem* cabinet = CabinetOf(other);
        // A bot with a box does not hide, nor does one that hid a short while ago: isCanCabinet is
        // true from entering until CabinetStay has finished its second wait.
        if (!cabinet || busy || isCabinetHide || currentBox > 0 || isCanCabinet || cabinet->occupied())
            return;
        HideInCabinet(*cabinet);
    } else if (other.CompareTag("ItemActivated") && !RopeOut(false)) {
        // Touching the item fires the left rope at once, without the chance and waiting time that
        // HandAttack applies.
        targetAction = &other;
        ShootTheRope(false, other);
    }
}

void CharacterAI::EnterMission(MissionInGameController& point) {
    if (!point.completed && !point.waiting) {
        // Reserves the point: other bots pass over a waiting point in CheckWarningAttack and are
        // turned away below.
        point.waiting = true;
        StopAgent();
        SetAnimation();
        StopRoutine(missionRoutine_);
        missionRoutine_ = StartRoutine(MissionWork(&point));
        return;
    }
    // The point is done or taken by someone else. The bot leaves with a fresh cooldown, and
    // clearing runToMission lets Update think again.
    timeMission = Time::time() + kMissionCooldown;
    SetDestination(GetPosMove());
    GoAgain();
    runToMission = false;
}

// The point is passed by value so that the coroutine keeps its own Ref across the wait; a
// reference to the caller's temporary would dangle.
Routine CharacterAI::MissionWork(Ref<MissionInGameController> point) {
    co_await GameData::DelayCompleteMission();
    if (point) EventDispatcher::PostEvent(EventID::MissionCompleled, this, point->missionIngameName);
    // A new destination is set before GoAgain, which sends the current one to the agent; otherwise
    // the bot would head for the finished mission again.
    SetDestination(GetPosMove());
    if (shadow) shadow->SetActive(true);
    ShowName(true);
    runToMission = false;
    GoAgain();
}

void CharacterAI::HideInCabinet(CabinetItem& cabinet) {
    isCabinetHide = true;
    isCanCabinet = true;
    cabinet_Item = &cabinet;
    if (!Visible()) return;
    ShowHands(false);
    if (shadow) shadow->SetActive(false);
    // Takes the bot off the player layer for its stay; CabinetStay or OnContactExit puts it back.
    gameObject().SetLayer(MatchLayers::kDefault);
    SetSkeletonColor(0.0f);
    StopAgent();
    ShowName(false);
    // Nothing over an empty-looking cabinet gives the one inside away.
    SetBubble(idleName, false);
    hidden_ = true;
    cabinet.Init(false);
    SetAnimation();
    StopRoutine(cabinetRoutine_);
    cabinetRoutine_ = StartRoutine(CabinetStay());
}

// The first wait is the stay itself, after which the bot is shown and walks off. The second keeps
// isCanCabinet set, so it cannot slip straight back into a cabinet. The name and isCabinetHide are
// left to OnContactExit, when the bot moves clear of the cabinet.
Routine CharacterAI::CabinetStay() {
    co_await GameData::DelayHideCabinetAI();
    gameObject().SetLayer(MatchLayers::kPlayer);
    SetSkeletonColor(1.0f);
    ShowHands(true);
    if (shadow) shadow->SetActive(true);
    if (cabinet_Item) cabinet_Item->Init(true);
    hidden_ = false;
    runToMission = false;
    GoAgain();
    SetAnimation();
    co_await GameData::DelayHideCabinetAI();
    isCanCabinet = false;
}

void CharacterAI::OnContactExit(GameObject& other) {
    const bool busy = isDead || isWin || isLose || isStunned;
    if (other.CompareTag("Mission")) {
        // Only a bot inside a cabinet lets go of a point; in play a reserved point stays reserved.
        auto* point = other.GetComponent<MissionInGameController>();
        if (point && isCabinetHide && !busy) point->waiting = false;
    } else if (other.CompareTag("Cabinet")) {
        CabinetItem* cabinet = CabinetOf(other);
        if (busy || !isCabinetHide || !cabinet || cabinet->occupied()) return;
        // Brushing past another cabinet must not end the stay in the one the bot is using.
        if (cabinet_Item && cabinet != cabinet_Item.Get()) return;
        isCabinetHide = false;
        hidden_ = false;
        gameObject().SetLayer(MatchLayers::kPlayer);
        SetSkeletonColor(1.0f);
        if (shadow) shadow->SetActive(true);
        ShowName(true);
        cabinet->Init(true);
        cabinet_Item = {};
        SetAnimation();
    }
}

void CharacterAI::OnCollisionEnter2D(const Collision2D& collision) {
    if (state_machine != STATECHARACTER_MACHINE::MOVEAI || Decided()) return;
    GameObject& other = collision.gameObject();
    bool turn = other.CompareTag("Cabinet");
    if (other.CompareTag("Door")) {
        DoorObject* door = DoorOf(other);
        // A door shape without a DoorObject is treated as shut. An open door does not turn the bot
        // away.
        turn = !door || door->IsShut();
    }
    if (turn) SetDestination(GetPosMove());
}

void CharacterAI::StunnedState() {
    // The base class decides whether the stun lands, so the flag is compared before and after. A
    // second stun during the first neither restarts nor lengthens it.
    const bool wasStunned = isStunned;
    CharacterManager::StunnedState();
    // A bot the stun did not reach (caught, decided, hidden or stunned already) keeps its state.
    if (wasStunned || !isStunned) return;
    StopRoutine(stunRoutine_);
    stunRoutine_ = StartRoutine(DelayStunned());
}

Routine CharacterAI::DelayStunned() {
    StopAgent();
    co_await GameData::DelayStunnedCharacter();
    isStunned = false;
    // The match may have been decided during the wait; the stun still ends, but the bot must not
    // start walking again.
    if (Decided()) co_return;
    GoAgain();
    ResetAnimator();
    SetAnimation();
}

void CharacterAI::StopRoutines() {
    StopRoutine(stunRoutine_);
    StopRoutine(missionRoutine_);
    StopRoutine(cabinetRoutine_);
}

void CharacterAI::WinState() {
    // Stopped first, so that no pending mission, cabinet or stun routine sends the winner walking
    // later.
    StopRoutines();
    CharacterManager::WinState();
    StopAgent();
    if (aiPath) aiPath->Stop();
    SetTrail(false);
}

void CharacterAI::LoseState() {
    StopRoutine(stunRoutine_);
    CharacterManager::LoseState();
    StopAgent();
    if (aiPath) aiPath->Stop();
    SetTrail(false);
}

void CharacterAI::DeadState(BossType bosstype, GameObject* posCaught) {
    // A bot whose match is already decided cannot be caught any more.
    if (Decided()) return;
    StopRoutine(stunRoutine_);
    CharacterManager::DeadState(bosstype, posCaught);
    SetBubble(idleName, false);
    ShowName(false);
    SetTrail(false);
    // A caught bot must not complete its mission after the wait, nor be shown and released by the
    // cabinet routine.
    StopRoutine(missionRoutine_);
    StopRoutine(cabinetRoutine_);
    StopAgent();
    if (aiPath) aiPath->Stop();
}

void CharacterAI::Accelation_Skill() {
    // The 4 stands in when no game data is loaded. A value other than zero also switches on the
    // trail handling in Update.
    plusSpeed = GameData::I() ? GameData::I()->statsCharacter.skillplayer.plusSpeedMove : 4.0f;
    percentAnimSpeed = 0.5f;
}

void CharacterAI::MoreTime() {
    // A bot that has crossed the finish stays there dancing.
    if (currentMode == ModeGameType::Night4 && isWin) return;
    CharacterManager::MoreTime();
    ResetAnimator();
    isWin = false;
    // Caught bots are never revived: they stay where their monster left them.
    if (!isDead) GoAgain();
    // Comes after GoAgain, so a freed bot asks for the run and not for idle.
    SetAnimation();
}

}  // namespace tikkel
