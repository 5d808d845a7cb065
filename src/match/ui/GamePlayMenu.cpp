/*
 * Drives the match HUD from the side choice to the end of the night. Start fills the screen and
 * holds the controls back; picking a side, or on Night4 the level standing, opens the booster
 * shop, and StartCountdown then shows the controls, sets startGame and starts the clock routine.
 * That routine takes a second off per tick, refreshes the goal pointers late in the night and
 * reports the loss when time runs out. timeGamePlay holds the full length, currentTimeCountdown
 * what is left. The Load methods build slots that the Update methods later find by id.
 */
#include "match/ui/GamePlayMenu.h"

#include <cassert>
#include <cstdio>

#include "data/GameData.h"
#include "data/catalogues/ItemsIngameData.h"
#include "data/catalogues/MissionIngameData.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/system/Log.h"
#include "engine/system/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/OffscreenPointer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SkeletonGraphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "framework/audio/AudioManager.h"
#include "framework/events/EventDispatcher.h"
#include "framework/haptics/VibrationManager.h"
#include "framework/ui/CanvasManager.h"
#include "match/GameController.h"
#include "match/LevelController.h"
#include "match/MatchUi.h"
#include "match/MoreTimeRecords.h"
#include "match/actors/CharacterManager.h"
#include "match/animation/CharSkinPath.h"
#include "match/animation/CharacterState.h"
#include "match/animation/SkeletonAnimHelper.h"
#include "match/monsters/MonsterBody.h"
#include "match/ui/AvatarSlotController.h"
#include "match/ui/BotNameList.h"
#include "match/ui/ControlButtonPlayer.h"
#include "match/ui/GoalPointerLayout.h"
#include "match/ui/SingleJoystick.h"
#include "match/ui/SlotItemsIngame.h"
#include "match/ui/TaskPanelFit.h"
#include "match/ui/TaskSlot.h"
#include "match/ui/shop/ShopBoosterPopup.h"
#include "match/world/KeyLevel.h"
#include "match/world/MachineController.h"
#include "match/world/MissionInGameController.h"
#include "services/analytics/AnalyticEvents.h"
#include "services/analytics/TrackingManager.h"

