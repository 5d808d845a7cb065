/*
 * Plays the match HUD through its nights on the fixture level and checks what the player sees: the
 * choice of side, the countdown, goal pointers, avatars, item and mission slots, ranking and task
 * rows. Most tests open the HUD for a night, choose a side, close the booster shop by calling
 * StartCountdown, and then advance game time in seconds. The rules, the level and the HUD are
 * shared state: tests set flags or the remaining time directly and look at the result after the
 * next tick. Listeners count the events for a lost night and a started countdown.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Time.h"
#include "engine/system/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/OffscreenPointer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "framework/events/EventDispatcher.h"
#include "match/actors/CharacterManager.h"
#include "match/ui/AvatarSlotController.h"
#include "match/ui/RankSlot.h"
#include "match/ui/SlotItemsIngame.h"
#include "match/ui/TaskSlot.h"
#include "match/world/KeyLevel.h"
#include "match/world/MissionInGameController.h"
#include "tests/match/MatchFixture.h"

namespace tikkel {
namespace {

// The HUD on the fixture level, with the widgets the countdown and the choice write into.
class GamePlayMenuTest : public test::MatchFixture {
protected:
    Text* timeText = nullptr;
    GameObject* choice = nullptr;
    // Counted by the listeners that OpenHud registers, so a test can tell an event sent once from
    // one sent on every tick.
    int loses = 0;
    int countdownStarts = 0;

    void OnLose(Component*, const std::any&) { ++loses; }
    void OnCountdownStart(Component*, const std::any&) { ++countdownStarts; }

    void TearDown() override {
        // The time scale is global: a test that pauses the game would otherwise stop the clock for
        // the tests after it.
        Time::SetTimeScale(1.0f);
        test::MatchFixture::TearDown();
    }

    // The HUD exists only once the match has started, so the widgets are attached after StartMatch
    // and before a side is chosen.
    void OpenHud(ModeGameType night) {
        StartMatch(night);
        GameObject* widgets = CreateGameObject("Widgets");
        timeText = &UiFactory::CreateText("txtTimeGame", *widgets, {280, 100}, "");
        hud->txtTimeGame = timeText;
        choice = CreateGameObject("chooseCharacterPopup");
        hud->chooseCharacterPopup = choice;
        EventDispatcher::RegisterListener(EventID::Lose, {this, &GamePlayMenuTest::OnLose});
        EventDispatcher::RegisterListener(EventID::StartTimeCountdown,
                                          {this, &GamePlayMenuTest::OnCountdownStart});
    }
    // Tikkel chosen and the booster shop closed, which starts the night.
    void PlayTikkel() {
        hud->ChooseTikkel();
        hud->StartCountdown();
    }
    // Puts the countdown at `left` seconds just after a tick, so each later second is one tick.
    void RunFrom(float left) {
        PlayTikkel();
        hud->currentTimeCountdown = left;
    }
};

TEST_F(GamePlayMenuTest, ChoosingTikkelSetsTheSideAndOpensTheShopBeforeTheNight) {
    OpenHud(ModeGameType::Night1);
    EXPECT_FALSE(Rules().startGame) << "the night waits for the choice";
    EXPECT_TRUE(Level().listCharacter.empty());

    hud->ChooseTikkel();
    EXPECT_EQ(Rules().typeCharacter, TypeCharacter::Tikkel);
    EXPECT_FALSE(choice->activeSelf());
    EXPECT_EQ(LastOpened(), "Popup/ShopBoosterPopup");
    EXPECT_FALSE(Rules().startGame) << "the night starts when the shop closes";
    EXPECT_EQ(countdownStarts, 0);

    // Stands for the shop closing, which is what starts the night and spawns its characters.
    hud->StartCountdown();
    EXPECT_TRUE(Rules().startGame);
    EXPECT_TRUE(hud->countdownRunning);
    EXPECT_EQ(countdownStarts, 1);
    EXPECT_FALSE(Level().listCharacter.empty()) << "starting the night spawns its characters";
    EXPECT_EQ(hud->slotItemList.size(), 6u) << "night 1 shows a slot for each key";
}

// This night skips the choice, so the shop is open as soon as the match starts, with the clock set
// to 45 but not yet running.
TEST_F(GamePlayMenuTest, TheRaceNightOpensTheShopWithoutAChoice) {
    StartMatch(ModeGameType::Night4);
    EXPECT_EQ(LastOpened(), "Popup/ShopBoosterPopup");
    EXPECT_FALSE(Rules().startGame);
    EXPECT_FALSE(hud->countdownRunning);
    EXPECT_FLOAT_EQ(hud->currentTimeCountdown, 45.0f);
}

TEST_F(GamePlayMenuTest, TheMonsterDrawGivesSpindlaHalfOfTheTime) {
    OpenHud(ModeGameType::Night1);
    // A fixed seed makes the draws the same in each run.
    Random::Seed(11);
    int spindla = 0;
    constexpr int kDraws = 400;
    for (int i = 0; i < kDraws; ++i) {
        hud->ChooseMonster();
        EXPECT_TRUE(IsMonsterSide(Rules().typeCharacter));
        spindla += Rules().typeCharacter == TypeCharacter::SpindlaMonster;
        EXPECT_EQ(Rules().typeCharacter == TypeCharacter::SpindlaMonster, hud->ranMonster >= 2);
    }
    // 200 of 400 are expected and 160 to 240 accepted, four standard deviations to either side.
    EXPECT_NEAR(spindla, kDraws / 2, kDraws / 10);
}

TEST_F(GamePlayMenuTest, TheCountdownTicksOncePerSecondOfGameTime) {
    OpenHud(ModeGameType::Night1);
    PlayTikkel();
    EXPECT_FLOAT_EQ(hud->currentTimeCountdown, 45.0f);
    // The first tick comes after a full second: none at 0.9 s, one at 1.1 s, and four by 4.1 s,
    // which takes 45 down to 41.
    Advance(0.9);
    EXPECT_FLOAT_EQ(hud->currentTimeCountdown, 45.0f);
    Advance(0.2);
    EXPECT_FLOAT_EQ(hud->currentTimeCountdown, 44.0f);
    EXPECT_EQ(timeText->text, "00:44");
    Advance(3.0);
    EXPECT_FLOAT_EQ(hud->currentTimeCountdown, 41.0f);

    // The clock runs on scaled time, so at scale zero five more seconds bring no tick.
    Time::SetTimeScale(0.0f);
    Advance(5.0);
    EXPECT_FLOAT_EQ(hud->currentTimeCountdown, 41.0f) << "a paused game stops the clock";
}

TEST_F(GamePlayMenuTest, TheLastTenSecondsWarn) {
    OpenHud(ModeGameType::Night1);
    RunFrom(12.0f);
    // The ticks fall at 1 s and 2 s. This step ends at 1.25 s with 11 left, the next at 2.25 s
    // with 10 left and the pulse under way.
    Advance(1.25);  // 11 left: no warning yet
    EXPECT_EQ(timeText->text, "00:11");
    EXPECT_FLOAT_EQ(timeText->transform().localScale().x, 1.0f);
    Advance(1.0);  // 10 left, a quarter second into the pulse
    EXPECT_EQ(timeText->text, "00:10");
    EXPECT_GT(timeText->transform().localScale().x, 1.05f);
    EXPECT_GT(timeText->color().r, timeText->color().g) << "the text turns red";
}

TEST_F(GamePlayMenuTest, RunningOutOfTimeLosesTheNightOnce) {
    OpenHud(ModeGameType::Night1);
    RunFrom(1.0f);
    // The first tick only brings the clock to zero. The loss comes with the tick after it, so
    // 00:00 stays up for a full second.
    Advance(1.05);
    EXPECT_EQ(timeText->text, "00:00");
    EXPECT_FALSE(Rules().isLose) << "the last second shown is still played";
    Advance(1.0);
    EXPECT_TRUE(Rules().isLose);
    EXPECT_EQ(timeText->text, GamePlayMenu::kTimeUpText);
    EXPECT_FALSE(hud->countdownRunning);
    // Three more seconds would show a clock that kept running, as further loss events.
    Advance(3.0);
    EXPECT_EQ(loses, 1);
    EXPECT_GT(timeText->color().r, 2.0f * timeText->color().g) << "the time-up text stays red";
}

TEST_F(GamePlayMenuTest, AWonNightStopsTheClockWithoutTouchingTheText) {
    OpenHud(ModeGameType::Night1);
    RunFrom(30.0f);
    Advance(1.05);
    // The flag is set just after a tick. The next tick finds it and stops the clock before taking
    // off a second, so 29 stays.
    Rules().isWin = true;
    Advance(3.0);
    EXPECT_FLOAT_EQ(hud->currentTimeCountdown, 29.0f);
    EXPECT_EQ(timeText->text, "00:29");
    EXPECT_FALSE(hud->countdownRunning);
    EXPECT_EQ(loses, 0);
}

TEST_F(GamePlayMenuTest, MoreTimeAfterALossRestartsTheClock) {
    OpenHud(ModeGameType::Night1);
    // With nothing left, the very first tick loses the night.
    RunFrom(0.0f);
    Advance(1.05);
    ASSERT_TRUE(Rules().isLose);
    // The loss is taken back and the time filled up before the clock restarts, since a tick looks
    // at both.
    Rules().isLose = false;
    hud->currentTimeCountdown = 15.0f;
    hud->ContinueCountDownTime();
    // Two ticks take 15 to 13. A second clock running beside the first would have brought it to
    // 11.
    Advance(2.05);
    EXPECT_FLOAT_EQ(hud->currentTimeCountdown, 13.0f) << "one tick, not two";
}

TEST_F(GamePlayMenuTest, PointersLeadToTheKeysOnceTimeRunsShort) {
    OpenHud(ModeGameType::Night1);
    // 20 seconds left is still too early. The pointers appear with the tick to 19, one for each
    // key and in the keys' order.
    RunFrom(21.0f);
    Advance(1.05);  // 20 left
    EXPECT_TRUE(hud->goalPointers.empty());
    Advance(1.0);  // 19 left
    ASSERT_FALSE(Level().lstKey.empty());
    ASSERT_EQ(hud->goalPointers.size(), Level().lstKey.size());
    for (size_t i = 0; i < Level().lstKey.size(); ++i)
        EXPECT_EQ(hud->goalPointers[i]->target(), &Level().lstKey[i]->gameObject());

    // The pointers catch up with the keys on a tick, so the picked-up key is checked a second
    // later.
    Level().lstKey.front()->gameObject().SetActive(false);
    Advance(1.0);
    EXPECT_EQ(hud->goalPointers.size(), Level().lstKey.size()) << "one pointer per key, not one per tick";
    EXPECT_FALSE(hud->goalPointers.front()->gameObject().activeSelf()) << "a key picked up needs no pointer";
    EXPECT_TRUE(hud->goalPointers.back()->gameObject().activeSelf());
}

TEST_F(GamePlayMenuTest, EachCharacterHasAnAvatarThatShowsItsState) {
    OpenHud(ModeGameType::Night1);
    // The avatars are made when the night starts, so their panel has to be in place before that.
    hud->alivePanel = CreateGameObject("alivePanel");
    PlayTikkel();
    ASSERT_EQ(hud->avatarSloList.size(), Level().listCharacter.size());
    AvatarSlotController& player = *hud->avatarSloList.front();
    AvatarSlotController& bot = *hud->avatarSloList.back();
    EXPECT_EQ(player.idChar, 0);
    EXPECT_TRUE(player.txtItemCollectValue->gameObject().activeSelf()) << "the key night counts keys";

    // The arguments are whether the character is caught, its id, and the number of keys it
    // carries. Only the avatar with that id reacts.
    hud->CheckStateAlive(false, 0, 2);
    EXPECT_EQ(player.txtItemCollectValue->text, "x2");
    EXPECT_EQ(player.border->sprite, player.alive);
    // Being caught shows the cross, swaps the border, hides the key count and sets the total back
    // to zero. The call after it, with the character free again, undoes this and shows the new
    // count.
    hud->CheckStateAlive(true, 0, 0);
    EXPECT_TRUE(player.xIconObj->activeSelf());
    EXPECT_EQ(player.border->sprite, player.unalive);
    EXPECT_FALSE(player.txtItemCollectValue->gameObject().activeSelf());
    EXPECT_EQ(player.totalValue, 0);
    EXPECT_FALSE(bot.xIconObj->activeSelf()) << "only the caught character's avatar changes";
    hud->CheckStateAlive(false, 0, 1);
    EXPECT_FALSE(player.xIconObj->activeSelf());
    EXPECT_EQ(player.border->sprite, player.alive);
    EXPECT_EQ(player.txtItemCollectValue->text, "x1");
}

TEST_F(GamePlayMenuTest, TheRaceNightHasNoAvatars) {
    StartMatch(ModeGameType::Night4);
    hud->alivePanel = CreateGameObject("alivePanel");
    // Even a direct call for three characters adds no avatar on this night.
    hud->LoadAlivePanel(3, 0, false);
    EXPECT_TRUE(hud->avatarSloList.empty());
}

TEST_F(GamePlayMenuTest, TheNightsGoalShowsAsSlotsOrACounter) {
    OpenHud(ModeGameType::Night2);
    PlayTikkel();
    EXPECT_EQ(hud->slotItemList.size(), Level().listMissionIngame.size()) << "a slot per mission point";
    EXPECT_FALSE(hud->slotItemList.empty());
}

TEST_F(GamePlayMenuTest, MissionsCountedDoneAfterLossesShowTheirTickAtOnce) {
    // Set before the match starts, since the missions are counted as done while the night is set
    // up. Two losses tick off the first two of the three missions.
    GameData::CountLoseMode = 2;
    OpenHud(ModeGameType::Night2);
    PlayTikkel();
    ASSERT_EQ(hud->slotItemList.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        const SlotItemsIngame& slot = *hud->slotItemList[i];
        EXPECT_EQ(slot.idSlot, static_cast<int>(Level().listMissionIngame[i]->missionIngameName));
        EXPECT_EQ(slot.checkDone->activeSelf(), i < 2) << "slot " << i;
    }
    // Gives the icons time to fade to their resting alpha: 0.5 for a done mission, 0.8 for an open
    // one.
    Advance(0.3);
    EXPECT_FLOAT_EQ(hud->slotItemList[1]->icon->color().a, 0.5f) << "a done mission is dimmed";
    EXPECT_FLOAT_EQ(hud->slotItemList[2]->icon->color().a, 0.8f);

    MissionInGameController& last = *Level().listMissionIngame[2];
    // Completing the mission in the level has to reach the slot by itself; the test never touches
    // the HUD here.
    last.CompleteMission(last.missionIngameName);
    EXPECT_TRUE(hud->slotItemList[2]->checkDone->activeSelf()) << "a mission done later ticks its slot too";
}

TEST_F(GamePlayMenuTest, ADeliveredKeyLightsUpItsSlot) {
    OpenHud(ModeGameType::Night1);
    PlayTikkel();
    Advance(0.3);
    ASSERT_EQ(hud->slotItemList.size(), 6u);
    const SlotItemsIngame& key = *hud->slotItemList[3];
    EXPECT_FLOAT_EQ(key.icon->color().a, 0.35f) << "a silhouette until delivered";

    hud->UpdateStateItemCollect(3);
    // The bounce is caught near its peak after 0.2 s, and is over by 0.5 s with the icon at full
    // size and fully opaque.
    Advance(0.2);
    EXPECT_GT(key.icon->transform().localScale().x, 1.4f);
    Advance(0.3);
    EXPECT_FLOAT_EQ(key.icon->transform().localScale().x, 1.0f) << "the bounce comes back";
    EXPECT_FLOAT_EQ(key.icon->color().a, 1.0f);
    EXPECT_FLOAT_EQ(hud->slotItemList[2]->icon->color().a, 0.35f) << "only that key's slot lights up";
    EXPECT_FALSE(key.checkDone->activeSelf());
}

TEST_F(GamePlayMenuTest, TheRaceNightRanksEveryoneWithThePlayerLast) {
    StartMatch(ModeGameType::Night4);
    hud->StartCountdown();  // the booster shop closed
    const auto& rows = hud->ListRanking();
    ASSERT_EQ(rows.size(), Level().listCharacter.size());
    EXPECT_EQ(rows.back()->id_player, 0);
    EXPECT_EQ(rows.back()->currentRank, static_cast<int>(rows.size()));
    // Rows start in reverse spawn order: the last character spawned is first and the player, with
    // id 0, is last.
    EXPECT_EQ(rows.front()->currentName, Level().listCharacter.back()->namePlayer)
        << "the last spawned leads";
    // Takes a character id and its new rank. The rows themselves are reordered, so the player's
    // row moves from the back of the list to the front.
    hud->UpgradeRanking(0, 1);
    EXPECT_EQ(hud->ListRanking().front()->id_player, 0);
    EXPECT_EQ(hud->ListRanking().front()->currentRank, 1);
    ASSERT_EQ(hud->tasks.taskSlotlist.size(), 1u) << "the task panel names the night's goal";
    EXPECT_EQ(hud->tasks.taskSlotlist.front()->Description(), "Reach the finish first");
}

TEST_F(GamePlayMenuTest, TaskRowsFollowMissionsAndCatches) {
    OpenHud(ModeGameType::Night2);
    PlayTikkel();
    ASSERT_EQ(hud->tasks.taskSlotlist.size(), 3u) << "a row per mission point, in place of the goal line";
    TaskSlot& second = *hud->tasks.taskSlotlist[1];
    EXPECT_EQ(second.mission, Level().listMissionIngame[1]->missionIngameName);
    EXPECT_NE(second.Description().find("(0/1)"), std::string::npos);
    // Completing the second mission must change its own row from 0/1 to 1/1 and leave the third as
    // it was.
    Level().listMissionIngame[1]->CompleteMission(second.mission);
    EXPECT_NE(second.Description().find("(1/1)"), std::string::npos);
    EXPECT_NE(hud->tasks.taskSlotlist[2]->Description().find("(0/1)"), std::string::npos);
}

TEST_F(GamePlayMenuTest, TheMonsterSideShowsItsGoalAlreadyBehindTheShop) {
    OpenHud(ModeGameType::Night1);
    // Before a choice the panel already shows the Tikkel side's goal. Choosing the monster
    // replaces that one row rather than adding a second.
    ASSERT_EQ(hud->tasks.taskSlotlist.size(), 1u);
    EXPECT_EQ(hud->tasks.taskSlotlist.front()->Description(), "Bring the 6 keys to the start");
    hud->ChooseMonster();
    ASSERT_EQ(LastOpened(), "Popup/ShopBoosterPopup");
    ASSERT_FALSE(Rules().startGame) << "the shop is still open";
    ASSERT_EQ(hud->tasks.taskSlotlist.size(), 1u);
    EXPECT_EQ(hud->tasks.taskSlotlist.front()->Description(), "Catch every tikkel");
}

TEST_F(GamePlayMenuTest, TheMonsterPlayersCatchRowCountsCaughtCharacters) {
    StartCountdown(ModeGameType::Night1, TypeCharacter::PlushorMonster);
    ASSERT_GE(Level().listCharacter.size(), 2u);
    const int total = static_cast<int>(Level().listCharacter.size());
    ASSERT_TRUE(hud->tasks.taskSlot) << "the night gives the monster player its catch row";
    EXPECT_EQ(hud->tasks.taskSlotlist.size(), 1u);
    // One character caught in the level raises the count in the row, with no call to the HUD.
    Level().listCharacter[0]->DeadState(BossType::None, nullptr);
    EXPECT_EQ(hud->tasks.taskSlot->Description(), "Kill all characters (1/" + std::to_string(total) + ")");
}

TEST_F(GamePlayMenuTest, MachineTouchesStopAtTheTotal) {
    OpenHud(ModeGameType::Night3);
    GameObject* counter = CreateGameObject("itemDisplayIngame");
    counter->SetActive(false);
    // The counter starts hidden and is handed over before the night begins, because the start of
    // this night shows it and writes 0/9.
    hud->itemDisplayIngame = counter;
    hud->txtItemDisplay = &UiFactory::CreateText("txtItemDisplay", *counter, {240, 110}, "");
    PlayTikkel();
    EXPECT_TRUE(counter->activeSelf());
    EXPECT_EQ(hud->txtItemDisplay->text, "触摸：\n0/9");
    // Each call adds one touch to a total of nine, so the last three of the twelve change nothing.
    for (int i = 0; i < 12; ++i) hud->SetItemDisplayIngame(1, 9);
    EXPECT_EQ(hud->txtItemDisplay->text, "触摸：\n9/9");
    EXPECT_TRUE(hud->slotItemList.empty());
}

TEST(GamePlayMenuTimeText, ShowsMinutesAndSecondsOrHours) {
    struct Case {
        float seconds;
        const char* text;
    };
    // Fractions are cut off, so 9.7 shows as 9, and a negative time shows as zero. Exactly one
    // hour is still written as 60 minutes; 3725 s is 1 h, 2 min and 5 s and needs the third field.
    for (const Case& c :
         {Case{45.0f, "00:45"}, Case{9.7f, "00:09"}, Case{0.0f, "00:00"}, Case{-1.0f, "00:00"},
          Case{125.0f, "02:05"}, Case{3600.0f, "60:00"}, Case{3725.0f, "01:02:05"}})
        EXPECT_EQ(GamePlayMenu::TimeText(c.seconds), c.text) << c.seconds;
}

}  // namespace
}  // namespace tikkel
