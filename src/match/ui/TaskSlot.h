#pragma once

#include <string>

#include "data/types/MissionIngameName.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace tikkel {

class GameObject;
class Text;

// One line of the HUD's task panel: a mini-task, the monster's catch count or the machine touches,
// each counting up to its total and lighting up when it gets there; or simply the night's goal.
class TaskSlot : public Component {
public:
    static constexpr const char* kLayout = "ui/rows/TaskSlot.json";
    // The catch and machine rows put a space before their count; a mini-task's row does not.
    static constexpr const char* kCatchText = "Kill all characters";
    static constexpr const char* kMachineText = "Touch to machine";

    Ref<Text> txtTaskDes;
    Tween tweenAnim;  // the finish highlight
    int idTask = 0;
    MissionIngameName mission = MissionIngameName::None;
    int processAmongCurrent = 0, processAmongTotal = 0;
    int processMonsterCurrent = 0, processMonsterTotal = 0;
    int processMachineCurrent = 0, processMachineTotal = 0;

    // A row built from its layout under `parent`, its text bound by name ("txtTaskDes").
    static TaskSlot& Create(GameObject& parent);

    void LoadDataMiniGame(MissionIngameName missionValue, int processValue);
    void UpdateTaskAmong();
    void LoadDataCharMonster(int totalCharacter);
    void UpdateTaskMonster();
    void LoadDataTaskMachine(int totalTab);
    void UpdateTaskMachine();
    // A line that only names the night's goal and counts nothing.
    void LoadDataGoal(const std::string& text);

    std::string Description() const;

private:
    std::string label_;  // what the count follows

    void Load(std::string label, int& current, int& total, int value);
    void Step(int& current, int total);
    void Write(int current, int total);
    void FinishHighlight();
};

}  // namespace tikkel
