#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "minitasks/DragHandle.h"
#include "minitasks/MiniTaskPopup.h"

namespace tikkel {

class Button;
class GameObject;
class RectTransform;

// The roll of tape of the box task; it can be moved at any time, but only sticks once the lids are shut.
class TapeController : public DragHandle {
public:
    Vector2 restPosition;
};

// "MiniTask/CloseBox": one tap on an open lid shuts both, then the tape is dragged across the seam.
class CloseBoxManager : public MiniTaskPopup {
public:
    static constexpr const char* kLayout = "ui/minitasks/CloseBox.json";
    // Canvas units: the tape sticks when let go closer than this to the seam.
    static constexpr float kReach = 175.0f;

    std::vector<Ref<Button>> listLidOpen;
    std::vector<Ref<GameObject>> listLidClose;
    Ref<GameObject> zoneTapeLine;
    Ref<GameObject> tapeLine;
    Ref<RectTransform> targetPos;
    Ref<TapeController> tape;
    bool canCheck = false;

    static void BuildTemplate(GameObject& root);
    static CloseBoxManager* Instance() { return instance_; }

    void Awake() override;
    void OnDestroy() override;
    // The stick carries the tape, so it does not move a selection; confirm shuts the lids first.
    bool UsesNavigation() const override { return false; }

protected:
    void ResetTask() override;
    // The hand taps a lid shut, then runs the tape onto the seam.
    void OnOpenEnded() override;

    // Any open lid: both shut and the tape's guide shows.
    void CloseLids();

private:
    void TapeReleased();
    void ShowLids(bool open);

    static inline CloseBoxManager* instance_ = nullptr;
};

}  // namespace tikkel
