#include <gtest/gtest.h>

#include <any>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "data/GameData.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "framework/events/EventDispatcher.h"
#include "framework/ui/CanvasManager.h"
#include "services/analytics/TrackingManager.h"
#include "services/currency/CurrencyWallet.h"
#include "tests/services/analytics/RecordingAnalytic.h"
#include "tests/support/ScopedDataDir.h"

namespace tikkel {
namespace {

// Balances are int32_t, so this is the ceiling that grants stop at.
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

// The not-enough popup as the UI stack opens it, keeping the page it was asked for.
class PageRecordingMenu : public BaseUIMenu {
public:
    // Static because the UI stack creates the popup and the test never holds it; it has to be
    // cleared before each case.
    static inline std::vector<bool> pages;
    void Init(const MenuParams& params) override {
        // True stands for the coin page and false for the diamond page. A first parameter that is
        // not a bool makes any_cast throw.
        pages.push_back(!params.empty() && std::any_cast<bool>(params.front()));
    }
};

class CurrencyWalletTest : public ::testing::Test {
protected:
    void SetUp() override {
        CanvasManager::ResetForTests();
        CanvasManager::DefaultDataPath = "Test/";
        // The path is DefaultDataPath plus the popup's name, so when the wallet opens the popup
        // the stack finds this builder.
        Resources::Register(std::string("Test/") + CurrencyWallet::kNotEnoughPopup, [](GameObject& root) {
            root.AddComponent<RectTransform>()->Stretch();
            root.AddComponent<PageRecordingMenu>()->_UILayer = eUILayer::Popup;
        });
        PageRecordingMenu::pages.clear();
        UiFactory::CreateCanvas("Canvas").gameObject().AddComponent<CanvasManager>();
        data = CreateGameObject("GameData")->AddComponent<GameData>();
        tracking = CreateGameObject("TrackingManager")->AddComponent<TrackingManager>();
        // Whatever analytics the manager holds are replaced, so reports go only to the recording
        // one.
        tracking->Analytics.clear();
        tracking->Analytics.push_back(std::make_unique<test::RecordingAnalytic>(events));
        updates = 0;
        EventDispatcher::RegisterListener(EventID::UpdateData, EventCallback(&CountUpdate));
        engine.StepHeadless();
    }
    // The listener, the fly-in player, the motion setting and the registered popup are static and
    // outlive the fixture. A player left behind would refer to local variables of a finished test.
    void TearDown() override {
        EventDispatcher::RemoveListener(EventID::UpdateData);
        CurrencyWallet::SetFlyInPlayer(nullptr);
        GameData::SetReduceMotion(false);
        Resources::Unregister(std::string("Test/") + CurrencyWallet::kNotEnoughPopup);
        CanvasManager::ResetForTests();
    }
    // The clearing comes last, so nothing the setters cause is counted as the work of the call
    // under test.
    void Set(int32_t coins, int32_t diamonds) {
        data->SetCoin(coins);
        data->SetCoinFake(coins);
        data->SetDiamond(diamonds);
        data->SetDiamondFake(diamonds);
        events.clear();
        updates = 0;
    }
    // The one currency report sent, as "<event> <value> <placement>", or none.
    std::optional<std::string> Report() const {
        // Two reports give none as well, so a grant reported twice fails against its expected
        // text.
        if (events.size() != 1) return std::nullopt;
        // The outer loop fixes the order whatever order the parameters have: coin_earn with value
        // "25" and placement "victory" becomes "coin_earn 25 victory". The values must be strings,
        // or std::get throws.
        std::string line = events.front().name;
        for (const char* key : {"value", "placement"})
            for (const auto& [name, value] : events.front().parameters)
                if (name == key) line += " " + std::get<std::string>(value);
        return line;
    }
    static inline int updates = 0;
    static void CountUpdate(Component*, const std::any&) { ++updates; }

