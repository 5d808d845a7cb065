#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "minitasks/MiniTaskPopup.h"

namespace tikkel {

class Button;
class GameObject;

// "MiniTask/CameraTivi": a wall of eight dark security screens, each switched on with a press; the
// eighth one on finishes the task.
class CameraTiviManager : public MiniTaskPopup {
public:
    static constexpr const char* kLayout = "ui/minitasks/CameraTivi.json";
    static constexpr int kScreens = 8;

    std::vector<Ref<Button>> listTiviButton;
    std::vector<std::string> listScreenTiviSprite;
    int progressButtonOpen = 0;

    static void BuildTemplate(GameObject& root);

    void Awake() override;
    void PressScreen(int index);
    bool IsOn(int index) const;

protected:
    void ResetTask() override;

private:
    std::vector<std::string> offSprites_;
};

}  // namespace tikkel
