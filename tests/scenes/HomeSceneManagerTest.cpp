/*
 * Checks what the home scene opens on arrival and what a night tile starts. The daily reward rule
 * is tested as a pure function over a table of days, with no engine running. The remaining tests
 * load the real HomeScene through SceneFixture, clear the popups that its start may have opened,
 * and then trigger one check or click themselves. They share static state, namely the prefab
 * registry, the canvas stack and the profile flag, so setup and teardown must put it back.
 */
#include "data/GameData.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "scenes/HomeSceneManager.h"
#include "services/ads/API.h"
#include "tests/scenes/SceneFixture.h"

namespace tikkel {
namespace {

struct DailyCase {
    const char* what;
    int firstDay, dayClamReward, indexOfDayDaily, countGamePlay;
    bool shows;
};

// A fixed day keeps the table independent of the calendar; the rows only place other days before
// it, such as kToday - 3 = 117.
constexpr int kToday = 120;

class DailyDecisionTest : public ::testing::TestWithParam<DailyCase> {};

TEST_P(DailyDecisionTest, TheDailyRewardOpensOnlyWhenItsDayHasCome) {
    const DailyCase& c = GetParam();
    EXPECT_EQ(HomeSceneManager::ShouldShowDaily(c.firstDay, c.dayClamReward, c.indexOfDayDaily,
                                                c.countGamePlay, kToday),
              c.shows)
        << c.what;
}

// On the first day the reward needs exactly one match and no claim today. On later days the match
// count is ignored: start 117, last claim 119 and index 3 show it after 0 or 9 matches, while a
// claim on 120 blocks it. Index 6 still has a reward to give and 7 has none.
INSTANTIATE_TEST_SUITE_P(
    Table, DailyDecisionTest,
    ::testing::Values(DailyCase{"first day, no match yet", kToday, 0, 0, 0, false},
                      DailyCase{"first day, exactly one match", kToday, 0, 0, 1, true},
                      DailyCase{"first day, two matches", kToday, 0, 0, 2, false},
                      DailyCase{"first day, claimed today", kToday, kToday, 0, 1, false},
                      DailyCase{"later day, unclaimed", kToday - 3, kToday - 1, 3, 0, true},
                      DailyCase{"later day, any match count", kToday - 3, kToday - 1, 3, 9, true},
                      DailyCase{"later day, claimed today", kToday - 3, kToday, 3, 5, false},
                      DailyCase{"last reward still to come", kToday - 9, kToday - 1, 6, 5, true},
                      DailyCase{"every reward claimed", kToday - 9, kToday - 1, 7, 5, false}));

class HomeSceneManagerTest : public test::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        // Both popups are registered as bare menus on the Popup layer, so a test can see which one
        // opened without building its contents.
        for (const char* id : {"Popup/FirstEditProfilePopup", "Popup/DailyRewardPopup"})
            Resources::Register(std::string("Prefabs/UI/") + id, [](GameObject& root) {
                root.AddComponent<RectTransform>()->Stretch();
                root.AddComponent<BaseUIMenu>()->_UILayer = eUILayer::Popup;
            });
    }
    void TearDown() override {
        // The registry is static and would carry these prefabs into later tests.
        Resources::Unregister("Prefabs/UI/Popup/FirstEditProfilePopup");
        Resources::Unregister("Prefabs/UI/Popup/DailyRewardPopup");
        SceneFixture::TearDown();
    }
    std::vector<std::string> Popups() {
        std::vector<std::string> ids;
        for (BaseUIMenu* m : CanvasManager::GetAllOpenedUI())
            if (m->UILayer() == eUILayer::Popup) ids.push_back(m->UIIdentifier());
        return ids;
    }
};

// The very first launch marks itself in the save and lets the home scene open the first profile, ahead
// of the daily reward that is also due; the next check offers the daily reward.
TEST_F(HomeSceneManagerTest, TheFirstLaunchOpensTheFirstProfileAndThenTheDailyRewardIsDue) {
    StartIn("HomeScene");
    engine.StepHeadless();
    EXPECT_EQ(CanvasManager::GetCurrentMenuByLayer(eUILayer::Menu)->UIIdentifier(), "MainUI/HomeMenu");
    EXPECT_TRUE(GameData::I()->FirstOpen());
    EXPECT_TRUE(API::isFirstOpenTime);
    EXPECT_THAT(Popups(), ::testing::ElementsAre("Popup/FirstEditProfilePopup"));
    // Clearing the profile popup first means the next list holds only what the second check opens.
    CanvasManager::PopAllLayer(eUILayer::Popup);
    // A fresh record started on no day of this year and has claimed nothing.
    FindObjectOfType<HomeSceneManager>()->CheckShowPopup();
    EXPECT_THAT(Popups(), ::testing::ElementsAre("Popup/DailyRewardPopup"));
}

TEST_F(HomeSceneManagerTest, TheFirstProfileWinsOverTheDailyRewardAndAtMostOneOpens) {
    StartIn("HomeScene");
    CanvasManager::PopAllLayer(eUILayer::Popup);
    // The flag is raised after the scene has started, so the direct call below is what consumes
    // it. It must end up lowered, or a later check would offer the profile again.
    SplashSceneManager::canShowProfile = true;
    HomeSceneManager* home = FindObjectOfType<HomeSceneManager>();
    home->CheckShowPopup();
    EXPECT_FALSE(SplashSceneManager::canShowProfile);
    EXPECT_THAT(Popups(), ::testing::ElementsAre("Popup/FirstEditProfilePopup"));
}

TEST_F(HomeSceneManagerTest, ANightTilePicksTheNightAndLoadsTheMatchUnderTheCover) {
    StartIn("HomeScene");
    CanvasManager::PopAllLayer(eUILayer::Popup);
    GameObject* tile = GameObject::Find("Night3");
    ASSERT_TRUE(tile);
    tile->GetComponent<Button>()->onClick.Invoke();
    // No frame has run since the click, so the night must be stored and the load marked within the
    // handler itself.
    EXPECT_EQ(GameData::I()->CurrentNight(), ModeGameType::Night3);
    EXPECT_TRUE(Loader().isLoading);
    EXPECT_TRUE(StepUntil([] { return ActiveScene() == "GamePlayMenu"; }, 3.0));
}

}  // namespace
}  // namespace tikkel
