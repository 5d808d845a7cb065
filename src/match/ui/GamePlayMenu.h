#pragma once

#include <string>
#include <vector>

#include "data/types/MissionIngameName.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/routine/Routine.h"
#include "framework/ui/BaseUIMenu.h"
#include "match/TypeCharacter.h"
#include "match/ui/RankingList.h"
#include "match/ui/TaskPanel.h"

namespace tikkel {

class AvatarSlotController;
class Button;
class ControlButtonPlayer;
class GameController;
class GoalPointerLayout;
class Image;
class OffscreenPointer;
class RankSlot;
class SingleJoystick;
class SkeletonAnimation;
class SlotItemsIngame;
class Text;

// The night match HUD: the side choice, the countdown that decides a time-out loss, the goal strip,
// the machine counter, the player's portrait and the action buttons. The match rules open it as the scene's
// first menu; everyone else reaches it through Instance() while the match scene lives.
class GamePlayMenu : public BaseUIMenu {
public:
    static constexpr const char* kIdentifier = "MainUI/GamePlayMenu";
    static constexpr const char* kLayout = "ui/menus/GamePlayMenu.json";
    static constexpr float kNightTime = 45.0f;
    static constexpr float kWarningTime = 10.0f;  // the last seconds tick with a warning
    static constexpr const char* kTimeUpText = "时间到！";
    static constexpr const char* kSettingPopup = "Popup/SettingPopup";
    static constexpr const char* kPortraitRig = "rigs/tikkel.json";
    // Canvas units per rig unit in the portrait: the whole Tikkel in the frame, and a monster, which stands
    // about two and a half times as tall.
    static constexpr float kPortraitScale = 80.0f;
    static constexpr float kPortraitMonsterScale = 32.0f;

    struct AlivePanel {
        int id = 0;
        int skin = 0;
        bool hasSkin = false;
    };

    // Widgets, bound by object name in the template.
    Ref<Button> settingButton;
    Ref<Button> btnChooseTikkel;
    Ref<Button> btnChoosePlushorMonster;
    Ref<GameObject> chooseCharacterPopup;
    Ref<Text> txtTimeGame;
    Ref<GameObject> itemDisplayIngame;  // the machine counter
    Ref<Text> txtItemDisplay;
    Ref<GameObject> itemCollectPanel;  // the goal strip
    Ref<SingleJoystick> joystick;      // handed to the referee when set
    Ref<GameObject> alivePanel;        // the row of avatars
    // The action buttons, each a ControlButtonPlayer; the attack button is interactable only with
    // something in reach.
    Ref<Button> attackHandBtn;
    Ref<GameObject> cabinetHideBtn;
    Ref<ControlButtonPlayer> skillDrop;
    Ref<Image> iconAttack;
    Ref<Image> imageDropSkill;
    Ref<Button> missionButton;
    Ref<Image> missionButtonImage;
    Ref<SkeletonAnimation> characterTikkel;  // the player's portrait

    // The action icons: the attack by the side played, the skill by Tikkel or monster.
    std::string iconTikkel = "art/ui/hud/icon_attack_tikkel.svg";
    std::string iconPlushor = "art/ui/hud/icon_attack_plushor.svg";
    std::string iconSpindla = "art/ui/hud/icon_attack_spindla.svg";
    std::string iconCratto = "art/ui/hud/icon_attack_cratto.svg";
    std::string iconStrawTikkel = "art/ui/hud/icon_straw_tikkel.svg";
    std::string iconStrawMonster = "art/ui/hud/icon_straw_monster.svg";
    std::string iconMission = "art/ui/hud/icon_task.svg";  // while no mini-task picture is known
    std::string iconMachine = "art/level/machine.svg";     // in the machine nights' goal pointers

    float timeGamePlay = kNightTime;          // the night's total time
    float currentTimeCountdown = kNightTime;  // seconds left
    bool countdownRunning = false;
    std::vector<std::string> listNamePlayer;  // random bot names, one per bot
    std::vector<Ref<SlotItemsIngame>> slotItemList;
    int itemsCollectSlots = 0;
    int currentCollect = 0;  // the key-picture set drawn for this match
    int numberDisplaytask = 0;
    int itemDisplayCurrent = 0;
    int itemDisplayTotal = 0;
    int ranMonster = 0;
    std::vector<AlivePanel> alivePanels;  // every avatar asked for, the race night's included
    std::vector<Ref<AvatarSlotController>> avatarSloList;
    RankingList ranking;  // the race night's standings, in their panel
    TaskPanel tasks;      // the slide-out task list
    int currentPictureIndex = 0;
    // Pointers at the night's goals out of view, shown once time runs short.
    std::vector<Ref<OffscreenPointer>> goalPointers;

