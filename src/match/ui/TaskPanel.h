#pragma once

#include <string>
#include <vector>

#include "data/types/MissionIngameName.h"
#include "data/types/ModeGameType.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "match/TypeCharacter.h"

namespace tikkel {

class Button;
class Component;
class GameObject;
class RectTransform;
class TaskSlot;

// The HUD's task list at the left edge: it slides out of view and back on its tab, and holds a line for
// the night's goal and any task rows the match asks for.
class TaskPanel {
public:
    // Slid out by its own drawn width, so only the tab stays in view.
    float HiddenX() const;
    static constexpr float kSlideTime = 0.2f;
    // The list shows the night's tasks this long, then slides away and leaves the world to see.
    static constexpr float kShowSeconds = 5.0f;
    static constexpr float kRowHeight = 42.0f;  // a row and its spacing
    static constexpr float kChrome = 58.0f;     // the title above the rows and the margin below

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
    // The night has started: the panel slides away after kShowSeconds unless the player has used the tab.
    bool tabUsed = false;
    void HideAfterAWhile(Component& owner);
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

    void Slide();

    TaskSlot& NewRow(GameObject& fallbackParent);
    TaskSlot& NewTaskRow(GameObject& fallbackParent);
    // The panel grows with its rows, so every task is in view.
    void FitRows();
};

}  // namespace tikkel
