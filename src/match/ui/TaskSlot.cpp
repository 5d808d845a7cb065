/*
 * Shows one line of the task list, either plain goal text or a label with a count such as (1/3).
 * The mini-game, catch and machine tasks have their own current and total fields but share Load,
 * Step and Write, which take the pair to work on as arguments. When a count reaches its total,
 * FinishHighlight colours the row, moves it ahead of its siblings and pulses it for a while.
 */
#include "match/ui/TaskSlot.h"

#include "data/GameData.h"
#include "data/catalogues/MissionIngameData.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiLayoutLoader.h"

namespace tikkel {

namespace {

const Color kDoneColor = Color::FromHex(0xffd23c);
constexpr float kPulseScale = 1.08f;
constexpr float kPulseTime = 0.25f;

// Ends the endless pulse from FinishHighlight. The tween is taken by value, so the coroutine has
// its own handle during the wait, and the row stays at the scale it has when paused.
Routine PauseAfter(Tween tween) {
    co_await GameData::DelayColorDoneMission();
    tween.Pause();
}

}  // namespace

TaskSlot& TaskSlot::Create(GameObject& parent) {
    GameObject* root = UiLayoutLoader::Load(kLayout, parent);
    // This bare rect has no text child, so txtTaskDes stays null and the row counts without
    // drawing.
    if (!root) root = &UiFactory::CreateRect("TaskSlot", parent, {420.0f, 56.0f}).gameObject();
    TaskSlot* row = root->AddComponent<TaskSlot>();
    if (GameObject* text = UiFactory::FindChild(*root, "txtTaskDes"))
        row->txtTaskDes = text->GetComponent<Text>();
    return *row;
}

void TaskSlot::LoadDataMiniGame(MissionIngameName missionValue, int processValue) {
    mission = missionValue;
    idTask = static_cast<int>(missionValue);
    const GameData* data = GameData::I();
    const MissionIngameInfo* info = data && data->missionIngameData
                                        ? data->missionIngameData->GetMissionIngameInfo(missionValue)
                                        : nullptr;
    // An unknown mission leaves the label empty, and the line shows just its count.
    Load(info ? info->description : std::string(), processAmongCurrent, processAmongTotal, processValue);
}

void TaskSlot::UpdateTaskAmong() {
    Step(processAmongCurrent, processAmongTotal);
}

void TaskSlot::LoadDataCharMonster(int totalCharacter) {
    // Write puts nothing between label and count, hence the added space.
    Load(std::string(kCatchText) + ' ', processMonsterCurrent, processMonsterTotal, totalCharacter);
}

void TaskSlot::UpdateTaskMonster() {
    Step(processMonsterCurrent, processMonsterTotal);
}

void TaskSlot::LoadDataTaskMachine(int totalTab) {
    Load(std::string(kMachineText) + ' ', processMachineCurrent, processMachineTotal, totalTab);
}

void TaskSlot::UpdateTaskMachine() {
    Step(processMachineCurrent, processMachineTotal);
}

// Sets no counter, so the line carries no bracketed count.
void TaskSlot::LoadDataGoal(const std::string& text) {
    label_ = text;
    if (Text* line = txtTaskDes.Get()) line->text = text;
}

std::string TaskSlot::Description() const {
    return txtTaskDes ? txtTaskDes->text : std::string();
}

void TaskSlot::Load(std::string label, int& current, int& total, int value) {
    label_ = std::move(label);
    current = 0;
    total = value;
    Write(current, total);
}

void TaskSlot::Step(int& current, int total) {
    // Counts past the total change nothing, so a late report cannot relight a finished row.
    if (++current > total) return;
    Write(current, total);
    if (current == total) FinishHighlight();
}

void TaskSlot::Write(int current, int total) {
    if (Text* line = txtTaskDes.Get())
        line->text = label_ + "(" + std::to_string(current) + "/" + std::to_string(total) + ")";
}

void TaskSlot::FinishHighlight() {
    if (Text* line = txtTaskDes.Get()) line->SetColor(kDoneColor);
    // An earlier pulse is stopped and the scale set back to 1 first, so the new one starts from
    // the row's normal size.
    tweenAnim.Kill();
    transform().SetLocalScale(Vector2::One());
    tweenAnim = tween::Scale(transform(), kPulseScale, kPulseTime).SetLoops(-1, LoopType::Yoyo);
    transform().SetAsFirstSibling();
    StartRoutine(PauseAfter(tweenAnim));
}

}  // namespace tikkel
