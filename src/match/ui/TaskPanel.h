#pragma once

#include <string>
#include <vector>

#include "data/types/MissionIngameName.h"
#include "data/types/ModeGameType.h"
#include "engine/core/Ref.h"
#include "match/TypeCharacter.h"

namespace tikkel {

class Button;
class GameObject;
class RectTransform;
class TaskSlot;

// The HUD's task list at the left edge: it slides out of view and back on its tab, and holds a line for
// the night's goal and any task rows the match asks for.
class TaskPanel {
public:
    static constexpr float kHiddenX = -500.0f;
    static constexpr float kSlideTime = 0.2f;

    Ref<RectTransform> taskPanel;
    Ref<Button> btnTaskClick;
    Ref<GameObject> scrollTask;  // where the rows live
    Ref<TaskSlot> taskSlot;      // the catch or machine row, when there is one
    std::vector<Ref<TaskSlot>> taskSlotlist;
    bool isDisplayTask = true;

    // The one line the panel shows when nothing else fills it.
    static std::string GoalText(ModeGameType night, TypeCharacter side);

    // Slides the panel out (or back) on the tab; the tab is dead until the slide has ended.
    void SetTaskClick();
    // The tab's arrow points the way the panel will go.
    void PointTab();
    // The goal line, written over when the night starts again.
    void ShowGoal(const std::string& text, GameObject& fallbackParent);
    void LoadTaskMiniGames(const std::vector<MissionIngameName>& missions, GameObject& fallbackParent);
    void LoadTaskCharMonster(int value, GameObject& fallbackParent);
    void LoadTaskMachine(int value, GameObject& fallbackParent);
    // Whether rows of tasks (not only the goal line) are shown.
    bool HasTaskRows() const;
    // The row of a finished mini-task counts it.
    void MissionDone(MissionIngameName name);

private:
    Ref<TaskSlot> goal_;

    TaskSlot& NewRow(GameObject& fallbackParent);
    TaskSlot& NewTaskRow(GameObject& fallbackParent);
};

}  // namespace tikkel
