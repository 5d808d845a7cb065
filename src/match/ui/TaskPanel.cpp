#include "match/ui/TaskPanel.h"

#include <algorithm>

#include "data/GameData.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiTweens.h"
#include "match/ui/TaskSlot.h"

namespace tikkel {

std::string TaskPanel::GoalText(ModeGameType night, TypeCharacter side) {
    // The side is tested before the night, so monsters read the same goal on each of them.
    if (IsMonsterSide(side)) return "Catch every tikkel";
    switch (night) {
        case ModeGameType::Night1:
            return "Bring the " + std::to_string(GameData::NightTargetObjects[0]) + " keys to the start";
        case ModeGameType::Night2:
            return "Finish the tasks";
        case ModeGameType::Night3:
            return "Touch the machines, then reach the exit";
        case ModeGameType::Night4:
            return "Reach the finish first";
        default:
            return "Hold out until the time is up";
    }
}

void TaskPanel::SetTaskClick() {
    // Set even if Slide then refuses because the tab is locked, so a press during a slide also
    // cancels the timed hide.
    tabUsed = true;
    Slide();
}

void TaskPanel::Slide() {
    Button* button = btnTaskClick.Get();
    if (button && !button->interactable) return;
    // Flipped before the tween starts, so from here on it tells where the panel is heading, not
    // where it is.
    isDisplayTask = !isDisplayTask;
    PointTab();
    RectTransform* panel = taskPanel.Get();
    if (!panel) return;
    if (button) button->interactable = false;
    tween::Kill(*panel);
    // The callback holds its own Ref to the tab and checks it, as the tab may be gone when the
    // slide ends.
    tween::AnchorPosX(*panel, isDisplayTask ? 0.0f : HiddenX(), kSlideTime).OnComplete([tab = btnTaskClick] {
        if (Button* live = tab.Get()) live->interactable = true;
    });
}

// The scale counts because TaskPanelFit may have shrunk the panel: 400 units wide at 0.75 hides at
// -300.
float TaskPanel::HiddenX() const {
    const RectTransform* panel = taskPanel.Get();
    return panel ? -panel->size().x * panel->transform().localScale().x : 0.0f;
}

void TaskPanel::PointTab() {
    Button* button = btnTaskClick.Get();
    GameObject* arrow = button ? UiFactory::FindChild(button->gameObject(), "TabArrow") : nullptr;
    if (arrow) arrow->transform().SetLocalRotation(isDisplayTask ? 180.0f : 0.0f);
}

void TaskPanel::ShowGoal(const std::string& text, GameObject& fallbackParent) {
    if (HasTaskRows()) return;  // the rows say it better
    // An existing goal row is reused, so repeated calls rewrite one line instead of adding more.
    if (!goal_) goal_ = &NewRow(fallbackParent);
    goal_->LoadDataGoal(text);
}

bool TaskPanel::HasTaskRows() const {
    for (const Ref<TaskSlot>& row : taskSlotlist)
        if (row && row != goal_) return true;
    return false;
}

void TaskPanel::LoadTaskMiniGames(const std::vector<MissionIngameName>& missions,
                                  GameObject& fallbackParent) {
    // Each mission is done once, so its row starts at (0/1).
    for (MissionIngameName mission : missions) NewTaskRow(fallbackParent).LoadDataMiniGame(mission, 1);
}

void TaskPanel::LoadTaskCharMonster(int value, GameObject& fallbackParent) {
    TaskSlot& row = NewTaskRow(fallbackParent);
    row.LoadDataCharMonster(value);
    // Keeps the newest catch or machine row within reach, and a later call of either loader
    // replaces it.
    taskSlot = &row;
}

void TaskPanel::LoadTaskMachine(int value, GameObject& fallbackParent) {
    TaskSlot& row = NewTaskRow(fallbackParent);
    row.LoadDataTaskMachine(value);
    taskSlot = &row;
}

void TaskPanel::MissionDone(MissionIngameName name) {
    for (const Ref<TaskSlot>& row : taskSlotlist)
        if (row && row->processAmongTotal > 0 && row->mission == name) row->UpdateTaskAmong();
}

TaskSlot& TaskPanel::NewTaskRow(GameObject& fallbackParent) {
    // Real rows take the goal line's place.
    if (TaskSlot* goal = goal_.Get()) {
        // Must come before goal_ is cleared, as it is the value searched for, and before NewRow,
        // whose FitRows would otherwise count the goal line.
        std::erase(taskSlotlist, goal_);
        // Gone from the list at once, so the layout does not keep its place for the rest of the frame.
        goal->gameObject().SetActive(false);
        Destroy(&goal->gameObject());
        goal_ = {};
    }
    return NewRow(fallbackParent);
}

TaskSlot& TaskPanel::NewRow(GameObject& fallbackParent) {
    TaskSlot& row = TaskSlot::Create(scrollTask ? *scrollTask : fallbackParent);
    taskSlotlist.emplace_back(&row);
    FitRows();
    return row;
}

void TaskPanel::FitRows() {
    RectTransform* panel = taskPanel.Get();
    RectTransform* list = scrollTask ? scrollTask->GetComponent<RectTransform>() : nullptr;
    if (!panel || !list) return;
    const auto rows =
        static_cast<float>(std::count_if(taskSlotlist.begin(), taskSlotlist.end(),
                                         [](const Ref<TaskSlot>& r) { return static_cast<bool>(r); }));
    // Room for one row is kept even when the list is empty. Three rows give a list of 126 and a
    // panel of 184.
    const float height = std::max(1.0f, rows) * kRowHeight;
    list->SetSize({list->size().x, height});
    panel->SetSize({panel->size().x, height + kChrome});
}

void TaskPanel::HideAfterAWhile(Component& owner) {
    // self is a parameter and not a capture: a coroutine copies its parameters into its frame,
    // while captures would die with this temporary lambda. The TaskPanel itself must outlive the
    // wait.
    owner.StartRoutine([](TaskPanel* self) -> Routine {
        co_await WaitForSeconds{kShowSeconds};
        if (!self->tabUsed && self->isDisplayTask) self->Slide();
    }(this));
}

}  // namespace tikkel
