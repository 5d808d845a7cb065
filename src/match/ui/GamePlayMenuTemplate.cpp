#include "engine/animation/SkeletonAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SkeletonGraphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiLayoutLoader.h"
#include "engine/ui/WidgetBinding.h"
#include "match/ui/ControlButtonPlayer.h"
#include "match/ui/GamePlayMenu.h"
#include "match/ui/RankSlot.h"
#include "match/ui/TaskPanelFit.h"

// The HUD object made from its layout: widgets bound by their names, the action buttons given their
// kinds and keys, the portrait its rig.
namespace tikkel {
namespace {

constexpr float kSkillCooldown = 5.0f;
const Color kActionDisabled{0.5f, 0.5f, 0.6f, 1.0f};

ControlButtonPlayer* AddAction(GameObject& root, const char* name,
                               ControlButtonPlayer::TYPE_BUTTONCONTROL type, const char* hotkey) {
    GameObject* button = UiFactory::FindChild(root, name);
    if (!button) return nullptr;
    ControlButtonPlayer* action = button->AddComponent<ControlButtonPlayer>();
    action->type_buttoncontrol = type;
    action->hotkey = hotkey;
    // Out of use it greys but stays solid, so the face never melts into the night behind it.
    if (Button* face = button->GetComponent<Button>()) face->colors.disabled = kActionDisabled;
    return action;
}

}  // namespace

void GamePlayMenu::BuildTemplate(GameObject& root) {
    root.AddComponent<RectTransform>()->Stretch();
    UiLayoutLoader::Load(kLayout, root);
    GamePlayMenu* menu = root.AddComponent<GamePlayMenu>();
    menu->_UILayer = eUILayer::Menu;
    menu->settingButton = BoundWidget<Button>(root, "settingButton");
    // The gear is for fingers and the mouse: keys and pads have the back key, and their ring starts on
    // the side choice rather than on the gear drawn over it.
    if (Button* gear = menu->settingButton.Get()) gear->navigable = false;
    menu->btnChooseTikkel = BoundWidget<Button>(root, "btnChooseTikkel");
    menu->btnChoosePlushorMonster = BoundWidget<Button>(root, "btnChoosePlushorMonster");
    menu->chooseCharacterPopup = BoundObject(root, "chooseCharacterPopup");
    menu->txtTimeGame = BoundWidget<Text>(root, "txtTimeGame");
    menu->itemDisplayIngame = BoundObject(root, "itemDisplayIngame");
    menu->txtItemDisplay = BoundWidget<Text>(root, "txtItemDisplay");
    menu->itemCollectPanel = BoundObject(root, "ItemCollectPanel");
    menu->alivePanel = BoundObject(root, "alivePanel");

    // Keys for a keyboard player: Space to attack, E for the cabinet, F for the mini-task, Q for the skill.
    using Type = ControlButtonPlayer::TYPE_BUTTONCONTROL;
    if (ControlButtonPlayer* attack = AddAction(root, "attackHandBtn", Type::HANDSHOOT, "space"))
        menu->attackHandBtn = attack->GetComponent<Button>();
    if (ControlButtonPlayer* cabinet = AddAction(root, "cabinetHideBtn", Type::CABINET, "e"))
        menu->cabinetHideBtn = &cabinet->gameObject();
    if (ControlButtonPlayer* mission = AddAction(root, "missionButton", Type::MISSION, "f"))
        menu->missionButton = mission->GetComponent<Button>();
    if (ControlButtonPlayer* skill = AddAction(root, "skillDrop", Type::USESKILL, "q")) {
        skill->coundownOriginal = kSkillCooldown;
        skill->countdownPanel = BoundWidget<Image>(root, "countdownPanel");
        skill->txtTimeCountdown = BoundWidget<Text>(root, "txtTimeCountdown");
        menu->skillDrop = skill;
    }
    menu->iconAttack = BoundWidget<Image>(root, "iconAttack");
    menu->imageDropSkill = BoundWidget<Image>(root, "imageDropSkill");
    menu->missionButtonImage = BoundWidget<Image>(root, "missionButtonImage");
    if (GameObject* portrait = UiFactory::FindChild(root, "characterTikkel")) {
        auto* rig = portrait->AddComponent<SkeletonAnimation>();
        rig->LoadSkeletonData(kPortraitRig);
        portrait->AddComponent<SkeletonGraphic>()->unitsPerRigUnit = kPortraitScale;
        menu->characterTikkel = rig;
    }
    menu->ranking.rankPanel = BoundObject(root, "rankPanel");
    menu->ranking.contentRanking = BoundObject(root, "contentRanking");
    if (GameObject* pinned = UiFactory::FindChild(root, "rankPlayer")) {
        RankSlot& row = RankSlot::Create(*pinned);
        row.gameObject().SetActive(false);
        menu->ranking.rankPlayer = &row;
    }
    if (GameObject* panel = UiFactory::FindChild(root, "taskPanel")) {
        menu->tasks.taskPanel = panel->GetComponent<RectTransform>();
        panel->AddComponent<TaskPanelFit>()->panel = menu->tasks.taskPanel;
    }
    menu->tasks.btnTaskClick = BoundWidget<Button>(root, "btnTaskClick");
    menu->tasks.scrollTask = BoundObject(root, "scrollTask");
    menu->tasks.PointTab();
}

}  // namespace tikkel
