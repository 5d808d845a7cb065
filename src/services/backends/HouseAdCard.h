#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace tikkel {

class Button;
class Text;

// The full-screen card of a house ad: the game's own cross-promotion with a close button that is there
// from the start; a rewarded card also counts down to its reward. It counts in real time and holds the
// game clock at 0 while it is up, so nothing in play moves on behind it; as a cover it takes every
// input (the back key and confirm reach nothing below it).
class HouseAdCard : public Component {
public:
    static constexpr const char* kCloseButtonName = "btnCloseAd";
    static constexpr int kSortingOrder = 1100;

    double countdownSeconds = 5.0;
    std::function<void()> onRewarded;  // once, when the countdown ends
    std::function<void()> onClosed;    // once, when the player closes the card
    Ref<Text> countdownText;
    Ref<Button> closeButton;

    enum class Kind { Rewarded, Interstitial };

    // A new card on its own canvas, kept across scenes until it is closed.
    static HouseAdCard& Build(Kind kind, double countdownSeconds);

    bool rewarded() const { return rewarded_; }
    double remainingSeconds() const;
    // What the close button does: the card goes, rewarded or not.
    void Close();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ShowCountdown();

    Kind kind_ = Kind::Rewarded;
    double elapsed_ = 0.0;
    bool rewarded_ = false;
    bool closed_ = false;
    float timeScaleBefore_ = 1.0f;
};

}  // namespace tikkel
