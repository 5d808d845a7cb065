/*
 * Checks how racers' name labels give way to each other, first as bare rectangles and then in a
 * running match. Arrange works on centres and sizes alone, so its cases need no engine. The crowd
 * test takes the labels left visible and compares their positions and LabelSize results pair by
 * pair.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/text/WorldText.h"
#include "match/actors/CharacterManager.h"
#include "match/ui/NameLabels.h"
#include "tests/match/MatchFixture.h"

namespace tikkel {
namespace {

using test::MatchFixture;

TEST(NameLabelsArrange, EachLabelShowsUnlessOneShownBeforeItOverlaps) {
    const Vector2 size{2.0f, 0.6f};
    // In the third case the second label is hidden by the first, 1.5 away. The third label is 1.5
    // from that hidden one but 3.0 from the first, so it shows.
    const struct {
        const char* what;
        std::vector<Vector2> centres;
        std::vector<bool> shown;
    } cases[] = {
        {"apart", {{0, 0}, {3, 0}, {0, 2}}, {true, true, true}},
        {"on one spot only the first", {{0, 0}, {0.5f, 0.1f}, {-0.5f, 0}}, {true, false, false}},
        {"a hidden label blocks nobody", {{0, 0}, {1.5f, 0}, {3.0f, 0}}, {true, false, true}},
        {"touching edges do not overlap", {{0, 0}, {2.0f, 0}}, {true, true}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NameLabels::Arrange(c.centres, std::vector<Vector2>(c.centres.size(), size)), c.shown)
            << c.what;
}

TEST(NameLabelsSize, IdeographsTakeMoreRoomThanLetters) {
    Engine engine;
    WorldText& latin = *engine.CreateGameObject("latin")->AddComponent<WorldText>();
    WorldText& chinese = *engine.CreateGameObject("chinese")->AddComponent<WorldText>();
    // Both names have four characters, so the extra width comes from the glyphs and not the count.
    latin.text = "Abcd";
    chinese.text = "小明同学";
    EXPECT_GT(NameLabels::LabelSize(chinese).x, NameLabels::LabelSize(latin).x);
}

class NameLabelsInTheRace : public MatchFixture {};

// The race starts with the player and fourteen bots on one spot: the player's name shows, the rest
// give way until no two shown names overlap.
TEST_F(NameLabelsInTheRace, TheCrowdAtTheStartShowsNoOverlappingNames) {
    StartCountdown(ModeGameType::Night4);
    Advance(1.0);
    std::vector<WorldText*> shown;
    for (const auto& character : Level().listCharacter) {
        WorldText& label = *character->nameDisplay;
        if (character->IsPlayer()) {
            EXPECT_FLOAT_EQ(label.style.color.a, 1.0f) << "the player's own always shows";
        }
        if (label.style.color.a > 0.0f) shown.push_back(&label);
    }
    // With fewer than two shown, the pair loop below would check nothing.
    EXPECT_GT(shown.size(), 1u);
    EXPECT_LT(shown.size(), Level().listCharacter.size());
    for (size_t i = 0; i < shown.size(); ++i)
        for (size_t j = i + 1; j < shown.size(); ++j) {
            const Vector2 a = shown[i]->transform().position(), b = shown[j]->transform().position();
            const Vector2 sa = NameLabels::LabelSize(*shown[i]), sb = NameLabels::LabelSize(*shown[j]);
            // Doubling the centre distance saves halving the sizes. The comparison is strict, so
            // labels 2.0 wide and 2.0 apart give 4 < 4 and only touch.
            const bool overlap =
                std::fabs(a.x - b.x) * 2 < sa.x + sb.x && std::fabs(a.y - b.y) * 2 < sa.y + sb.y;
            EXPECT_FALSE(overlap) << shown[i]->text << " and " << shown[j]->text;
        }
}

}  // namespace
}  // namespace tikkel
