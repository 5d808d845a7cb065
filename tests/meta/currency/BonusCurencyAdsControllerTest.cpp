/*
 * Runs one button with the bonus label through a table of live and built-in values, showing it
 * anew for each. The records are set before the button is switched on, because the label is filled
 * at that moment.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "meta/currency/BonusCurencyAdsController.h"
#include "services/remoteconfig/RemoteConfig.h"
#include "tests/support/ScopedDataDir.h"

namespace tikkel {
namespace {

// The bonus label reads the live record, else the built-in one, each time it shows; no bonus, no label.
TEST(BonusCurencyAdsController, ShowsTheVideoBonusOfTheLiveRecordElseTheBuiltInOneAndHidesWithoutOne) {
    test::ScopedDataDir dir;
    Engine engine{EngineConfig{.headless = true}};
    RemoteConfig* remote = CreateGameObject("RemoteConfig")->AddComponent<RemoteConfig>();
    Canvas& canvas = UiFactory::CreateCanvas("Canvas");
    GameObject& button =
        UiFactory::CreateButton("tryButton", canvas.gameObject(), {300.0f, 100.0f}, "Try", Color::White())
            .gameObject();
    BonusCurencyAdsController& bonus = BonusCurencyAdsController::Attach(button);
    // A live 5 beats the built-in 1, and 2 is used when there is no live record. A live 0 or -4
    // hides the label even with 3 built in: it counts as an answer, not as a missing one.
    const struct {
        std::optional<int32_t> live;
        int32_t builtIn;
        std::optional<std::string> shown;  // none: hidden
    } cases[] = {{5, 1, "+5"}, {std::nullopt, 2, "+2"}, {0, 3, std::nullopt}, {-4, 3, std::nullopt}};
    for (const auto& c : cases) {
        remote->gameRemoteDF.BonusDiamondRewardAds = c.builtIn;
        // Dropped first, or the case without a live record would still see the 5 of the case
        // before.
        remote->gameRemote.reset();
        if (c.live) {
            remote->gameRemote = remote->gameRemoteDF;
            remote->gameRemote->BonusDiamondRewardAds = *c.live;
        }
        button.SetActive(false);
        button.SetActive(true);
        EXPECT_EQ(bonus.parrentObj->activeSelf(), c.shown.has_value());
        if (c.shown) {
            EXPECT_EQ(bonus.valueBonusText->text, *c.shown);
        }
    }
    // These lists are static and would outlast the engine of this test.
    RemoteConfig::OnSetDefault.clear();
    RemoteConfig::OnSetDataCompleted.clear();
}

}  // namespace
}  // namespace tikkel
