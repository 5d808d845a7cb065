#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/routine/Routine.h"
#include "minitasks/MiniTaskPopup.h"

namespace tikkel {

class Button;
class GameObject;
class Image;
class RectTransform;
class Text;

// "MiniTask/UploadFilePopup": one press on upload, then a countdown of timeMaxEstimate seconds while the
// progress bar fills; the countdown reads the seconds left, and the task is done when it runs out.
class UploadManager : public MiniTaskPopup {
public:
    static constexpr const char* kLayout = "ui/minitasks/UploadFilePopup.json";
    static constexpr float kArrowRise = 36.0f;
    static constexpr float kArrowSeconds = 0.45f;

    int timeMaxEstimate = 5;
    int timeProgressEstimate = 0;
    Ref<Image> pointerTranslate;  // the progress fill
    Ref<GameObject> uploadGameObject;
    Ref<GameObject> progressGameObject;
    Ref<Text> timeText;
    Ref<GameObject> timeGameObject;
    Ref<Text> infoProgressText;
    Ref<RectTransform> anim;  // the arrow that flies up while the file goes
    Ref<Button> uploadBtn;

    static void BuildTemplate(GameObject& root);

    void Awake() override;
    void OnDisable() override;
    GameObject* NavigationStart() const override;

protected:
    void ResetTask() override;

private:
    void Press();
    Routine Tick();
    void StopArrow();

    RoutineHandle tick_;
    Vector2 arrowRest_;
};

}  // namespace tikkel
