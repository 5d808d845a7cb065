/*
 * Tests the booster shop that opens before a night, and what each booster then does to that night.
 * A test starts the match, reaches the open shop, presses a row's try button, which asks for a
 * video, and closes the shop, which is what starts the night. Boosters taken are gathered in the
 * static GameController::listSkillAdded, which opening the shop empties. The parameterized half
 * plays a real night for each pair of booster and level and measures speed, light, clock and
 * decoy.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "data/catalogues/Catalogues.h"
#include "engine/animation/AfterimageTrail.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Light2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "framework/ui/CanvasManager.h"
#include "match/actors/CharacterControl.h"
#include "match/level/LevelLoader.h"
#include "match/ui/ControlButtonPlayer.h"
#include "match/ui/SingleJoystick.h"
#include "match/ui/StickControls.h"
#include "match/ui/shop/BoosterItemShopController.h"
#include "match/ui/shop/ShopBoosterPopup.h"
#include "match/world/CharacterStraw.h"
#include "services/ads/API.h"
#include "services/analytics/AnalyticEvents.h"
#include "services/analytics/TrackingManager.h"
#include "services/remoteconfig/RemoteConfig.h"
#include "tests/match/ui/PopupFixture.h"
#include "tests/services/analytics/RecordingAnalytic.h"

namespace tikkel {
namespace {

// The match on the fixture level with the UI stack, the shop's template, scripted ads, recorded
// analytics and the remote records in place.
class ShopBoosterPopupTest : public test::PopupFixture {
protected:
    void SetUp() override {
        hudFromTemplate = true;  // the skill button the straw booster shows
        SetUpPopups({{ShopBoosterPopup::kIdentifier, ShopBoosterPopup::BuildTemplate}});
        // The rows take their names and some of their icons from this catalogue. It is shared, and
        // the test only points to it.
        data->skillInfoData = &Catalogues::Shared().skillInfoData;
    }

    bool ShopOpen() const { return CanvasManager::IsPopupShow(ShopBoosterPopup::kIdentifier); }
    // Opens nothing: the shop must already be the current popup.
    ShopBoosterPopup& Shop() {
        auto* shop = dynamic_cast<ShopBoosterPopup*>(CanvasManager::GetCurrentMenuByLayer(eUILayer::Popup));
        EXPECT_NE(shop, nullptr) << "the shop is not the top popup";
        return *shop;
    }
    // The match of `night` up to the open shop, the player a Tikkel.
    ShopBoosterPopup& OpenShop(ModeGameType night = ModeGameType::Night1) {
        StartMatch(night);
        hud->ChooseTikkel();
        Advance(0.5);  // the opening animation
        return Shop();
    }
    // The shop opened again, the player now on `side`.
    ShopBoosterPopup& Reopen(TypeCharacter side) {
        // The old UI goes first so that the push builds on an empty stack. The side is set before
        // the push because callers read the icons straight after it, with no frame in between.
        CanvasManager::ClearAllUI();
        Rules().typeCharacter = side;
        MatchUi::Push(ShopBoosterPopup::kIdentifier);
        return Shop();
    }
    // Finds a row by its skill, so tests do not depend on the order of the rows. If there is none,
    // the failure is recorded and the first row is returned to let the test go on, which needs a
    // list that is not empty.
    BoosterItemShopController& Row(ShopBoosterPopup& shop, SkillNameType skill) {
        for (const Ref<BoosterItemShopController>& row : shop.listItem)
            if (row && row->itemInfo == skill) return *row;
        ADD_FAILURE() << "no row for " << ToString(skill);
        return *shop.listItem.front();
    }
    static bool TryShown(const BoosterItemShopController& row) {
        return row.tryButton->gameObject().activeInHierarchy();
    }
    // Goes through the button as a player would. The wait belongs to closing, because the night
    // starts only when the animation has ended.
    void Close(ShopBoosterPopup& shop) {
        shop.closeButton->onClick.Invoke();
        Advance(0.5);  // the closing animation
    }
    // Keeps the order of recording, so back() is the latest try. The events are copied, and the
    // result stays valid while more are recorded.
    std::vector<test::RecordingAnalytic::Event> Tried() const {
        std::vector<test::RecordingAnalytic::Event> tried;
        for (const auto& event : events)
            if (event.name == AnalyticEvent::TrySkill) tried.push_back(event);
        return tried;
    }
};

TEST_F(ShopBoosterPopupTest, TheSideChoiceOpensTheShopAndOnlyClosingItStartsTheNight) {
    ShopBoosterPopup& shop = OpenShop();
    EXPECT_EQ(shop.listItem.size(), shop.listSkillInfo.size());
    Advance(3.0);
    EXPECT_FALSE(Rules().startGame) << "the night waits for the shop";
    EXPECT_FALSE(hud->countdownRunning);
    // The characters are placed only when the night starts, so an empty list here is a second sign
    // that it is still waiting.
    EXPECT_TRUE(Level().listCharacter.empty());

    shop.closeButton->onClick.Invoke();
    Advance(0.1);
    EXPECT_FALSE(Rules().startGame) << "not before the closing animation has ended";
    // Now 0.5 s after the press, against 0.1 s above: the start has to fall between the two.
    Advance(0.4);
    EXPECT_FALSE(ShopOpen());
    EXPECT_TRUE(Rules().startGame) << "closing starts the night even with nothing tried";
    EXPECT_TRUE(hud->countdownRunning);
    EXPECT_FLOAT_EQ(hud->currentTimeCountdown, GamePlayMenu::kNightTime);
    EXPECT_FALSE(Level().listCharacter.empty());
    EXPECT_TRUE(GameController::listSkillAdded.empty());
}

TEST_F(ShopBoosterPopupTest, TheRaceNightOpensTheShopWithoutAChoice) {
    // ChooseTikkel is not called here, unlike in OpenShop, so the shop has to open by itself.
    StartMatch(ModeGameType::Night4);
    Advance(0.5);
    ASSERT_TRUE(ShopOpen());
    EXPECT_FALSE(Rules().startGame);
    Shop().HandleSafeChoice();  // the back key closes it as its button does
    Advance(0.5);
    EXPECT_FALSE(ShopOpen());
    EXPECT_TRUE(Rules().startGame);
    EXPECT_TRUE(hud->countdownRunning);
    EXPECT_FALSE(Level().listCharacter.empty()) << "the level stood when the countdown started";
}

TEST_F(ShopBoosterPopupTest, AWatchedVideoTakesTheBoosterOnce) {
    ShopBoosterPopup& shop = OpenShop(ModeGameType::Night2);
    struct Case {
        SkillNameType skill;
        const char* name;
        bool dropButton;
    };
    std::vector<SkillNameType> taken;
    // The order matters, because both cases use the same open shop. ShowMap comes first, while the
    // drop button must still be hidden; after DropStraw the button stays on and that check would
    // fail. The list of taken boosters grows from one to two along the way.
    for (const Case c : {Case{SkillNameType::ShowMap, "ShowMap", false},
                         Case{SkillNameType::DropStraw, "DropStraw", true}}) {
        SCOPED_TRACE(c.name);
        BoosterItemShopController& row = Row(shop, c.skill);
        row.tryButton->onClick.Invoke();
        taken.push_back(c.skill);
        EXPECT_EQ(ads.asked.back(), RewardPlaceID::TrySkill);
        EXPECT_FALSE(TryShown(row)) << "a booster cannot be tried twice";
        EXPECT_TRUE(row.triedMark->activeSelf());
        EXPECT_EQ(GameController::listSkillAdded, taken);
        ASSERT_TRUE(hud->skillDrop);
        EXPECT_EQ(hud->skillDrop->gameObject().activeSelf(), c.dropButton);
        const auto tried = Tried();
        ASSERT_EQ(tried.size(), taken.size());
        // The mode counts from zero, so Night2 is sent as 1.
        EXPECT_EQ(tried.back().parameters,
                  (AnalyticParameters{{"mode", int32_t{1}}, {"skill_name", std::string(c.name)}}))
            << "mode is the night being played";
    }
    EXPECT_TRUE(TryShown(Row(shop, SkillNameType::BoostSpeed))) << "the others can still be tried";
    EXPECT_FALSE(Rules().startGame) << "trying does not start the night";
}

TEST_F(ShopBoosterPopupTest, AVideoNotWatchedChangesNothing) {
    ads.watched = false;
    ShopBoosterPopup& shop = OpenShop();
    BoosterItemShopController& row = Row(shop, SkillNameType::MoreTime);
    row.tryButton->onClick.Invoke();
    EXPECT_EQ(ads.asked.size(), 1u);
    EXPECT_TRUE(TryShown(row));
    EXPECT_FALSE(row.triedMark->activeSelf());
    EXPECT_TRUE(GameController::listSkillAdded.empty());
    EXPECT_TRUE(Tried().empty());
    // MoreTime is the row tried here because taking it would lengthen the night, so an unchanged
    // time shows that nothing was applied.
    EXPECT_FLOAT_EQ(hud->timeGamePlay, GamePlayMenu::kNightTime);

    ads.watched = true;
    row.tryButton->onClick.Invoke();
    EXPECT_FALSE(TryShown(row)) << "the row can still be tried after a failed video";
}

TEST_F(ShopBoosterPopupTest, TheMoreTimeRowShowsTheRemoteSecondsAndTheNightGetsThem) {
    // Set before the shop opens, so that the row's label and the night's clock can both be checked
    // against the same 25 seconds.
    remote->boosterNormalConfig = BoosterNormalConfig{25};
    ShopBoosterPopup& shop = OpenShop();
    EXPECT_EQ(Row(shop, SkillNameType::MoreTime).valueItemText->text, "+25s");
    for (const SkillNameType other :
         {SkillNameType::BoostSpeed, SkillNameType::ShowMap, SkillNameType::DropStraw})
        EXPECT_EQ(Row(shop, other).valueItemText->text, "") << ToString(other);
    Row(shop, SkillNameType::MoreTime).tryButton->onClick.Invoke();
    Close(shop);
    EXPECT_FLOAT_EQ(hud->currentTimeCountdown, GamePlayMenu::kNightTime + 25.0f);

    // With no remote record the label must fall back to the built-in boosterNormalConfigDF. The
    // shop is pushed again so that the row is filled anew.
    remote->boosterNormalConfig.reset();  // the remote record could not be read
    MatchUi::Push(ShopBoosterPopup::kIdentifier);
    EXPECT_EQ(Row(Shop(), SkillNameType::MoreTime).valueItemText->text,
              "+" + std::to_string(remote->boosterNormalConfigDF.MoreTimeBooster) + "s");
}

TEST_F(ShopBoosterPopupTest, ReopeningEmptiesTheBoostersTakenBefore) {
    ShopBoosterPopup& shop = OpenShop();
    Row(shop, SkillNameType::BoostSpeed).tryButton->onClick.Invoke();
    ASSERT_EQ(GameController::listSkillAdded.size(), 1u);
    Close(shop);

    MatchUi::Push(ShopBoosterPopup::kIdentifier);
    ShopBoosterPopup& again = Shop();
    // The same object comes back, so anything left from the first visit would still be in it.
    // Clearing the list and showing the try buttons again therefore has to happen on opening.
    EXPECT_EQ(&again, &shop) << "the closed shop is reused";
    EXPECT_TRUE(GameController::listSkillAdded.empty());
    for (const Ref<BoosterItemShopController>& row : again.listItem) EXPECT_TRUE(TryShown(*row));
}

TEST_F(ShopBoosterPopupTest, IconsAndTheDecoysLineSuitThePlayersSide) {
    struct Case {
        TypeCharacter side;
        std::string speedIcon;
        std::string strawIcon;
        std::string strawDetail;
    };
    OpenShop();
    // Used only to fill the cases below. Their strings are copies made before the loop's first
    // Reopen clears the UI, so the loop never reads this row again.
    const BoosterItemShopController& looks = *Shop().listItem.front();
    const std::string catalogueSpeed = "art/catalogues/boosters/BoostSpeed.svg";
    const std::string scarecrow = "本局可以放下稻草人引开怪物";
    const std::string monsterDecoy = BoosterItemShopController::kMonsterDecoyDetail;
    for (const Case& c : {Case{TypeCharacter::Tikkel, catalogueSpeed, looks.tikkelStrawSkill, scarecrow},
                          Case{TypeCharacter::PlushorMonster, looks.plushorBoostSpeedSprite,
                               looks.monsterStrawSkill, monsterDecoy},
                          Case{TypeCharacter::SpindlaMonster, looks.spindlaBoostSpeedSprite,
                               looks.monsterStrawSkill, monsterDecoy},
                          Case{TypeCharacter::CrattoMonster, looks.crattoBoostSpeedSprite,
                               looks.monsterStrawSkill, monsterDecoy}}) {
        SCOPED_TRACE(static_cast<int>(c.side));
        ShopBoosterPopup& shop = Reopen(c.side);
        // Only the Tikkel gets the catalogue's speed icon; the three monsters each have their own
        // on the row. The straw icon has just two forms, one for the Tikkel and one shared by the
        // monsters.
        EXPECT_EQ(Row(shop, SkillNameType::BoostSpeed).skillIconImage->sprite, c.speedIcon);
        EXPECT_EQ(Row(shop, SkillNameType::DropStraw).skillIconImage->sprite, c.strawIcon);
        EXPECT_EQ(Row(shop, SkillNameType::DropStraw).detailText->text, c.strawDetail)
            << "a monster's decoy lures no monsters away";
        EXPECT_EQ(Row(shop, SkillNameType::ShowMap).titleText->text, "夜班地图")
            << "names come from the catalogue";
    }
}

// What a night shows of the boosters once the shop has closed and the player's tikkel stands on the map.
struct NightLook {
    // The defaults describe a night with no booster. An expected look therefore names only what
    // its booster changes, and the comparison still checks that the rest stayed the same.
    float speed = 8.0f;         // running under the stick, units a second
    bool trail = false;         // afterimages while running
    bool lightsMap = false;     // the carried light reaches every free cell of the map
    float extraSeconds = 0.0f;  // on the clock as the night starts, beyond the night's 45
    bool strawDropped = false;  // the skill button is there, and pressing it drops a straw decoy
    // Compares the floats exactly. That works because PlayWith rounds the speed to a tenth, and
    // the extra seconds are a plain difference, such as 55 - 45 = 10.
    bool operator==(const NightLook&) const = default;
};

// GoogleTest finds this by argument-dependent lookup and uses it in failure messages, so it must
// stay in the same namespace as NightLook.
void PrintTo(const NightLook& look, std::ostream* out) {
    *out << "{speed " << look.speed << ", trail " << look.trail << ", lightsMap " << look.lightsMap
         << ", extraSeconds " << look.extraSeconds << ", strawDropped " << look.strawDropped << "}";
}

struct BoosterCase {
    const char* name;
    // Empty for the baseline night, in which the shop is closed with nothing tried.
    std::optional<SkillNameType> tried;
    NightLook expected;
};

void PrintTo(const BoosterCase& c, std::ostream* out) {
    *out << c.name;
}

// Every booster of the shop, tried for a video, changes the night as its row says and nothing else.
const BoosterCase kBoosters[] = {
    {"NoneTried", std::nullopt, {}},
    // Running shoes: 8 + 4 units a second, with afterimages.
    {"BoostSpeed", SkillNameType::BoostSpeed, {.speed = 12.0f, .trail = true}},
    // The night map: the carried light opens up over the whole map.
    {"ShowMap", SkillNameType::ShowMap, {.lightsMap = true}},
    // Overtime: the built-in booster record's 10 seconds on the clock.
    {"MoreTime", SkillNameType::MoreTime, {.extraSeconds = 10.0f}},
    // The straw decoy: its button, which drops one where the player stands.
    {"DropStraw", SkillNameType::DropStraw, {.strawDropped = true}},
};

// A key night on one of the game's ordinary levels, with the stick of the night scene and the player's
// keys.
class BoosterNightTest : public ShopBoosterPopupTest,
                         public ::testing::WithParamInterface<std::tuple<BoosterCase, int32_t>> {
protected:
    // The base sets up the match first; the description is then replaced by the level under test,
    // before PlayWith starts the match. If the level cannot be loaded, the fatal failure here
    // keeps the test body from running.
    void SetUp() override {
        ShopBoosterPopupTest::SetUp();
        std::string error;
        const auto level =
            LevelLoader::LoadResource(LevelLoader::ResourceName(std::get<1>(GetParam())), error);
        ASSERT_TRUE(level) << error;
        description = *level;
        input = engine.AddSystem(std::make_unique<Input>());
    }

    // The shop of a key night with `tried` watched for, closed; then the night as it looks.
    NightLook PlayWith(std::optional<SkillNameType> tried) {
        ShopBoosterPopup& shop = OpenShop();
        // Built while the shop is still open, so the stick is in place when closing starts the
        // night.
        Rules().joystick = BuildStickControls("StickCanvas");
        if (tried) Row(shop, *tried).tryButton->onClick.Invoke();
        Close(shop);
        NightLook look;
        // Read before the runs below, which take over a second of game time, during which the
        // clock runs down.
        look.extraSeconds = hud->currentTimeCountdown - GamePlayMenu::kNightTime;
        CharacterControl* player = Rules().charControl.Get();
        if (!player) {
            ADD_FAILURE() << "no player on the map";
            return look;
        }
        // Measured from where the player starts, before the runs move them: the distances are
        // taken from the player's position.
        look.lightsMap = LightsEveryCell(*player);
        // The fastest of the four ways, whichever of them a wall next to the start may block.
        look.speed = 0.0f;
        for (const Vector2 way : {Vector2{1, 0}, Vector2{-1, 0}, Vector2{0, 1}, Vector2{0, -1}}) {
            input->SetStickOverride(way);
            Advance(0.25);
            // Rounding to a tenth absorbs small physics differences: 11.97 becomes 12.0. Keeping
            // the maximum lets a blocked direction, with a speed near zero, do no harm.
            look.speed =
                std::max(look.speed, std::round(player->rb2D->velocity().Magnitude() * 10.0f) / 10.0f);
            look.trail = look.trail || player->ghost->emitting;
        }
        // Lets go of the stick and gives the player a moment to come to rest, so that the position
        // noted next is still right when the straw is dropped.
        input->SetStickOverride(std::nullopt);
        Advance(0.1);
        const Vector2 at = player->transform().position();
        // A hidden button leaves strawDropped false, which is what the other boosters expect.
        if (hud->skillDrop->gameObject().activeInHierarchy()) {
            hud->skillDrop->Press();
            Advance(0.1);
            engine.ForEachObject([&](GameObject& object) {
                // Looks for the decoy by its component among the active objects, and accepts it
                // only within half a unit of the spot where the player stood.
                if (object.activeInHierarchy() && object.GetComponent<CharacterStraw>())
                    look.strawDropped = Vector2::Distance(object.transform().position(), at) < 0.5f;
            });
        }
        return look;
    }
    // A cell exactly on the rim counts as lit: with a radius of 5, a cell 3 across and 4 up is at
    // distance 5 and passes. The empty check is needed because all_of is true for an empty range,
    // and a level without cells would otherwise look fully lit.
    bool LightsEveryCell(const CharacterControl& player) {
        const Vector2 at = player.transform().position();
        const float radius = player.lightBodyNormal->radius;
        const auto& cells = Level().listPosGrid;
        return !cells.empty() && std::all_of(cells.begin(), cells.end(), [&](Vector2 cell) {
            return Vector2::Distance(cell, at) <= radius;
        });
    }

    // Owned by the engine, which took it in AddSystem.
    Input* input = nullptr;
};

TEST_P(BoosterNightTest, ChangesItsNightAsItsRowSays) {
    const BoosterCase& c = std::get<0>(GetParam());
    // One comparison covers the whole look, so a booster that also changed something outside its
    // own row would fail here.
    EXPECT_EQ(PlayWith(c.tried), c.expected);
    EXPECT_EQ(GameController::listSkillAdded.size(), c.tried ? 1u : 0u);
}

// Pairs each booster case, the baseline included, with each level in LevelNormal. A level added
// there is tested with no change here.
INSTANTIATE_TEST_SUITE_P(Boosters, BoosterNightTest,
                         ::testing::Combine(::testing::ValuesIn(kBoosters),
                                            ::testing::ValuesIn(GameData::LevelNormal)),
                         [](const auto& param) {
                             // GoogleTest needs test names that are unique and made of letters,
                             // digits and underscores. The case name with the level number gives
                             // that, as in BoostSpeed_OnLevel3 for a level 3.
                             return std::string(std::get<0>(param.param).name) + "_OnLevel" +
                                    std::to_string(std::get<1>(param.param));
                         });

// Guards the table above: a booster added to the shop without a case in kBoosters fails here
// instead of going untested.
TEST(BoosterNightTable, CoversEveryRowOfTheShop) {
    std::vector<SkillNameType> covered;
    for (const BoosterCase& c : kBoosters)
        if (c.tried) covered.push_back(*c.tried);
    // The list is there on a default-constructed popup, so this needs neither the fixture nor an
    // open shop.
    const std::vector<SkillNameType> offered = ShopBoosterPopup().listSkillInfo;
    // Order does not matter but number does: with both end iterators given, ranges of different
    // length are never permutations, so a missing or doubled case fails.
    EXPECT_TRUE(std::is_permutation(covered.begin(), covered.end(), offered.begin(), offered.end()));
}

}  // namespace
}  // namespace tikkel
