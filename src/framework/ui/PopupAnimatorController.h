#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace tikkel {

class CanvasGroup;
class GameObject;
class RectTransform;

// The open and close animation every popup shares: a short scale-and-fade pop of the content panel. The
// clips call the four animation events at their ends, and the popup acts on them (typically: pop itself
// when the close has ended, then carry on). The panel stands at its full size, or smaller when the
// screen cannot hold it (a wide 21:9 window shows less of the 1080 units of height).
class PopupAnimatorController : public Component {
public:
    static constexpr const char* kOpenState = "OpenPopup";
    static constexpr const char* kCloseState = "ClosePopup";
    static constexpr float kOpenSeconds = 0.3f;
    static constexpr float kCloseSeconds = 0.22f;

    Ref<CanvasGroup> canvasGroup;
    Ref<GameObject> blockClickObj;
    Ref<RectTransform> mainContentRect;
    std::function<void()> eventEndAnimOpenPopup;
    std::function<void()> eventEndAnimClosePopup;
    std::function<void()> eventStartAnimClosePopup;
    bool isOpenAnimRuning = false;
    bool isCloseAnimRuning = false;

    void OpenAnimator();
    void CloseAnimator();
    void SetEventEndAnimOpenPopup(std::function<void()> callback) {
        eventEndAnimOpenPopup = std::move(callback);
    }
    void SetEventEndAnimClosePopup(std::function<void()> callback) {
        eventEndAnimClosePopup = std::move(callback);
    }
    void SetEventStartAnimClosePopup(std::function<void()> callback) {
        eventStartAnimClosePopup = std::move(callback);
    }

    // Animation events.
    void StartEventAnimOpenPopup() {}
    void EndEventAnimOpenPopup();
    void StartEventAnimClosePopup();
    void EndEventAnimClosePopup();

    void Shake(float duration, float strength_x, float strength_y, int vibratio, float randomness,
               Ease easeMove);

    // The app came back to the front or is being paused: a running clip resumes where it was.
    void OnApplicationFocus(bool hasFocus);
    void OnApplicationPause(bool paused);

    // The state being played and how far through it (0..1); empty when the animator is idle.
    const std::string& currentState() const { return state_; }
    float normalizedTime() const;
    bool animatorEnabled() const { return animatorEnabled_; }

    // The content panel's resting scale: 1, or less so that it and a margin fit its parent.
    float FitScale() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    Routine OpenRoutine();
    Routine CloseRoutine();
    Routine ResumeRoutine(std::string state, float at);
    // Plays a clip from `at` (normalised); its end event fires when it completes.
    void PlayState(const std::string& state, float at);
    void StopClip();
    void Resume();
    void SetAlpha(float alpha);

    bool animatorEnabled_ = false;
    std::string state_;
    Tween clip_;
    RoutineHandle openRoutine_, closeRoutine_, resumeRoutine_;
};

}  // namespace tikkel
