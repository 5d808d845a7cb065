#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "minitasks/MiniTaskPopup.h"

namespace tikkel {

class Button;
class GameObject;

// "MiniTask/FindBear": a wall of cabinets, eight of them hiding a teddy bear; cabinets are opened one at
// a time (opening one shuts the last) until one holds a bear.
class FindBearManager : public MiniTaskPopup {
public:
    static constexpr const char* kLayout = "ui/minitasks/FindBear.json";
    static constexpr int kBears = 8;
    static constexpr Vector2 kBearSize{424.0f, 297.0f};
    static constexpr Vector2 kEmptySize{424.0f, 291.0f};
    static constexpr Vector2 kClosedSize{424.0f, 197.0f};

    std::vector<Ref<Button>> listButton;
    std::vector<bool> listButtonHaveBear;
    std::vector<bool> listButtonOnOrOff;
    std::string cabinetHaveBear = "art/minitasks/cabinet_bear.svg";
    std::string cabinetDontHaveBear = "art/minitasks/cabinet_empty.svg";
    std::string buttonOff = "art/minitasks/cabinet_shut.svg";

    static void BuildTemplate(GameObject& root);

    void Awake() override;
    void PressCabinet(int index);

protected:
    void ResetTask() override;

private:
    void HideBears();
    void Show(int index, const std::string& sprite, Vector2 size);
};

}  // namespace tikkel
