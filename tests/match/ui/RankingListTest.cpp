/*
 * Drives the race ranking through Load and Upgrade and compares row order, rank numbers and the
 * player's pinned row after each change. Load lists the racers in reverse; in the steps here
 * Upgrade then moves a racer to the place given by how many have come through that checkpoint. The
 * pinned row is a separate slot that follows the player's rank. The last test checks the look of a
 * single slot.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/ui/RankSlot.h"
#include "match/ui/RankingList.h"

namespace tikkel {
namespace {

// Six racers, the player first in spawn order, with the pinned row and a content holder as the HUD has.
class RankingListTest : public ::testing::Test {
protected:
    // Declared first so that it outlives the list, which holds references to rows made in it.
    Engine engine;
    RankingList ranking;
    GameObject* content = nullptr;

    void SetUp() override {
        content = CreateGameObject("contentRanking");
        ranking.contentRanking = content;
        // The pinned row is set before Load, which fills in the player's name and rank.
        ranking.rankPlayer = &RankSlot::Create(*CreateGameObject("rankPlayer"));
        ranking.Load({{0, "Me"}, {1, "B1"}, {2, "B2"}, {3, "B3"}, {4, "B4"}, {5, "B5"}}, *content);
    }

    std::vector<int> Order() const {
        std::vector<int> ids;
        for (const Ref<RankSlot>& row : ranking.listRanking) ids.push_back(row->id_player);
        return ids;
    }
    bool PinnedShown() const { return ranking.rankPlayer->gameObject().activeSelf(); }
};

TEST_F(RankingListTest, ThePlayerStartsLastWithTheirRowPinned) {
    EXPECT_EQ(Order(), (std::vector<int>{5, 4, 3, 2, 1, 0}));
    for (size_t i = 0; i < ranking.listRanking.size(); ++i)
        EXPECT_EQ(ranking.listRanking[i]->currentRank, static_cast<int>(i) + 1);
    EXPECT_TRUE(PinnedShown());
    EXPECT_EQ(ranking.rankPlayer->currentRank, 6);
    EXPECT_EQ(ranking.rankPlayer->currentName, "Me");
}

TEST_F(RankingListTest, CheckpointsReorderRenumberAndPinThePlayerOutsideTheFirstThree) {
    struct Step {
        int id;
        int checkpoint;
        std::vector<int> order;  // ids from first place down; every row's rank is its place
        bool pinned;
        int pinnedRank;
    };
    // The steps build on each other, so their order matters. Racer 4 is the third through
    // checkpoint 2, after 2 and 3, so it takes third place and pushes the player to fourth.
    const Step steps[] = {
        {0, 1, {0, 5, 4, 3, 2, 1}, false, 1},  // first through: the pinned row goes
        {1, 1, {0, 1, 5, 4, 3, 2}, false, 1},
        {2, 2, {2, 0, 1, 5, 4, 3}, false, 2},  // pushed to second and third: still hidden
        {3, 2, {2, 3, 0, 1, 5, 4}, false, 3},
        {4, 2, {2, 3, 4, 0, 1, 5}, true, 4},  // pushed below third: it is back
        {0, 2, {2, 3, 4, 0, 1, 5}, true, 4},  // fourth through the same checkpoint
        {0, 3, {0, 2, 3, 4, 1, 5}, false, 1},
    };
    for (const Step& step : steps) {
        ranking.Upgrade(step.id, step.checkpoint);
        const std::string at = "racer " + std::to_string(step.id) + " at " + std::to_string(step.checkpoint);
        EXPECT_EQ(Order(), step.order) << at;
        for (size_t i = 0; i < ranking.listRanking.size(); ++i) {
            EXPECT_EQ(ranking.listRanking[i]->currentRank, static_cast<int>(i) + 1) << at << ", place " << i;
            EXPECT_EQ(ranking.listRanking[i]->transform().GetSiblingIndex(), static_cast<int>(i))
                << at << ": the rows stand in list order";
        }
        EXPECT_EQ(PinnedShown(), step.pinned) << at;
        // The pinned row's rank is kept current even while it is hidden, so it is right as soon as
        // it returns.
        EXPECT_EQ(ranking.rankPlayer->currentRank, step.pinnedRank) << at;
    }
    // One count for each checkpoint, with checkpoint 1 at index 0: racers 0 and 1 passed the
    // first, 2, 3, 4 and 0 the second, and 0 alone the third.
    EXPECT_EQ(ranking.dataRank, (std::array<int, 4>{2, 4, 1, 0}));
}

TEST_F(RankingListTest, AnUnknownRacerOrCheckpointChangesNothing) {
    ranking.Upgrade(42, 1);
    // Checkpoints run from 1 to 4, so 0 and 5 fall just outside.
    ranking.Upgrade(0, 0);
    ranking.Upgrade(0, 5);
    EXPECT_EQ(Order(), (std::vector<int>{5, 4, 3, 2, 1, 0}));
    // The counts must stay untouched too, or the next racer through would be placed too low.
    EXPECT_EQ(ranking.dataRank, (std::array<int, 4>{}));
}

TEST(RankSlotTest, ShowsThePlaceInThePlayersOrThePlacesColours) {
    Engine engine;
    RankSlot& row = RankSlot::Create(*CreateGameObject("content"));
    struct Case {
        int id;
        int rank;
        Color color;
        bool medal;
    };
    const Case cases[] = {
        {3, 1, Color::FromHex(0xffce26), true}, {3, 2, Color::FromHex(0xcb55ff), true},
        {3, 3, Color::FromHex(0x33bafa), true}, {3, 4, Color::White(), false},
        {0, 1, RankSlot::kPlayerColor, true},   {0, 9, RankSlot::kPlayerColor, false},
    };
    // One row serves all the cases, so each InitData must also undo the last: the medal panel goes
    // at rank 4 and is back at rank 1.
    for (const Case& c : cases) {
        row.InitData(c.id, c.rank, "Name");
        const std::string at = "id " + std::to_string(c.id) + " rank " + std::to_string(c.rank);
        EXPECT_EQ(row.txtRank->text, "#" + std::to_string(c.rank)) << at;
        EXPECT_EQ(row.txtName->text, "Name") << at;
        EXPECT_EQ(row.txtRank->color(), c.color) << at;
        EXPECT_EQ(row.textColor32, c.color) << at;
        EXPECT_EQ(row.slotImg->sprite, c.id == 0 ? row.playerSlot : row.aiSlot) << at;
        EXPECT_EQ(row.rankPanel->activeSelf(), c.medal) << at;
    }
    row.InitData(5, 1, "Bot");
    // UpdateRank gets no id, so it relies on the one from InitData to choose the colour again.
    row.UpdateRank(12);
    EXPECT_EQ(row.txtRank->text, "#12");
    EXPECT_EQ(row.txtName->color(), Color::White()) << "a bot out of the medals is white";
}

}  // namespace
}  // namespace tikkel
