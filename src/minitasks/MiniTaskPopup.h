#pragma once

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "data/types/MissionIngameName.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/ui/BaseUIMenu.h"
#include "minitasks/HintHand.h"

namespace tikkel {

class PopupAnimatorController;

// What every mini-task popup shares: it opens with the popup animation, shows its hint hand once per
// popup object when the opening ends, hides it at the player's first move, reports success through
// EventID.MissionCompleled with its own kind while it closes (or, for the late reporters, once it has
// closed), and leaves the stack at once, reporting nothing, when the night is lost.
class MiniTaskPopup : public BaseUIMenu {
public:
    // Whether a night match is running and already lost; set by the game, false when unset.
    static inline std::function<bool()> nightLost;

    MissionIngameName missionIngameName = MissionIngameName::None;
    Ref<PopupAnimatorController> popupAnimatorController;
    Ref<GameObject> handTut;        // the hint hand; some tasks have none
    bool showTut = true;            // the hand has not been shown by this popup object yet
    bool reportAfterClose = false;  // reports once the close animation has ended (wiring, washing)
    bool listensDoneTut = true;     // other tasks' first moves hide its hand too

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    void ShowTut(bool show);
    HintHand* hintHand() const;
    // The player's first move: the hand goes, and with `tellOthers` every other open task's hand too.
    void PlayerMoved(bool tellOthers);
    // The task is solved.
    void Close();
    // The back key leaves the task unsolved; the point stays open.
    void HandleSafeChoice() override { Pop(); }

protected:
    // Puts the task back to its start, every time the popup opens.
    virtual void ResetTask() {}
    virtual void OnOpenEnded() { ShowTut(true); }
    // The hint hand acts out a named gesture while it shows (a task whose hand is hidden plays nothing).
    void PlayHandAnimation(std::string name, std::vector<HintHand::Stroke> strokes);

    // A lost night takes the popup off at once: moving parts go back first.
    virtual void PutBack() {}

private:
    void OnLose(Component* sender, const std::any& param);
    void OnDoneTut(Component* sender, const std::any& param);
    void Report();

    bool closing_ = false;
};

}  // namespace tikkel
