#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Ref.h"
#include "framework/singletons/SingletonComponent.h"

namespace tikkel {

class CanvasGroup;
class GameObject;
class Text;

// The one-line message that tells the player what just happened ("奖励成功"), above every screen
// and kept across scenes. Without a panel of its own it draws the game's standard one on the
// always-on-top canvas. The message stays a moment of real time, then fades by itself.
class ToastMgr : public SingletonComponent<ToastMgr> {
public:
    Ref<GameObject> panel;
    Ref<Text> toastText;

    static constexpr double kHoldSeconds = 1.6;
    static constexpr double kFadeSeconds = 0.3;
    // Above the ad card and the loading cover.
    static constexpr int kSortingOrder = 1200;

    // Every caller is on the main thread; `callBack` is accepted for the callers that pass one.
    void Show(std::string_view mess, const std::function<void()>& callBack = {});
    // A message that needs longer to read stays `holdSeconds` before it fades.
    void Show(std::string_view mess, double holdSeconds);

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    void BuildPanel();

    Ref<GameObject> canvas_;
    Ref<CanvasGroup> group_;
    double shownAt_ = 0.0;
    double hold_ = kHoldSeconds;
};

}  // namespace tikkel
