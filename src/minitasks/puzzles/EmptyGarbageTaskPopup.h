#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "minitasks/puzzles/LeverTaskPopup.h"

namespace tikkel {

class GameObject;

// One leaf in the chute: it wears one of its pictures, drawn when it is made.
class LeavesEmptyGarbageTask : public Component {
public:
    std::vector<std::string> listLeavesSprite = {
        "art/minitasks/leaf_green.svg", "art/minitasks/leaf_brown.svg", "art/minitasks/leaf_gold.svg"};

    void Awake() override;
};

// "MiniTask/EmptyGarbageTaskPopup": leaves drift into the chute as it opens; pulling the lever down
// throws them out and the chute rattles empty. The popup keeps its leaves and hands them out again at
// every opening, one to each spawn point under `leavesPosPar`.
class EmptyGarbageTaskPopup : public LeverTaskPopup {
public:
    static constexpr const char* kLayout = "ui/minitasks/EmptyGarbageTaskPopup.json";

    Ref<GameObject> leavesPosPar;
    std::vector<Ref<GameObject>> listLeavesPos;
    std::vector<Ref<GameObject>> listLeaves;

    static void BuildTemplate(GameObject& root);

protected:
    void ResetTask() override;
    void OnSwitchThrown() override;
    void PutBack() override;

private:
    GameObject& LeafFor(size_t index);
    void ReleaseLeaves();

    std::vector<Ref<GameObject>> spare_;  // leaves made for earlier openings
};

}  // namespace tikkel
