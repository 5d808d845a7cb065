#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "framework/singletons/SingletonComponent.h"

namespace tikkel {

class CanvasGroup;
class Image;
class SkeletonAnimation;
class Text;

// The cover every scene change hides behind: it animates in, shows a progress fill and a running
// Tikkel in a random skin, and animates out. Its clips call the two end events, which run the remembered
// callbacks.
class LoadingTransitionFX : public SingletonComponent<LoadingTransitionFX> {
public:
    static constexpr const char* kInState = "LoadingTransitionIn";
    static constexpr const char* kOutState = "LoadingTransitionOut";
    static constexpr float kInSeconds = 0.35f;
    static constexpr float kOutSeconds = 0.4f;
    static constexpr const char* kSkinPrefix = "Char/B";

    Ref<CanvasGroup> animator;  // the cover the clips animate (the object "animator")
    Ref<Image> fillProgressImage;
    Ref<SkeletonAnimation> characterSkeleton;
    Ref<Text> versionText;
    std::function<void()> callBackEndAnimInEvent;
    std::function<void()> callBackEndAnimOutEvent;

    void ActiveLoading(std::function<void()> callBack);
    void FillLoading(float percent, float speed, std::function<void()> callBack);
    void DisableLoading(std::function<void()> callBack);
    void EndLoadingInAnimEvent();
    void EndLoadingOutAnimEvent();
    void UpdateVersionText();
    void RandomSkinCharacter();

    static std::string VersionLabel(const std::string& version, int buildNumber);

    // What the cover shows now: the clip playing ("" when idle), the runner's skin and run animation.
    const std::string& currentState() const { return state_; }
    bool isCovering() const;
    const std::string& characterSkin() const { return skin_; }
    const std::string& characterAnimation() const { return runAnimation_; }

    void Awake() override;

private:
    void PlayState(const char* state);

    std::string state_;
    std::string skin_;
    std::string runAnimation_;
    Tween clip_, fill_;
};

}  // namespace tikkel
