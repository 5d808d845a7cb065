#pragma once

#include "engine/core/Ref.h"
#include "minitasks/MiniTaskPopup.h"

namespace tikkel {

class Button;
class GameObject;
class Text;

// The popup a mission point opens while its puzzle is still to come: it names the task and finishes it
// with one button, through the same launch, hint, report and loss handling as every puzzle.
class MiniTaskStandIn : public MiniTaskPopup {
public:
    static constexpr const char* kLayout = "ui/minitasks/MiniTaskStandIn.json";

    Ref<Button> btnDone;
    Ref<Text> txtTitle;

    // The template of the popup for one kind of task.
    static void BuildTemplate(GameObject& root, MissionIngameName kind);
    // Every kind's identifier ("MiniTask/...") opens this popup until its puzzle exists.
    static void RegisterTemplates();

    void Start() override;

protected:
    void ResetTask() override;
};

}  // namespace tikkel