namespace tikkel {

namespace {

const Color kWarningColor = Color::FromHex(0xff4040);
constexpr float kPointerInset = 120.0f;
constexpr float kPointerTopReserve = 170.0f;  // the clock, the goal strip and the settings button
const Color kPointerBadge = Color::FromRgba(0xffc93cd0);

// Null while no game controller exists, so callers test the result. It is asked for afresh each
// time, which lets a controller made after this HUD be picked up.
GameController* Rules() {
    return GameController::Exists() ? &GameController::Instance() : nullptr;
}

}  // namespace

GamePlayMenu& GamePlayMenu::Instance() {
    if (GamePlayMenu* recorded = instance_.Get()) return *recorded;
    GamePlayMenu* found = FindObjectOfType<GamePlayMenu>();
    // Last resort after the recorded menu and a scene search: a bare menu on a new object, so the
    // caller gets a valid reference in any case.
    if (!found) {
        Log::Error("GamePlayMenu is nothing");
        found = CreateGameObject("GamePlayMenu")->AddComponent<GamePlayMenu>();
    }
    instance_ = found;
    return *found;
}

std::string GamePlayMenu::TimeText(float seconds) {
    // Drops the fraction and turns negative time into 0, so 125.9 gives 02:05 and -1 gives 00:00.
    const int total = seconds > 0.0f ? static_cast<int>(seconds) : 0;
    char text[32];
    // Hours appear only above 3600 seconds: 3661 gives 01:01:01, while 3600 itself still reads
    // 60:00.
    if (seconds > 3600.0f)
        std::snprintf(text, sizeof text, "%02d:%02d:%02d", total / 3600, total / 60 % 60, total % 60);
    else
        std::snprintf(text, sizeof text, "%02d:%02d", total / 60, total % 60);
    return text;
}

void GamePlayMenu::Awake() {
    // The first menu to wake keeps the record and a later one leaves it alone; OnDestroy clears it
    // only when the record is its own.
    if (!instance_) instance_ = this;
}

void GamePlayMenu::OnDestroy() {
    if (instance_.Get() == this) instance_.Reset();
}

void GamePlayMenu::Start() {
    DressPortrait();
    // A run started straight in the match never passed the splash that reads the name record.
    if (GameData::ListNamePlayerRandom.empty())
        if (GameData* data = GameData::I()) data->LoadAsset();
    listNamePlayer = DrawBotNames(GameData::ListNamePlayerRandom, GameData::CharacterInGame);
    SetActiveMissionButton(false);
    // Whichever of the two has a stick shares it with the other. This has to be settled before the
    // task panel's fit below, which takes the stick's rectangle.
    if (GameController* rules = Rules()) {
        if (joystick)
            rules->joystick = joystick;
        else
            joystick = rules->joystick;  // the scene's stick on its own canvas
        rules->startGame = false;
    }
    if (RectTransform* panel = tasks.taskPanel.Get())
        if (auto* fit = panel->GetComponent<TaskPanelFit>(); fit && joystick)
            fit->stick = joystick->GetComponent<RectTransform>();
    if (Button* button = settingButton.Get()) button->onClick.AddListener([this] { OpenSettingPopup(); });
    if (Button* button = tasks.btnTaskClick.Get()) button->onClick.AddListener([this] { SetTaskClick(); });
    if (Button* button = btnChooseTikkel.Get()) button->onClick.AddListener([this] { ChooseTikkel(); });
    if (Button* button = btnChoosePlushorMonster.Get())
        button->onClick.AddListener([this] { ChooseMonster(); });

    const ModeGameType night = GameController::Night();
    // Both tests lean on the order of the enum's values: modes up to and including Night4 take
    // kNightTime as their length, and those before Night4 offer the side choice. Modes after
    // Night4 keep the length already in timeGamePlay.
    const bool ownRules = static_cast<int>(night) <= static_cast<int>(ModeGameType::Night4);
    const bool sideChoice = static_cast<int>(night) < static_cast<int>(ModeGameType::Night4);
    if (GameObject* choice = chooseCharacterPopup.Get()) choice->SetActive(sideChoice);
    ShowControls(false);  // the side choice and the booster shop come before the stick and the attack
    if (ownRules) timeGamePlay = currentTimeCountdown = kNightTime;
    // Noted before a warning can tint the text, since MoreTime puts this colour back.
    if (Text* text = txtTimeGame.Get()) timeTextColor_ = text->color();
    // The race night has no side to pick: the booster shop opens at once.
    if (night == ModeGameType::Night4) StartRoutine(OpenShopWhenLevelStands());
    ShowTime();
    ShowGoal();
}

void GamePlayMenu::ShowGoal() {
    // Written again once the side is chosen, so the panel is never empty.
    const GameController* rules = Rules();
    const TypeCharacter side = rules ? rules->typeCharacter : TypeCharacter::Tikkel;
    tasks.ShowGoal(TaskPanel::GoalText(GameController::Night(), side), gameObject());
}

// Closing the shop starts the night, so the level must stand before the shop can be closed.
Routine GamePlayMenu::OpenShopWhenLevelStands() {
    co_await WaitUntil{[] { return LevelController::Exists(); }};
    co_await NextFrame{};  // the level has scanned its grid and placed its points
    MatchUi::Push(ShopBoosterPopup::kIdentifier);
}

void GamePlayMenu::DressPortrait() {
    SkeletonAnimation* portrait = characterTikkel.Get();
    if (!portrait) return;
    const GameController* rules = Rules();
    const TypeCharacter side = rules ? rules->typeCharacter : TypeCharacter::Tikkel;
    auto* drawn = portrait->GetComponent<SkeletonGraphic>();
    if (IsMonsterSide(side)) {
        // The monster the player plays, in its own colours and small enough for the frame.
        if (portrait->LoadSkeletonData(MonsterRigOf(side), "default") && drawn)
            drawn->unitsPerRigUnit = kPortraitMonsterScale;
    } else {
        const int skin = GameData::I() ? GameData::I()->SkinSelectedID() : 0;
        if (portrait->LoadSkeletonData(kPortraitRig) && drawn) drawn->unitsPerRigUnit = kPortraitScale;
        // The skin's path is the prefix plus the selected id, so id 3 gives the prefix followed by
        // 3. It comes after the rig is loaded, since the skin is mixed on that rig.
        SkeletonAnimHelper::MixSkin(*portrait,
                                    {std::string(CharSkinPath::CharacterControlPath) + std::to_string(skin)});
    }
    SkeletonAnimHelper::PlayAnim(*portrait, 0, CharacterState::Idle, true, 1.0f);
}

void GamePlayMenu::ChooseTikkel() {
    ChooseSide(TypeCharacter::Tikkel, "Tikkel", iconTikkel);
}

void GamePlayMenu::ChooseMonster() {
    // Two of the four draws give Spindla, so she comes up as often as the other two together.
    ranMonster = Random::Range(0, 4);
    if (ranMonster == 0)
        ChooseSide(TypeCharacter::PlushorMonster, "PlushorMonster", iconPlushor);
    else if (ranMonster == 1)
        ChooseSide(TypeCharacter::CrattoMonster, "CrattoMonster", iconCratto);
    else
        ChooseSide(TypeCharacter::SpindlaMonster, "SpindlaMonster", iconSpindla);
}

void GamePlayMenu::ChooseSide(TypeCharacter side, const char* roleName, const std::string& attackIcon) {
    // The side goes in first: DressPortrait and ShowGoal both read it back from the rules and
    // would otherwise show the old one.
    if (GameController* rules = Rules()) rules->typeCharacter = side;
    DressPortrait();
    ShowGoal();  // the side's own goal, already behind the booster shop
    if (GameObject* choice = chooseCharacterPopup.Get()) choice->SetActive(false);
    if (Image* icon = iconAttack.Get()) icon->sprite = attackIcon;
    if (TrackingManager::Exists())
        TrackingManager::Instance().TrackEvent(
            AnalyticEvent::ChooseRole,
            {{"role", std::string(roleName)}, {"mode", static_cast<int32_t>(GameController::Night())}});
    // The night starts when the booster shop closes.
    MatchUi::Push(ShopBoosterPopup::kIdentifier);
}

void GamePlayMenu::StartCountdown() {
    // Starts from the full length, which includes whatever SetMoreTimeCountdown added beforehand.
    currentTimeCountdown = timeGamePlay;
    ShowControls(true);
    if (LevelController::Exists()) LevelController::Instance().LoadAllDataMap();
    if (GameController* rules = Rules()) rules->startGame = true;
    ShowGoal();
    tasks.HideAfterAWhile(*this);
    ContinueCountDownTime();
    // Posted last, when startGame is set, the controls are shown and the clock routine is started,
    // so listeners meet a night already under way.
    EventDispatcher::PostEvent(EventID::StartTimeCountdown, this);
}

void GamePlayMenu::ContinueCountDownTime() {
    // One tick at a time: a restart replaces a tick that is still waiting.
    if (tick_) StopRoutine(tick_);
    countdownRunning = true;
    tick_ = StartRoutine(CountDownTime());
}

void GamePlayMenu::MoreTime() {
    // Replaces the time left rather than adding to it, since after a time-out the clock stands
    // below zero; timeGamePlay keeps the night's length.
    currentTimeCountdown = static_cast<float>(MoreTimeLoseSeconds());
    // Must be cleared before the clock restarts: CountDownTime leaves its loop at the first tick
    // that finds isLose set.
    if (GameController* rules = Rules()) rules->isLose = false;
    if (Text* text = txtTimeGame.Get()) {
        // The tint is killed before the colour is set, or a tween still running would write over
        // it.
        tween::Kill(*text, true);
        text->SetColor(timeTextColor_);  // no longer the red of the time-out
    }
    ShowTime();
    ContinueCountDownTime();
}

void GamePlayMenu::SetMoreTimeCountdown() {
    // Lengthens the night itself, not just the time left, so the copy StartCountdown makes keeps
    // the bonus: a length of 180 with 30 added would start at 210. The time left is also refilled
    // to the new full length.
    timeGamePlay += static_cast<float>(MoreTimeBoosterSeconds());
    currentTimeCountdown = timeGamePlay;
    ShowTime();
}

// The back key asks before leaving: the settings (with their way home) open in the night and at the
// side choice, which is the only other screen of the HUD a player waits on.
void GamePlayMenu::HandleSafeChoice() {
    const GameController* rules = Rules();
    if ((rules && rules->startGame) || UsesNavigation()) OpenSettingPopup();
}

bool GamePlayMenu::UsesNavigation() const {
    const GameObject* choice = chooseCharacterPopup.Get();
    return choice && choice->activeInHierarchy();
}

void GamePlayMenu::OpenSettingPopup() {
    MatchUi::Push(kSettingPopup, {false});
}

void GamePlayMenu::ActiveSkillDropButton(bool value) {
    if (ControlButtonPlayer* skill = skillDrop.Get()) skill->gameObject().SetActive(value);
    const GameController* rules = Rules();
    const bool tikkelSide = !rules || rules->typeCharacter == TypeCharacter::Tikkel;
    if (Image* icon = imageDropSkill.Get()) icon->sprite = tikkelSide ? iconStrawTikkel : iconStrawMonster;
}

void GamePlayMenu::SetActiveMissionButton(bool active) {
    GameController* rules = Rules();
    // Hiding the button also forgets the mission it stood for. To show it, activeMission has to be
    // set before the call, as the picture below is looked up from it.
    if (!active && rules) rules->activeMission = MissionIngameName::None;
    if (Button* button = missionButton.Get()) {
        button->gameObject().SetActive(active);
        button->interactable = active;
    }
    Image* picture = missionButtonImage.Get();
    if (!active || !picture) return;
    const GameData* data = GameData::I();
    const MissionIngameInfo* info = rules && data && data->missionIngameData
                                        ? data->missionIngameData->GetMissionIngameInfo(rules->activeMission)
                                        : nullptr;
    // A missing table, a mission with no entry and an empty picture name all end at the general
    // mission icon.
    picture->sprite = info && !info->normalSprite.empty() ? info->normalSprite : iconMission;
}

Routine GamePlayMenu::CountDownTime() {
    while (true) {
        co_await GameData::TimeCooldownGame();
        GameController* rules = Rules();
        // Tested before the second is taken off, so a win leaves the clock at the time last shown.
        if (rules && rules->isWin) break;
        currentTimeCountdown -= 1.0f;
        // Called again on each tick under this limit, which is how the pointers keep up with goals
        // that are done, picked up or newly wanted.
        if (currentTimeCountdown < static_cast<float>(GameData::TimeToOpenArrowTarget)) PointAtGoals();
        // Zero is still shown and does not yet lose; the loss comes one tick later. From 1 the
        // ticks go to 0, showing 00:00, and then to -1, which skips this block and reaches the
        // time-out below.
        if (currentTimeCountdown >= 0.0f) {
            ShowTime();
            if (currentTimeCountdown <= kWarningTime) {
                if (AudioManager::Exists()) AudioManager::Instance().Shot("WarningTime");
                TimeUpEffect();
                if (VibrationManager::Exists())
                    VibrationManager::Instance().Vibrate(HapticType::MediumImpact);
            }
        }
        // A loss already declared ends the clock here, without another CheckLose and without the
        // time-out text.
        if (rules && rules->isLose) break;
        if (currentTimeCountdown < 0.0f) {
            if (rules) rules->CheckLose(true);
            if (Text* text = txtTimeGame.Get()) {
                text->text = kTimeUpText;
                text->SetColor(kWarningColor);
            }
            break;
        }
    }
    // Reached by all three ways out of the loop. The empty handle tells ContinueCountDownTime that
    // there is no waiting tick to stop.
    countdownRunning = false;
    tick_ = {};
}

void GamePlayMenu::PointAtGoals() {
    if (!LevelController::Exists()) return;
    const LevelController& level = LevelController::Instance();
    const GameData* data = GameData::I();
    struct Goal {
        GameObject* object;
        std::string icon;
        bool wanted;  // the goal asks for its pointer now
    };
    // Each goal's badge shows what to look for: the key's picture, the mini-task's or a machine.
    std::vector<Goal> goals;
    const ModeGameType night = GameController::Night();
    if (night == ModeGameType::Night1) {
        // The pictures come from the collection drawn in LoadItemsCollectIngame, the same one the
        // slots are given; an index out of range leaves the icon name empty.
        const ItemsIngameData* items = data ? data->itemsIngameData : nullptr;
        const std::vector<std::string>* pictures =
            items && currentCollect < static_cast<int>(items->listItemIngame.size())
                ? &items->listItemIngame[currentCollect].items
                : nullptr;
        for (const auto& key : level.lstKey)
            if (key)
                goals.push_back(
                    {&key->gameObject(),
                     pictures && key->idIcon >= 0 && key->idIcon < static_cast<int>(pictures->size())
                         ? (*pictures)[key->idIcon]
                         : std::string(),
                     true});
    } else if (night == ModeGameType::Night2) {
        for (const auto& mission : level.listMissionIngame) {
            if (!mission) continue;
            // Runs first because the goal's pointerShown is read just after it; the machines below
            // keep the same order.
            mission->CheckPointMission();
            const MissionIngameInfo* info =
                data && data->missionIngameData
                    ? data->missionIngameData->GetMissionIngameInfo(mission->missionIngameName)
                    : nullptr;
            goals.push_back(
                {&mission->gameObject(), info ? info->normalSprite : iconMission, mission->pointerShown});
        }
    } else {
        for (const auto& machine : level.listMachineIngame) {
            if (!machine) continue;
            machine->CheckPointMachine();
            goals.push_back({&machine->gameObject(), iconMachine, machine->pointerShown});
        }
    }

    // The first character in the level's list is taken as the player; null when the list or that
    // entry is empty.
    GameObject* player = !level.listCharacter.empty() && level.listCharacter.front()
                             ? &level.listCharacter.front()->gameObject()
                             : nullptr;
    bool madeAny = false;
    for (const Goal& goal : goals) {
        OffscreenPointer* pointer = nullptr;
        // Pointers are kept across ticks and matched by target, so a goal gets one the first time
        // it is listed and reuses it from then on.
        for (const Ref<OffscreenPointer>& existing : goalPointers)
            if (existing && existing->target() == goal.object) pointer = existing.Get();
        if (!pointer) {
            pointer =
                &CreateOffscreenPointer(gameObject(), "GoalPointer", {"art/ui/goal_arrow.svg", goal.icon});
            // Under the HUD's plates and clear of the screen's edge, so the clock stays readable.
            pointer->transform().SetAsFirstSibling();
            pointer->edgeInset = kPointerInset;
            pointer->topReserve = kPointerTopReserve;
            if (GameObject* badge = UiFactory::FindChild(pointer->gameObject(), "Badge"))
                if (Image* image = badge->GetComponent<Image>()) image->SetColor(kPointerBadge);
            pointer->SetTarget(goal.object);
            goalPointers.emplace_back(pointer);
            madeAny = true;
        }
        pointer->SetDistanceFrom(player);
        // A key picked up, a goal done or put away needs no pointer.
        pointer->gameObject().SetActive(goal.wanted && goal.object->activeInHierarchy());
    }
    // The layout works from its own copy of the list, so it is rebuilt only when a pointer was
    // added.
    if (madeAny) LayOutPointers();
}

// Makes a new pointer at each call, so ask once per place and keep the returned object. It comes
// back hidden, for the caller to show. The player is looked up only here, so with no character in
// the level yet no distance source is set.
GameObject* GamePlayMenu::PointAtPlace(GameObject& place, const char* name, const char* icon) {
    OffscreenPointer& pointer = CreateOffscreenPointer(gameObject(), name, {"art/ui/goal_arrow.svg", icon});
    pointer.transform().SetAsFirstSibling();
    pointer.edgeInset = kPointerInset;
    pointer.topReserve = kPointerTopReserve;
    pointer.SetTarget(&place);
    if (LevelController::Exists() && !LevelController::Instance().listCharacter.empty())
        if (CharacterManager* player = LevelController::Instance().listCharacter.front().Get())
            pointer.SetDistanceFrom(&player->gameObject());
    pointer.gameObject().SetActive(false);
    placePointers_.emplace_back(&pointer);
    LayOutPointers();
    return &pointer.gameObject();
}

void GamePlayMenu::LayOutPointers() {
    // Made after the pointers, so it moves them once they have placed themselves each frame.
    if (GoalPointerLayout* old = pointerLayout_.Get()) Destroy(&old->gameObject());
    GameObject* holder = CreateGameObject("GoalPointerLayout", &gameObject());
    auto* layout = holder->AddComponent<GoalPointerLayout>();
    layout->pointers = goalPointers;
    for (const Ref<OffscreenPointer>& pointer : placePointers_)
        if (pointer) layout->pointers.emplace_back(pointer);
    layout->edgeInset = kPointerInset;
    layout->topReserve = kPointerTopReserve;
    // Controls that are unset or lack a RectTransform are left out. The list is taken now, so a
    // control assigned later is kept clear only after the next rebuild.
    for (GameObject* control :
         {alivePanel.Get(), ranking.rankPanel.Get(), itemCollectPanel.Get(), itemDisplayIngame.Get(),
          cabinetHideBtn.Get(), attackHandBtn ? &attackHandBtn->gameObject() : nullptr,
          missionButton ? &missionButton->gameObject() : nullptr,
          skillDrop ? &skillDrop->gameObject() : nullptr,
          settingButton ? &settingButton->gameObject() : nullptr,
          txtTimeGame ? &txtTimeGame->gameObject() : nullptr, joystick ? &joystick->gameObject() : nullptr,
          characterTikkel ? &characterTikkel->gameObject() : nullptr,
          tasks.taskPanel ? &tasks.taskPanel->gameObject() : nullptr,
          tasks.btnTaskClick ? &tasks.btnTaskClick->gameObject() : nullptr})
        if (control)
            if (auto* rect = control->GetComponent<RectTransform>()) layout->keepClear.emplace_back(rect);
    pointerLayout_ = layout;
}

void GamePlayMenu::ShowControls(bool show) {
    // Remembered for Update, which brings the stick back after a popup only while the controls are
    // meant to be on.
    controlsShown_ = show;
    if (Button* attack = attackHandBtn.Get()) attack->gameObject().SetActive(show);
    ShowStick(show && !CanvasManager::IsPopupShow());
}

void GamePlayMenu::ShowStick(bool show) {
    SingleJoystick* stick = joystick.Get();
    if (!stick) return;
    // The stick's whole overlay canvas goes, so nothing of it sits over the side choice or a popup.
    Transform* root = &stick->transform();
    while (root->parent()) root = root->parent();
    // Update asks every frame while the controls are on, so the canvas is switched only when its
    // state differs.
    if (root->gameObject().activeSelf() != show) root->gameObject().SetActive(show);
}

void GamePlayMenu::Update() {
    // A popup (a mini-task, the settings, a result) covers the night: the stick over it would take its
    // touches and walk the character away.
    if (controlsShown_) ShowStick(!CanvasManager::IsPopupShow());
}

void GamePlayMenu::ShowTime() {
    if (Text* text = txtTimeGame.Get()) text->text = TimeText(currentTimeCountdown);
}

void GamePlayMenu::TimeUpEffect() {
    Text* text = txtTimeGame.Get();
    if (!text) return;
    // The last pulse is ended first so that pulses don't stack. It takes two kills, as the scale
    // runs on the transform and the tint on the text.
    tween::Kill(text->transform(), true);
    tween::Kill(*text, true);
    // Two yoyo loops of 0.5 seconds go out and back, so the text grows to 1.2 and returns within
    // one second, and the red below comes and goes with it.
    tween::Scale(text->transform(), 1.2f, 0.5f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
    tween::Tint(*text, kWarningColor, 0.5f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
}

void GamePlayMenu::LoadItemsCollectIngame(int totalItem) {
    itemsCollectSlots = totalItem;
    GameObject* panel = itemCollectPanel.Get();
    if (panel) panel->SetActive(true);
    // Clearing the list drops only the references, so the slot objects are destroyed first; a
    // second call then replaces the slots instead of adding to them.
    for (Ref<SlotItemsIngame>& slot : slotItemList)
        if (slot) Destroy(&slot->gameObject());
    slotItemList.clear();

    const GameData* data = GameData::I();
    const ItemsIngameData* items = data ? data->itemsIngameData : nullptr;
    const int collections = items ? static_cast<int>(items->listItemIngame.size()) : 0;
    // Range leaves out its upper bound, so with 3 collections the draw is 0, 1 or 2; with none it
    // stays 0.
    currentCollect = collections > 0 ? Random::Range(0, collections) : 0;
    // The carried key shows its picture from this set too.
    currentPictureIndex = currentCollect;
    const ModeGameType night = GameController::Night();
    const LevelController* level = LevelController::Exists() ? &LevelController::Instance() : nullptr;

    for (int i = 0; i < totalItem && panel; ++i) {
        // On Night1 a slot's value is its own index, the kind of number UpdateStateItemCollect
        // looks for. On other nights it is the mission's enum value, as UpdateStateMission
        // expects, and slots past the end of the mission list get None.
        int value = i;
        if (night != ModeGameType::Night1) {
            const MissionInGameController* mission =
                level && i < static_cast<int>(level->listMissionIngame.size())
                    ? level->listMissionIngame[i].Get()
                    : nullptr;
            value = static_cast<int>(mission ? mission->missionIngameName : MissionIngameName::None);
        }
        SlotItemsIngame& slot = SlotItemsIngame::Create(*panel);
        slot.InitData(currentCollect, value);
        slotItemList.emplace_back(&slot);
    }
    // Comes after the slots are built, so a mission completed by this call has a slot to mark.
    if (night == ModeGameType::Night2 && LevelController::Exists())
        LevelController::Instance().CompleteMissionFollowLoseCount();
    EventDispatcher::PostEvent(EventID::SetupItemIngame, this);
}

void GamePlayMenu::SetItemDisplayIngame(int currentValue, int totalValue) {
    if (currentValue > 0)
        if (TaskSlot* row = tasks.taskSlot.Get()) row->UpdateTaskMachine();
    // currentValue is a step, not a new total. With 4 of 5 done a step of 1 shows 5/5; a further
    // one goes past the total and returns, leaving 5/5 on show. A step of 0 brings the counter up
    // without changing the count or the task row.
    numberDisplaytask += currentValue;
    if (numberDisplaytask > totalValue) return;
    itemDisplayCurrent = numberDisplaytask;
    itemDisplayTotal = totalValue;
    if (Text* text = txtItemDisplay.Get())
        text->text = "触摸：\n" + std::to_string(numberDisplaytask) + "/" + std::to_string(totalValue);
    if (GameObject* counter = itemDisplayIngame.Get()) {
        counter->SetActive(true);
        tween::Kill(counter->transform(), true);
        tween::Scale(counter->transform(), 1.1f, 0.15f).SetLoops(2, LoopType::Yoyo);
    }
}

void GamePlayMenu::LoadAlivePanel(int id, int skin, bool hasSkin) {
    // Noted before the early return, so the entry is kept even when no avatar is drawn, as on
    // Night4.
    alivePanels.push_back({id, skin, hasSkin});
    GameObject* row = alivePanel.Get();
    if (!row || GameController::Night() == ModeGameType::Night4) return;
    row->SetActive(true);
    AvatarSlotController& slot = AvatarSlotController::Create(*row);
    slot.InitData(id, skin, hasSkin);
    avatarSloList.emplace_back(&slot);
}

void GamePlayMenu::CheckStateAlive(bool caught, int idChar, int value) {
    for (const Ref<AvatarSlotController>& slot : avatarSloList)
        if (slot && slot->idChar == idChar) slot->UpdateState(caught, value);
}

void GamePlayMenu::UpdateStateItemCollect(int idIcon) {
    for (const Ref<SlotItemsIngame>& slot : slotItemList)
        if (slot && slot->idSlot == idIcon) slot->UpdateStateItemCollect();
}

void GamePlayMenu::UpdateStateMission(MissionIngameName name) {
    // Here idSlot is compared with the mission's value. The task list is told as well, whether or
    // not a slot matched.
    for (const Ref<SlotItemsIngame>& slot : slotItemList)
        if (slot && slot->idSlot == static_cast<int>(name)) slot->UpdateStateMission();
    tasks.MissionDone(name);
}

void GamePlayMenu::LoadTaskMiniGames(int totalTask) {
    // Takes the first missions in the level's order, up to totalTask, with empty entries not
    // counted: 5 missions and a total of 3 give the first 3. With no level an empty list is passed
    // on.
    std::vector<MissionIngameName> missions;
    if (LevelController::Exists())
        for (const auto& mission : LevelController::Instance().listMissionIngame)
            if (mission && static_cast<int>(missions.size()) < totalTask)
                missions.push_back(mission->missionIngameName);
    tasks.LoadTaskMiniGames(missions, gameObject());
}

void GamePlayMenu::UpdateTaskMonster() {
    const GameController* rules = Rules();
    if (!rules || !IsMonsterSide(rules->typeCharacter)) return;
    if (TaskSlot* row = tasks.taskSlot.Get()) row->UpdateTaskMonster();
}

void GamePlayMenu::LoadDataRanking() {
    // Racers go in the order of the level's character list; with no level, Load is still called,
    // with an empty list.
    std::vector<RankingList::Racer> racers;
    if (LevelController::Exists())
        for (const auto& character : LevelController::Instance().listCharacter)
            if (character) racers.push_back({character->id_Player, character->namePlayer});
    ranking.Load(racers, gameObject());
}

void GamePlayMenu::UpgradeRanking(int idValue, int indexRank) {
    ranking.Upgrade(idValue, indexRank);
}

}  // namespace tikkel