    // Declared before the engine, so the folder exists when the engine is built and is released
    // after it.
    test::ScopedDataDir dir;
    Engine engine{EngineConfig{.headless = true}};
    GameData* data = nullptr;
    TrackingManager* tracking = nullptr;
    std::vector<test::RecordingAnalytic::Event> events;
};

// A grant adds to the saved and the shown balance together and reports what reached the balance; 0, a
// negative amount or a kind that is no currency changes nothing; the largest balance the save holds is
// a ceiling, never a wrap into debt.
TEST_F(CurrencyWalletTest, GrantsAddToBothBalancesUpToTheLargestTheSaveHolds) {
    // From kMax - 10 a grant of 100 can add only 10, and 10 is what is reported. At kMax it adds 0
    // and still counts as granted. The most negative amount has no positive counterpart in
    // int32_t, so negating it would overflow. A null report means none may be sent.
    const struct {
        const char* name;
        CurrencyType type;
        int32_t before, amount;
        bool granted;
        int32_t after;
        const char* report;
    } cases[] = {
        {"coins", CurrencyType::Coin, 0, 25, true, 25, "coin_earn 25 victory"},
        {"diamonds", CurrencyType::Diamond, 10, 3, true, 13, "diamond_earn 3 victory"},
        {"nothing", CurrencyType::Coin, 40, 0, false, 40, nullptr},
        {"a negative amount", CurrencyType::Diamond, 40, -5, false, 40, nullptr},
        {"the most negative amount", CurrencyType::Coin, 40, std::numeric_limits<int32_t>::min(), false, 40,
         nullptr},
        {"no currency", CurrencyType::None, 40, 5, false, 40, nullptr},
        {"past the ceiling", CurrencyType::Coin, kMax - 10, 100, true, kMax, "coin_earn 10 victory"},
        {"at the ceiling", CurrencyType::Diamond, kMax, kMax, true, kMax, "diamond_earn 0 victory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Set(c.before, c.before);
        EXPECT_EQ(CurrencyWallet::Grant(c.type, c.amount, "victory"), c.granted);
        // For CurrencyType::None this is false, so the diamonds are checked as its own balance and
        // the coins as the other; neither may move.
        const bool coin = c.type == CurrencyType::Coin;
        EXPECT_EQ(coin ? data->Coin() : data->Diamond(), c.after);
        EXPECT_EQ(coin ? data->CoinFake() : data->DiamondFake(), c.after) << "the counter shows it at once";
        EXPECT_EQ(coin ? data->Diamond() : data->Coin(), c.before) << "the other currency stays";
        EXPECT_EQ(Report(), c.report ? std::optional<std::string>(c.report) : std::nullopt);
        // A grant at the ceiling still sends its one event, while a refused grant sends none.
        EXPECT_EQ(updates, c.granted ? 1 : 0);
    }
}

// A spend the saved balance covers takes the price from both balances; one it does not cover changes
// nothing and opens the not-enough popup on that currency's page.
TEST_F(CurrencyWalletTest, ASpendTheBalanceDoesNotCoverOpensTheNotEnoughPopupAndChangesNothing) {
    // A price equal to the balance is covered and leaves 0. A negative price is refused, but it is
    // no shortage, so no popup opens.
    const struct {
        const char* name;
        CurrencyType type;
        int32_t before, price;
        bool spent;
        int32_t after;
        const char* report;
        std::vector<bool> pages;
    } cases[] = {
        {"coins covered", CurrencyType::Coin, 100, 40, true, 60, "coin_spend 40 skin_shop", {}},
        {"exactly all the diamonds",
         CurrencyType::Diamond,
         30,
         30,
         true,
         0,
         "diamond_spend 30 skin_shop",
         {}},
        {"coins short", CurrencyType::Coin, 30, 40, false, 30, nullptr, {true}},
        {"diamonds short", CurrencyType::Diamond, 3, 5, false, 3, nullptr, {false}},
        {"a negative price", CurrencyType::Coin, 30, -1, false, 30, nullptr, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Takes down the popup an earlier case may have opened, so this case starts without one.
        CanvasManager::PopAllLayer(eUILayer::Popup);
        PageRecordingMenu::pages.clear();
        Set(c.before, c.before);
        EXPECT_EQ(CurrencyWallet::Spend(c.type, c.price, "skin_shop"), c.spent);
        const bool coin = c.type == CurrencyType::Coin;
        EXPECT_EQ(coin ? data->Coin() : data->Diamond(), c.after);
        EXPECT_EQ(coin ? data->CoinFake() : data->DiamondFake(), c.after);
        EXPECT_EQ(Report(), c.report ? std::optional<std::string>(c.report) : std::nullopt);
        // Comparing the whole list also catches a popup opened twice. No frame has passed, so the
        // popup must be set up inside Spend itself.
        EXPECT_EQ(PageRecordingMenu::pages, c.pages);
    }
}

// With a fly-in the saved balance is final at once and the counter catches up as the icons land;
// without one, or with motion turned off, the counter changes at once.
TEST_F(CurrencyWalletTest, AGrantWithTheEffectLeavesTheCounterToTheFlyInUnlessMotionIsOff) {
    std::vector<CurrencyWallet::FlyIn> played;
    // Counts the finished callbacks over all three grants, so it must read 1, 2 and 3 in turn.
    int done = 0;
    const auto grant = [&] {
        return CurrencyWallet::GrantWithEffect(CurrencyType::Coin, 25, "victory", {10.0f, 20.0f},
                                               [&] { ++done; });
    };

    Set(5, 0);
    EXPECT_TRUE(grant());
    EXPECT_EQ(data->CoinFake(), 30) << "no fly-in in the scene: at once";
    EXPECT_EQ(done, 1);

    // Returning true tells the wallet that the player has taken the effect on. The copy keeps the
    // done callback, so the test decides when the flight ends.
    CurrencyWallet::SetFlyInPlayer([&](const CurrencyWallet::FlyIn& flyIn) {
        played.push_back(flyIn);
        return true;
    });
    Set(5, 0);
    EXPECT_TRUE(grant());
    EXPECT_EQ(data->Coin(), 30) << "saved at once";
    EXPECT_EQ(data->CoinFake(), 5) << "the counter waits for the icons";
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].amount, 25);
    EXPECT_EQ(played[0].from, (Vector2{10.0f, 20.0f}));
    EXPECT_EQ(done, 1) << "the fly-in says when it is done";
    // Plays the part of the landing icons: the counter goes from 5 to 30.
    CurrencyWallet::ShowLanded(CurrencyType::Coin, 25);
    EXPECT_EQ(data->CoinFake(), 30);
    // Landing and finishing are separate signals; the caller's callback runs only on this one.
    played[0].done();
    EXPECT_EQ(done, 2);

    // The player is still set, so only the motion setting can keep it from being called.
    GameData::SetReduceMotion(true);
    Set(5, 0);
    EXPECT_TRUE(grant());
    EXPECT_EQ(played.size(), 1u) << "no fly-in with motion off";
    EXPECT_EQ(data->CoinFake(), 30);
    EXPECT_EQ(done, 3);
    // Set cleared the earlier reports, so this is the last grant's only one: skipping the effect
    // does not change what is reported.
    EXPECT_EQ(Report(), "coin_earn 25 victory");
}

}  // namespace
}  // namespace tikkel
