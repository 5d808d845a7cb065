#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "minitasks/DragHandle.h"
#include "minitasks/MiniTaskPopup.h"

namespace tikkel {

class GameObject;
class Image;

// One box of the shelf task; it knows its own shelf by boxIndex.
class BoxItemTaskController : public DragHandle {
public:
    int boxIndex = 0;
    Vector2 restPosition;
};

// "MiniTask/PutBox": three boxes, each dragged onto its own shelf mark. A box let go near enough to
// its mark settles on it and locks; one let go farther away stays where it fell.
class PutBoxManager : public MiniTaskPopup {
public:
    static constexpr const char* kLayout = "ui/minitasks/PutBox.json";
    // Canvas units: a box sits this far above its mark, and settles
    // when let go closer than kReach.
    static constexpr float kRaise = 84.0f;
    static constexpr float kReach = 140.0f;
    static constexpr float kSettleSeconds = 0.25f;

    std::vector<Ref<Image>> listProgress;
    std::vector<Ref<BoxItemTaskController>> listBox;
    int donePutBox = 0;

    static void BuildTemplate(GameObject& root);
    static PutBoxManager* Instance() { return instance_; }

    // Where the box of that index settles, in the boxes' space.
    Vector2 TargetFor(int boxIndex) const;

    void Awake() override;
    void OnDestroy() override;
    // The stick carries a box, so it does not move a selection.
    bool UsesNavigation() const override { return false; }

protected:
    void ResetTask() override;
    // The hand carries the first box onto its mark.
    void OnOpenEnded() override;

private:
    void Released(BoxItemTaskController& box);

    static inline PutBoxManager* instance_ = nullptr;
};

}  // namespace tikkel
