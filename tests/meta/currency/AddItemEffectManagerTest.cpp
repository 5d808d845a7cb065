#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/GameData.h"
#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "framework/ui/CanvasManager.h"
#include "meta/currency/AddItemEffectManager.h"
#include "meta/currency/CurrencyManager.h"
#include "tests/support/ScopedDataDir.h"

namespace tikkel {
namespace {

// A screen with the currency header on a headless engine whose frames are 50 ms of real time.
class AddItemEffectManagerTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 0.05;

    void SetUp() override {
        CanvasManager::ResetForTests();
        data = CreateGameObject("GameData")->AddComponent<GameData>();
        Canvas& canvas = UiFactory::CreateCanvas("Canvas");
        canvas.gameObject().AddComponent<CanvasManager>();
        GameObject* screen = CreateGameObject("Screen", &canvas.gameObject());
        screen->AddComponent<RectTransform>()->Stretch();
        header = &CurrencyManager::Build(*screen);
        engine.StepHeadless();
        effects = AddItemEffectManager::Current();
        ASSERT_NE(effects, nullptr) << "the header brings the screen's fly-in";
        effects->posRewardUI = screen->GetComponent<RectTransform>();
    }
    void TearDown() override {
        GameData::SetReduceMotion(false);
        CanvasManager::ResetForTests();
    }
    void Advance(double seconds) {
        for (long i = std::lround(seconds / kFrame); i > 0; --i) engine.StepHeadless();
    }
    std::string Counter(const char* button) const {
        GameObject* pill = UiFactory::FindChild(header->gameObject(), button);
        GameObject* amount = pill ? UiFactory::FindChild(*pill, "Amount") : nullptr;
        return amount ? amount->GetComponent<Text>()->text : "?";
    }
    // Grants with the effect and keeps what each landing added to the shown balance.
    struct Run {
        std::vector<int32_t> landed;
        int ended = 0;
    };
    Run Grant(ItemResourceType type, int32_t amount) {
        Run run;
        const auto shown = [this, type] {
            return type == ItemResourceType::Coin ? data->CoinFake() : data->DiamondFake();
        };
        int32_t last = shown();
        effects->ShowItemsUI(
            type, amount, "victory", {},
            [&run, &last, shown] {
                run.landed.push_back(shown() - last);
                last = shown();
            },
            [&run] { ++run.ended; });
        Advance(6.0);
        return run;
    }

    test::ScopedDataDir dir;
    Engine engine{EngineConfig{.headless = true, .headlessFrameSeconds = kFrame}};
    GameData* data = nullptr;
    CurrencyManager* header = nullptr;
    AddItemEffectManager* effects = nullptr;
};

// 25 coins in ten icons: the saved balance is final at once, nine icons add 2 to the counter and the tenth
// 2 + 5, so it ends exactly 25 higher; 3 diamonds are three icons of one. The icons are reused.
TEST_F(AddItemEffectManagerTest, TheCounterCountsUpIconByIconToExactlyTheGrant) {
    effects->ShowItemsUI(ItemResourceType::Coin, 25, "victory");
    EXPECT_EQ(data->Coin(), 25) << "saved at once";
    EXPECT_EQ(data->CoinFake(), 0);
    Advance(2.0);  // the banner pops up, the first icons spread out, then dive for a second
    EXPECT_GT(data->CoinFake(), 0) << "icons are landing";
    EXPECT_LT(data->CoinFake(), 25);
    EXPECT_NE(Counter("coinButton"), "25") << "the header lags behind while the burst flies";
    Advance(4.0);
    EXPECT_EQ(data->CoinFake(), 25);
    EXPECT_EQ(Counter("coinButton"), "25");

    data->SetCoin(0);
    data->SetCoinFake(0);
    const size_t pooled = effects->pooledCount();
    const Run coins = Grant(ItemResourceType::Coin, 25);
    EXPECT_EQ(coins.landed, (std::vector<int32_t>{2, 2, 2, 2, 2, 2, 2, 2, 2, 7}));
    EXPECT_EQ(coins.ended, 1);
    EXPECT_EQ(effects->pooledCount(), pooled) << "nothing is made for a second burst";

    const Run diamonds = Grant(ItemResourceType::Diamond, 3);
    EXPECT_EQ(diamonds.landed, (std::vector<int32_t>{1, 1, 1}));
    EXPECT_EQ(data->Diamond(), 3);
    EXPECT_EQ(data->DiamondFake(), 3);
    EXPECT_EQ(Counter("diamondButton"), "3");
}

// Nothing for 0 or less, not even a callback; with motion turned off the counter changes at once and the
// caller goes on at once.
TEST_F(AddItemEffectManagerTest, NothingForNoGrantAndAtOnceWithMotionOff) {
    EXPECT_EQ(Grant(ItemResourceType::Coin, 0).ended, 0);
    EXPECT_EQ(Grant(ItemResourceType::Coin, -3).ended, 0);
    EXPECT_EQ(data->Coin(), 0);

    GameData::SetReduceMotion(true);
    int ended = 0;
    effects->ShowItemsUI(ItemResourceType::Diamond, 7, "victory", {}, nullptr, [&ended] { ++ended; });
    EXPECT_EQ(data->DiamondFake(), 7);
    EXPECT_EQ(ended, 1);
    engine.StepHeadless();
    EXPECT_EQ(Counter("diamondButton"), "7");
}

}  // namespace
}  // namespace tikkel