    static bool Exists() { return static_cast<bool>(instance_); }
    static GamePlayMenu& Instance();

    // The template: its layout and this component, bound by child names.
    static void BuildTemplate(GameObject& root);
    // "mm:ss", or "hh:mm:ss" above an hour; each part truncated.
    static std::string TimeText(float seconds);

    void Awake() override;
    void Start() override;
    void Update() override;
    // The HUD gone (a won or lost night empties the menus): its stick goes with it.
    void OnDisable() override { ShowStick(false); }
    void OnDestroy() override;

    void ChooseTikkel();
    void ChooseMonster();
    // Starts the night: the level spawns everyone, the referee lets the match run and the tick begins.
    void StartCountdown();
    // Restarts the tick from the time left; a tick still waiting is replaced, never doubled.
    void ContinueCountDownTime();
    void ContinueCountdown() { ContinueCountDownTime(); }
    // Extra time bought after a time-out: the remote extra seconds become the time left and the night
    // goes on.
    void MoreTime();
    // The more-time booster: the remote extra seconds on the night's total, all of it left.
    void SetMoreTimeCountdown();
    void OpenSettingPopup();
    // The back key in the night opens the settings, as their button does; before the night has
    // started (the side choice) there is nothing to go back to.
    void HandleSafeChoice() override;
    // Keys and pads pick a side; once the night is on the stick walks and the buttons have their keys.
    bool UsesNavigation() const override;

    GameObject* ItemCollectPanel() const { return itemCollectPanel.Get(); }
    void LoadItemsCollectIngame(int totalItem);
    void SetItemDisplayIngame(int currentValue, int totalValue);
    void LoadAlivePanel(int id, int skin, bool hasSkin);
    // A ranking row per character, the player last, and the ranking panel shown.
    void LoadDataRanking();
    // The skill button with the straw for a Tikkel player, the monster decoy otherwise.
    void ActiveSkillDropButton(bool value);
    // `caught` when the character has just been caught; otherwise `value` more keys for it.
    void CheckStateAlive(bool caught, int idChar, int value);
    // Character `idValue` has reached race checkpoint `indexRank` (1..4).
    void UpgradeRanking(int idValue, int indexRank);
    const std::vector<Ref<RankSlot>>& ListRanking() const { return ranking.listRanking; }
    // A hidden pointer to a place of the level (the start point a carried key goes to, the machine
    // night's exit), named `name` and showing `icon`; whoever needs it shows it.
    GameObject* PointAtPlace(GameObject& place, const char* name, const char* icon);
    // The goal-strip slots showing key `idIcon` light up as delivered.
    void UpdateStateItemCollect(int idIcon);
    // The goal-strip slots and task rows of that mini-task show it done.
    void UpdateStateMission(MissionIngameName name);

    void SetTaskClick() { tasks.SetTaskClick(); }
    // Task rows: one per mission point (the first `totalTask`), the monster's catch count, the machine
    // touches.
    void LoadTaskMiniGames(int totalTask);
    void LoadTaskCharMonster(int value) { tasks.LoadTaskCharMonster(value, gameObject()); }
    void LoadTaskMachine(int value) { tasks.LoadTaskMachine(value, gameObject()); }
    // A character was caught: the monster player's catch row counts it.
    void UpdateTaskMonster();
    // Shown with the picture of the mini-task the player stands at; hiding it forgets that mini-task.
    void SetActiveMissionButton(bool active);

private:
    static inline Ref<GamePlayMenu> instance_;
    RoutineHandle tick_;
    Ref<GoalPointerLayout> pointerLayout_;
    std::vector<Ref<OffscreenPointer>> placePointers_;  // to the start point and the exit

    Color timeTextColor_ = Color::White();

    void ChooseSide(TypeCharacter side, const char* roleName, const std::string& attackIcon);
    void DressPortrait();
    void ShowTime();
    // The night's goal as the task panel's first line.
    void ShowGoal();
    // The stick and the attack button: there is nothing to steer or hit before the night starts.
    void ShowControls(bool show);
    void ShowStick(bool show);
    bool controlsShown_ = false;
    void TimeUpEffect();
    // Points at every goal still to reach: keys, mission points or machines by night.
    void PointAtGoals();
    // Keeps the pointers clear of the HUD's controls and of each other.
    void LayOutPointers();
    Routine CountDownTime();
    Routine OpenShopWhenLevelStands();
};

}  // namespace tikkel
