#include "data/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiFactory.h"
#include "framework/ui/CanvasManager.h"
#include "meta/skins/NewSkinPopup.h"
#include "tests/scenes/SceneFixture.h"

namespace tikkel {
namespace {

class NewSkinOfferFlowTest : public test::SceneFixture {
protected:
    // Presses the named button of the top popup once it shows, as a player would.
    bool PressWhenShown(const char* name, double seconds) {
        Button* button = nullptr;
        const bool shown = StepUntil(
            [&] {
                BaseUIMenu* top = CanvasManager::GetCurrentMenuByLayer(eUILayer::Popup);
                GameObject* found = top ? UiFactory::FindChild(top->gameObject(), name) : nullptr;
                button = found && found->activeInHierarchy() ? found->GetComponent<Button>() : nullptr;
                return button != nullptr;
            },
            seconds);
        if (shown) button->onClick.Invoke();
        return shown;
    }
    // Closes an interstitial card if one comes.
    void CloseAnyAd() {
        if (GameObject* close = GameObject::Find("btnCloseAd"))
            if (Button* b = close->GetComponent<Button>()) b->onClick.Invoke();
    }
};

// The third won night offers a new skin over the win popup; declined, the win popup pays and goes home.
TEST_F(NewSkinOfferFlowTest, TheThirdWinOffersASkinAndTheWinPopupGoesOnHome) {
    StartIn("GamePlayMenu");
    GameData* data = GameData::I();
    ASSERT_TRUE(data);
    data->SetProgressSkinVictoryCurrentCount(GameData::MaxCountSkinProgressVictory - 1);
    const int32_t coins = data->Coin();
    CanvasManager::PopAllLayer(eUILayer::Popup);
    CanvasManager::Push("Popup/WinPopup");
    ASSERT_TRUE(StepUntil([] { return CanvasManager::IsPopupShow(NewSkinPopup::kIdentifier); }, 5.0))
        << "the third win's progress offers a skin";
    EXPECT_TRUE(CanvasManager::IsPopupShow("Popup/WinPopup"));
    ASSERT_TRUE(PressWhenShown("closeButton", NewSkinPopup::kCloseDelay + 1.0));
    ASSERT_TRUE(StepUntil([] { return !CanvasManager::IsPopupShow(NewSkinPopup::kIdentifier); }, 1.0));
    ASSERT_TRUE(PressWhenShown("noThanksButton", 4.0));
    EXPECT_TRUE(StepUntil([] { return ActiveScene() == "HomeScene"; }, 15.0, [this] { CloseAnyAd(); }));
    EXPECT_GT(data->Coin(), coins) << "the plain reward is paid";
    EXPECT_EQ(data->ProgressSkinVictoryCurrentCount(), 0);
}

}  // namespace
}  // namespace tikkel
