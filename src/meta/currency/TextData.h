#pragma once

#include <any>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace tikkel {

class Text;

// A counter label: the display coin or diamond balance, abbreviated, or the level; written when it is
// enabled and again on every EventID::UpdateData.
class TextData : public Component {
public:
    enum class TextType { Coin = 0, Diamond = 1, Level = 2 };

    TextType textType = TextType::Coin;
    Ref<Text> txtOut;  // its own object's text when not set

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Refresh();

private:
    void OnUpdateData(Component* sender, const std::any& param);
};

}  // namespace tikkel
