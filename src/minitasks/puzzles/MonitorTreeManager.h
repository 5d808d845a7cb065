#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "minitasks/MiniTaskPopup.h"

namespace tikkel {

class GameObject;
class Image;
class RectTransform;
class Slider;

// "MiniTask/MonitorTreePopup": the plant monitor's four sliders are each brought level with their
// target mark. A slider within kTolerance of its mark turns green and locks; the fourth match finishes.
class MonitorTreeManager : public MiniTaskPopup {
public:
    static constexpr const char* kLayout = "ui/minitasks/MonitorTreePopup.json";
    static constexpr int kSliders = 4;
    static constexpr int kTop = 455;  // the sliders and the marks share the range 0..kTop
    static constexpr int kTolerance = 3;
    static constexpr float kHintSeconds = 0.9f;

    std::vector<Ref<Slider>> listSlide;
    std::vector<Ref<RectTransform>> listProgressNeededTransforms;
    std::vector<Ref<Image>> listProgressNeededImage;
    std::vector<Ref<Image>> listLiningColorImage;
    std::vector<int> listValue;
    int progressNumber = 0;

    static void BuildTemplate(GameObject& root);

    void Awake() override;
    void OnDisable() override;
    GameObject* NavigationStart() const override;
    // The height of mark i, in slider values.
    int MarkHeight(size_t i) const;

protected:
    void ResetTask() override;
    void OnOpenEnded() override;

private:
    void Draw();
    bool AllLevel() const;
    void ValueChanged();
    void Count();
    void PlayHint();

    Vector2 handRest_;
};

}  // namespace tikkel
