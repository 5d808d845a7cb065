/*
 * Builds a canvas scene for trying rewarded videos. A click on the button asks the ad service for
 * a video, the answer callback stores a short text in the status component, and that component's
 * Update writes the text into the label together with the current readiness and diamond balance.
 * The two sides meet only in lastAnswer, so the click never touches the label itself.
 */
#include "app/dev/HouseAdCheck.h"

#include <string>

#include "data/GameData.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "framework/ui/Palette.h"
#include "scenes/SceneBuilders.h"
#include "services/ads/API.h"

namespace tikkel {
namespace {

class HouseAdCheckStatus : public Component {
public:
    Ref<Text> status;
    std::string lastAnswer = "none yet";

    void Update() override {
        // Both services are looked up afresh each frame and may be null: the line then reads "no"
        // for the video and 0 for the diamonds.
        const API* api = API::I();
        const GameData* data = GameData::I();
        status->text = std::string("Video ready: ") + (api && api->IsRewardLoaded() ? "yes" : "no") +
                       "   Diamonds: " + std::to_string(data ? data->Diamond() : 0) +
                       "\nLast answer: " + lastAnswer;
    }
};

}  // namespace

void RegisterHouseAdCheckScene(SceneManager& scenes) {
    scenes.Register("HouseAdCheck", [] {
        CreateLongLivedServices();
        CreateGameObject("Main Camera")->AddComponent<Camera>();
        Canvas& canvas = UiFactory::CreateCanvas("Canvas");
        Image& backdrop = UiFactory::CreatePanel("Backdrop", canvas.gameObject(), {}, palette::kNight);
        backdrop.rectTransform().Stretch();
        Text& status =
            UiFactory::CreateText("txtAdStatus", canvas.gameObject(), {1000.0f, 200.0f}, "", 44.0f);
        status.SetColor(palette::kCream);
        status.rectTransform().SetAnchoredPosition({0.0f, 160.0f});
        auto* check = canvas.gameObject().AddComponent<HouseAdCheckStatus>();
        // Set right after the component is added, because Update writes through status without
        // testing it.
        check->status = &status;
        Button& watch = UiFactory::CreateButton("btnWatchAd", canvas.gameObject(), {520.0f, 120.0f},
                                                "Watch a video", palette::kCoinGold);
        watch.gameObject().GetComponent<RectTransform>()->SetAnchoredPosition({0.0f, -140.0f});
        // The answer may come long after the click, so the callbacks carry a Ref and test it
        // before writing instead of relying on the raw pointer.
        Ref<HouseAdCheckStatus> checkRef = check;
        watch.onClick.AddListener([checkRef] {
            if (API* api = API::I())
                api->ShowReward(
                    [checkRef](bool watched) {
                        if (checkRef) checkRef->lastAnswer = watched ? "watched" : "not rewarded";
                    },
                    RewardPlaceID::GetDiamondAds);
        });
    });
}

}  // namespace tikkel
