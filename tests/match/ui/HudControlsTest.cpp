/*
 * Checks the controls of the HUD built from its template: time bonuses, skill, attack, mission and
 * settings buttons, the portrait, goal pointer badges and the race night's layout on three
 * screens. StartMatch creates the HUD, so catalogues, the selected skin and the screen size are
 * set before it, while sides and flags are changed after it. The remote records have a live and a
 * default form, and the tests switch between them by filling or emptying the live one. Catalogues
 * are local to a test and lent to the shared data by pointer, so they are taken back at its end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/catalogues/ItemsIngameData.h"
#include "data/catalogues/MissionIngameData.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonData.h"
#include "engine/core/Resources.h"
#include "engine/render/Camera.h"
#include "engine/system/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/OffscreenPointer.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "framework/ui/CanvasManager.h"
#include "match/animation/SkeletonAnimHelper.h"
#include "match/monsters/MonsterBody.h"
#include "match/ui/ControlButtonPlayer.h"
#include "match/world/KeyLevel.h"
#include "match/world/MissionInGameController.h"
#include "services/remoteconfig/RemoteConfig.h"
#include "tests/match/MatchFixture.h"
#include "tests/support/LogCapture.h"

namespace tikkel {
namespace {

// The shipped HUD on the fixture level, with the remote records in place.
class HudControlsTest : public test::MatchFixture {
protected:
    RemoteConfig* remote = nullptr;

    void SetUp() override {
        test::MatchFixture::SetUp();
        // Asks for the full HUD from the template, and has to be set before a test calls
        // StartMatch.
        hudFromTemplate = true;
        remote = CreateGameObject("RemoteConfig")->AddComponent<RemoteConfig>();
    }
    void TearDown() override {
        // The canvas manager is static, so its popups are dropped first, while the match they were
        // opened over still exists.
        CanvasManager::ResetForTests();
        test::MatchFixture::TearDown();
    }
    Text& Clock() { return *hud->txtTimeGame; }
    // Runs the clock out so the night is lost by time-out, and waits for the result popup.
    void LoseOnTime() {
        // With nothing left the tick after one second loses the night. The further 1.6 s leave
        // time for the result popup.
        hud->currentTimeCountdown = 0.0f;
        Advance(1.05);
        ASSERT_TRUE(Rules().isLose);
        ASSERT_FALSE(hud->countdownRunning);
        Advance(1.6);
    }
};

TEST_F(HudControlsTest, MoreTimeGivesTheRemoteSecondsElseTheDefaultsAndOneTick) {
    StartMatch(ModeGameType::Night1);
    hud->ChooseTikkel();
    hud->StartCountdown();  // the booster shop closed
    // Kept from before the loss, to show later that the red of the time-up text does not stay.
    const Color normal = Clock().color();
    struct Case {
        const char* what;
        bool live;
        int seconds;
    };
    for (const Case& c : {Case{"live record", true, 7}, Case{"default record", false, 12}}) {
        SCOPED_TRACE(c.what);
        remote->gameRemoteDF.MoreTimeLoseNormal = 12;
        if (c.live) {
            // The live record starts as a copy of the default one and differs only in the seconds,
            // so a result of 7 can have come only from it.
            remote->gameRemote = remote->gameRemoteDF;
            remote->gameRemote->MoreTimeLoseNormal = 7;
        } else {
            // Without a live record the default one counts, which gives 12 seconds.
            remote->gameRemote.reset();
        }
        LoseOnTime();
        EXPECT_EQ(Clock().text, GamePlayMenu::kTimeUpText);

        hud->MoreTime();
        EXPECT_FALSE(Rules().isLose);
        EXPECT_FLOAT_EQ(hud->currentTimeCountdown, static_cast<float>(c.seconds));
        EXPECT_EQ(Clock().text, GamePlayMenu::TimeText(static_cast<float>(c.seconds)));
        EXPECT_EQ(Clock().color(), normal) << "the time-out red is gone";
        hud->ContinueCountdown();  // a second restart must not start a second tick
        // Two ticks pass. With two clocks running the time would drop by four instead.
        Advance(2.05);
        EXPECT_FLOAT_EQ(hud->currentTimeCountdown, static_cast<float>(c.seconds - 2)) << "one tick a second";
        EXPECT_TRUE(hud->countdownRunning);
    }
}

TEST_F(HudControlsTest, TheTimeBoosterAddsTheRemoteSecondsElseTheDefaults) {
    StartMatch(ModeGameType::Night1);
    remote->boosterNormalConfigDF.MoreTimeBooster = 4;
    // Both records are filled with different values: the live one takes 45 to 55, and once it is
    // gone the default one takes 55 to 59.
    remote->boosterNormalConfig = BoosterNormalConfig{};
    remote->boosterNormalConfig->MoreTimeBooster = 10;
    hud->SetMoreTimeCountdown();
    EXPECT_FLOAT_EQ(hud->timeGamePlay, 55.0f);
    EXPECT_FLOAT_EQ(hud->currentTimeCountdown, 55.0f);

    remote->boosterNormalConfig.reset();
    hud->SetMoreTimeCountdown();
    // A second booster adds to the time already raised, not to the night's original time.
    EXPECT_FLOAT_EQ(hud->timeGamePlay, 59.0f);
    EXPECT_EQ(Clock().text, "00:59");

    hud->ChooseTikkel();
    hud->StartCountdown();  // the booster shop closed
    EXPECT_FLOAT_EQ(hud->currentTimeCountdown, 59.0f) << "the night starts with the boosted time";
}

TEST_F(HudControlsTest, TheSkillButtonShowsTheDecoyOfTheSidePlayed) {
    StartMatch(ModeGameType::Night1);
    GameObject& skill = hud->skillDrop->gameObject();
    EXPECT_FALSE(skill.activeSelf()) << "only the straw booster brings the skill button";
    EXPECT_EQ(hud->skillDrop->type_buttoncontrol, ControlButtonPlayer::TYPE_BUTTONCONTROL::USESKILL);
    EXPECT_TRUE(hud->skillDrop->countdownPanel) << "the skill button carries its cooldown sweep";

    const struct {
        TypeCharacter side;
        const std::string& icon;
    } cases[] = {{TypeCharacter::Tikkel, hud->iconStrawTikkel},
                 {TypeCharacter::PlushorMonster, hud->iconStrawMonster},
                 {TypeCharacter::CrattoMonster, hud->iconStrawMonster}};
    for (const auto& c : cases) {
        // The side is set directly, without the choice, because the icon is picked anew each time
        // the button is shown.
        Rules().typeCharacter = c.side;
        hud->ActiveSkillDropButton(true);
        EXPECT_TRUE(skill.activeSelf());
        EXPECT_EQ(hud->imageDropSkill->sprite, c.icon) << static_cast<int>(c.side);
        hud->ActiveSkillDropButton(false);
        EXPECT_FALSE(skill.activeSelf());
    }
}

TEST_F(HudControlsTest, TheAttackIconFollowsTheRoleChosen) {
    StartMatch(ModeGameType::Night1);
    const std::map<TypeCharacter, std::string> icons = {{TypeCharacter::Tikkel, hud->iconTikkel},
                                                        {TypeCharacter::PlushorMonster, hud->iconPlushor},
                                                        {TypeCharacter::SpindlaMonster, hud->iconSpindla},
                                                        {TypeCharacter::CrattoMonster, hud->iconCratto}};
    // The four icons must differ, or the comparisons below could not tell a wrong one from the
    // right one.
    EXPECT_EQ(
        std::set<std::string>({hud->iconTikkel, hud->iconPlushor, hud->iconSpindla, hud->iconCratto}).size(),
        4u);
    hud->ChooseTikkel();
    EXPECT_EQ(hud->iconAttack->sprite, hud->iconTikkel);
    Random::Seed(5);
    std::set<TypeCharacter> seen;
    // Forty draws from a fixed seed are enough to bring up all three monsters, so each icon is
    // compared at least once.
    for (int i = 0; i < 40; ++i) {
        hud->ChooseMonster();
        seen.insert(Rules().typeCharacter);
        EXPECT_EQ(hud->iconAttack->sprite, icons.at(Rules().typeCharacter));
    }
    EXPECT_EQ(seen.size(), 3u) << "every monster came up";
    EXPECT_FALSE(hud->attackHandBtn->gameObject().activeSelf()) << "nothing to hit before the night starts";
    hud->StartCountdown();  // the booster shop closed
    EXPECT_TRUE(hud->attackHandBtn->gameObject().activeSelf());
}

// Keys and pads pick the side; in the night the same keys walk, so they no longer move over the HUD.
TEST_F(HudControlsTest, KeysPickTheSideAndThenWalk) {
    StartMatch(ModeGameType::Night1);
    EXPECT_TRUE(hud->UsesNavigation());
    hud->ChooseTikkel();
    hud->StartCountdown();  // the booster shop closed
    EXPECT_FALSE(hud->UsesNavigation());
}

TEST_F(HudControlsTest, TheMissionButtonShowsTheMiniTaskAndHidingItForgetsIt) {
    // The catalogue holds a single mission, so that a second one can stand for a mission without a
    // picture.
    MissionIngameData missions;
    missions.missionIngameInfo = {{"Wiring", MissionIngameName::Wiring, "art/catalogues/missions/Wiring.svg",
                                   "art/catalogues/missions/Wiring_done.svg", ""}};
    data->missionIngameData = &missions;
    StartMatch(ModeGameType::Night2);
    Button& button = *hud->missionButton;
    EXPECT_FALSE(button.gameObject().activeSelf()) << "hidden when the HUD opens";

    // The mission is set before the button is shown, since the button takes its picture and the
    // mini-task it opens from it.
    Rules().activeMission = MissionIngameName::Wiring;
    hud->SetActiveMissionButton(true);
    EXPECT_TRUE(button.gameObject().activeSelf());
    EXPECT_TRUE(button.interactable);
    EXPECT_EQ(hud->missionButtonImage->sprite, "art/catalogues/missions/Wiring.svg");
    PointerEventData press;
    button.GetComponent<ControlButtonPlayer>()->OnPointerDown(press);
    EXPECT_EQ(LastOpened(), "MiniTask/WiringTask");

    hud->SetActiveMissionButton(false);
    EXPECT_FALSE(button.gameObject().activeSelf());
    EXPECT_FALSE(button.interactable);
    // Hiding also clears the active mission, so it has to be set again before the button is next
    // shown.
    EXPECT_EQ(Rules().activeMission, MissionIngameName::None);

    // A mission without a catalogue entry falls back to the HUD's general mission icon.
    Rules().activeMission = MissionIngameName::CloseBox;  // not in this catalogue
    hud->SetActiveMissionButton(true);
    EXPECT_EQ(hud->missionButtonImage->sprite, hud->iconMission);
    // The catalogue is a local of this test, so the shared data must not keep pointing to it.
    data->missionIngameData = nullptr;
}

// The pictures a skin puts on the rig, slot by slot.
std::multiset<std::string> Pictures(const Skin& skin) {
    // A multiset ignores the order of the attachments but keeps repeats. Each entry joins slot
    // number and image, so the same picture in another slot counts as a difference.
    std::multiset<std::string> pictures;
    skin.ForEach(
        [&](int slot, const RegionAttachment& a) { pictures.insert(std::to_string(slot) + a.image); });
    return pictures;
}

TEST_F(HudControlsTest, ThePortraitWearsTheSelectedSkinAndIdles) {
    // The selection is made before the match starts, because the portrait is dressed while the HUD
    // is built.
    data->SetSkinSelectedID(5);
    StartMatch(ModeGameType::Night1);
    SkeletonAnimation& portrait = *hud->characterTikkel;
    ASSERT_TRUE(portrait.valid());
    const Skin* shown = portrait.skeleton()->skin();
    const Skin* selected = portrait.skeleton()->data().FindSkin("Char/B5");
    ASSERT_TRUE(shown && selected);
    // The pictures are compared rather than the skin objects, so the portrait may wear a skin of
    // its own as long as it looks the same.
    EXPECT_EQ(Pictures(*shown), Pictures(*selected));
    EXPECT_TRUE(SkeletonAnimHelper::IsCurrentAnimation(portrait, "idle"));
}

// On a monster side the portrait shows the monster played, and the Tikkel again when the Tikkel is chosen.
TEST_F(HudControlsTest, ThePortraitShowsTheSidePlayed) {
    StartMatch(ModeGameType::Night1);
    SkeletonAnimation& portrait = *hud->characterTikkel;
    // Loads the rig afresh and counts its bones, which serves to tell the rigs apart. A rig that
    // fails to load gives zero and so cannot match a valid portrait.
    const auto bonesOf = [](const char* rig) {
        SkeletonAnimation fresh;
        return fresh.LoadSkeletonData(rig) ? fresh.skeleton()->data().bones.size() : 0u;
    };
    Random::Seed(5);
    std::set<TypeCharacter> seen;
    for (int i = 0; i < 20; ++i) {
        hud->ChooseMonster();
        const TypeCharacter side = Rules().typeCharacter;
        seen.insert(side);
        ASSERT_TRUE(portrait.valid());
        // The index is negative when the rig has no such bone, so this tells a monster's rig from
        // the Tikkel's.
        EXPECT_GE(portrait.skeleton()->data().FindBone("reach"), 0) << "a monster's rig";
        EXPECT_EQ(portrait.skeleton()->data().bones.size(), bonesOf(MonsterRigOf(side)));
        EXPECT_TRUE(SkeletonAnimHelper::IsCurrentAnimation(portrait, "idle"));
    }
    EXPECT_EQ(seen.size(), 3u);
    hud->ChooseTikkel();
    EXPECT_EQ(portrait.skeleton()->data().bones.size(), bonesOf(GamePlayMenu::kPortraitRig));
    EXPECT_NE(portrait.skeleton()->data().FindSkin("Char/B0"), nullptr);
}

// The picture in a goal pointer's badge, empty when it has none.
std::string BadgeIcon(const OffscreenPointer& pointer) {
    // The cast is needed because the search takes a mutable object; the pointer is only read here.
    GameObject* icon = UiFactory::FindChild(const_cast<GameObject&>(pointer.gameObject()), "Icon");
    return icon ? icon->GetComponent<Image>()->sprite : std::string();
}

// Runs the same fixture once for each night listed below.
class GoalPointerIcons : public HudControlsTest, public ::testing::WithParamInterface<ModeGameType> {};

TEST_P(GoalPointerIcons, ShowWhatEachPointerLeadsTo) {
    ItemsIngameData items;
    // Two sets of six pieces with different names, so a picture from the wrong set or for the
    // wrong key is noticed.
    items.listItemIngame = {{{"a0", "a1", "a2", "a3", "a4", "a5"}, {}, ""},
                            {{"b0", "b1", "b2", "b3", "b4", "b5"}, {}, ""}};
    MissionIngameData missions;
    data->itemsIngameData = &items;
    data->missionIngameData = &missions;
    StartMatch(GetParam());
    hud->ChooseTikkel();
    hud->StartCountdown();  // the booster shop closed
    // Every mission point's own picture, known once the level has drawn its mini-tasks.
    for (const auto& point : Level().listMissionIngame) {
        const std::string name(ToString(point->missionIngameName));
        // The data holds a pointer to this catalogue, so entries added after the start are still
        // seen when the pointers are made.
        missions.missionIngameInfo.push_back({name, point->missionIngameName, "pictures/" + name, "", ""});
    }
    // The next tick brings the time to 19, when the goal pointers appear.
    hud->currentTimeCountdown = 20.0f;
    Advance(1.05);
    ASSERT_FALSE(hud->goalPointers.empty());
    std::set<std::string> pictures;
    for (const Ref<OffscreenPointer>& pointer : hud->goalPointers) {
        GameObject* goal = pointer->target();
        // The kind of goal decides the picture: a key shows its piece from the set in play, a
        // mission point its own picture, and a goal that is neither shows the machine icon.
        std::string expected = hud->iconMachine;
        if (const KeyLevel* key = goal->GetComponent<KeyLevel>())
            expected = items.listItemIngame[hud->currentCollect].items[key->idIcon];
        else if (const MissionInGameController* point = goal->GetComponent<MissionInGameController>())
            expected = "pictures/" + std::string(ToString(point->missionIngameName));
        EXPECT_EQ(BadgeIcon(*pointer), expected) << goal->name();
        pictures.insert(BadgeIcon(*pointer));
    }
    if (GetParam() == ModeGameType::Night1) {
        EXPECT_EQ(pictures.size(), hud->goalPointers.size()) << "each key shows its own piece";
    }
    data->itemsIngameData = nullptr;
    data->missionIngameData = nullptr;
}

INSTANTIATE_TEST_SUITE_P(Nights, GoalPointerIcons,
                         ::testing::Values(ModeGameType::Night1, ModeGameType::Night2, ModeGameType::Night3));

// A widget's drawn rectangle in screen pixels, y up.
Rect ScreenRectOf(const GameObject& widget) {
    // Takes the smallest and largest coordinates of the corners, so neither their order nor a
    // mirrored widget can give a negative width or height.
    const auto corners = widget.GetComponent<RectTransform>()->GetWorldCorners();
    Vector2 low = corners[0], high = corners[0];
    for (const Vector2 c : corners) {
        low = {std::min(low.x, c.x), std::min(low.y, c.y)};
        high = {std::max(high.x, c.x), std::max(high.y, c.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// The race night's HUD on a wide, a nearly square and an upright phone screen.
class RaceHudOnScreens : public HudControlsTest, public ::testing::WithParamInterface<Vector2> {
protected:
    void SetUp() override {
        // The canvases read this size when no real screen is there, so it is set before the
        // fixture builds anything. It is static, and TearDown puts the usual size back for other
        // tests.
        Canvas::SetFallbackScreenSize(GetParam());
        HudControlsTest::SetUp();
    }
    void TearDown() override {
        HudControlsTest::TearDown();
        Canvas::SetFallbackScreenSize({1920.0f, 1080.0f});
    }
    // The race night with its shop closed, the HUD on a canvas of the screen as the game shows it.
    void StartRace() {
        StartMatch(ModeGameType::Night4);
        GameObject* screen = CreateGameObject("HudCanvas");
        screen->AddComponent<RectTransform>();
        screen->AddComponent<Canvas>();
        // Moved without keeping its world position, so the HUD takes its place from the new
        // canvas.
        hud->transform().SetParent(&screen->transform(), false);
        hud->StartCountdown();
        // A few frames let the layout settle before rectangles are measured.
        Advance(0.1);
    }
    // Turns canvas units into screen pixels: at a scale of 0.5, a gap of 16 units is 8 pixels. It
    // is zero when the task panel is under no canvas.
    float Scale() const {
        const Canvas* canvas = hud->tasks.taskPanel->canvas();
        return canvas ? canvas->scaleFactor() : 0.0f;
    }
};

TEST_P(RaceHudOnScreens, TheLeftColumnKeepsItsPanelsApart) {
    StartRace();
    GameObject& root = hud->gameObject();
    // Listed from top to bottom, since each panel is compared with the one below it.
    const std::vector<GameObject*> column = {UiFactory::FindChild(root, "PortraitFrame"),
                                             hud->ranking.rankPanel.Get(),
                                             &hud->tasks.taskPanel->gameObject()};
    const float gap = 16.0f * Scale();
    for (size_t i = 0; i + 1 < column.size(); ++i) {
        ASSERT_TRUE(column[i] && column[i]->activeInHierarchy());
        ASSERT_TRUE(column[i + 1]->activeInHierarchy());
        const Rect above = ScreenRectOf(*column[i]), below = ScreenRectOf(*column[i + 1]);
        // With y pointing up, the gap runs from the upper panel's bottom edge to the lower panel's
        // top edge. A bottom at 600 over a top at 580 leaves 20 pixels, enough for the 16 needed
        // at scale 1.
        EXPECT_GE(above.y - below.yMax(), gap) << column[i]->name() << " over " << column[i + 1]->name();
    }
    const Rect tasks = ScreenRectOf(*column.back());
    EXPECT_GE(tasks.y, 0.0f) << "the task panel stays on the screen";
}

TEST_P(RaceHudOnScreens, AGoalPointerOnTheLeftStaysOffTheColumnsPanels) {
    StartRace();
    GameObject* place = CreateGameObject("Place");
    GameObject* pointerObject = hud->PointAtPlace(*place, "PlacePointer", "art/level/start.svg");
    pointerObject->SetActive(true);
    const auto& pointer = *pointerObject->GetComponent<OffscreenPointer>();
    const float radius = 64.0f * Scale();
    // Round the screen's left half, from the top corner down to the bottom one.
    for (int degrees = 95; degrees <= 265; degrees += 10) {
        SCOPED_TRACE(degrees);
        const Vector2 centre = Camera::main()->transform().position();
        // Puts the goal 100 units from the camera's centre, far off the screen, so that its
        // pointer must show. 90 degrees is straight up and 180 is left. The centre is read again
        // on each round because the camera may have moved.
        place->transform().SetPosition(centre + Vector2{100.0f, 0.0f}.Rotated(static_cast<float>(degrees)));
        Advance(1.0 / 30.0);
        ASSERT_TRUE(pointer.showing());
        const Vector2 at = pointer.transform().position();
        for (GameObject* panel : {hud->ranking.rankPanel.Get(), &hud->tasks.taskPanel->gameObject(),
                                  UiFactory::FindChild(hud->gameObject(), "characterTikkel")}) {
            const Rect r = ScreenRectOf(*panel);
            // The point of the panel closest to the pointer. If the pointer's centre lies on the
            // panel this is the centre itself, the distance is zero and the check fails.
            const Vector2 nearest{std::clamp(at.x, r.x, r.xMax()), std::clamp(at.y, r.y, r.yMax())};
            EXPECT_GE(Vector2::Distance(at, nearest), radius - 1.0f) << panel->name();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, RaceHudOnScreens,
                         ::testing::Values(Vector2{1920.0f, 1080.0f}, Vector2{1024.0f, 768.0f},
                                           Vector2{720.0f, 1560.0f}),
                         [](const ::testing::TestParamInfo<Vector2>& screen) {
                             // Names each case after its screen, such as 1920x1080. The casts drop
                             // the decimals, because a test name may not contain a dot.
                             return std::to_string(static_cast<int>(screen.param.x)) + "x" +
                                    std::to_string(static_cast<int>(screen.param.y));
                         });

// Stands in for the settings popup and keeps what it was opened with.
class RecordingPopup : public BaseUIMenu {
public:
    // Static because the canvas manager creates the popup itself and the test has no hold on the
    // instance.
    static inline MenuParams received;
    void Init(const MenuParams& initParams) override {
        received = initParams;
        BaseUIMenu::Init(initParams);
    }
};

TEST_F(HudControlsTest, TheSettingsButtonOpensThePausedSettingsAndAMissingPopupOnlyLogs) {
    StartMatch(ModeGameType::Night1);
    {
        // Nothing is registered for the popup yet, so the first click can only ask for it and log
        // that it is missing.
        test::LogCapture log;
        hud->settingButton->onClick.Invoke();
        EXPECT_EQ(LastOpened(), GamePlayMenu::kSettingPopup);
        EXPECT_TRUE(log.ContainsText(GamePlayMenu::kSettingPopup)) << "a missing popup is reported";
    }
    const std::string resource = CanvasManager::DefaultDataPath + GamePlayMenu::kSettingPopup;
    // From here on the same click finds a popup, which records its parameters.
    Resources::Register(
        resource, [](GameObject& root) { root.AddComponent<RecordingPopup>()->_UILayer = eUILayer::Popup; });
    // Emptied before each opening, so that a single parameter afterwards proves the popup was
    // opened again.
    RecordingPopup::received.clear();
    hud->settingButton->onClick.Invoke();
    ASSERT_EQ(RecordingPopup::received.size(), 1u);
    EXPECT_FALSE(std::any_cast<bool>(RecordingPopup::received.front()))
        << "opened from the match, not the home";

    // The back key opens them too: at the side choice (the only way home from there) and once the night
    // is on.
    CanvasManager::PopAllLayer(eUILayer::Popup);
    RecordingPopup::received.clear();
    // Called as the back key would call it, first at the side choice and later in the running
    // night.
    hud->HandleSafeChoice();
    ASSERT_EQ(RecordingPopup::received.size(), 1u);
    // The popup is closed before the next step, so that the later opening is a new one with its
    // own Init.
    CanvasManager::PopAllLayer(eUILayer::Popup);
    RecordingPopup::received.clear();
    hud->ChooseTikkel();
    CanvasManager::PopAllLayer(eUILayer::Popup);  // the booster shop, closed
    hud->StartCountdown();
    hud->HandleSafeChoice();
    // Unregistered before the last assertion, which would leave the test on failure and keep the
    // popup registered for the tests after it.
    Resources::Unregister(resource);
    ASSERT_EQ(RecordingPopup::received.size(), 1u);
    EXPECT_FALSE(std::any_cast<bool>(RecordingPopup::received.front()));
}

}  // namespace
}  // namespace tikkel
