/*
 * Collects a panel's buttons, ties their clicks to an index and changes their images. The index
 * reported by WireClicks is the position in the vector passed to it, so callers must keep that
 * vector in step with their own per-button lists.
 */
#include "minitasks/TaskButtons.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/audio/AudioManager.h"

namespace tikkel {

// Looks at direct children only; a child without a Button takes up no index.
std::vector<Ref<Button>> TaskButtons::Under(GameObject* holder) {
    std::vector<Ref<Button>> buttons;
    if (!holder) return buttons;
    for (GameObject* child : holder->transform().children())
        if (auto* button = child->GetComponent<Button>()) buttons.emplace_back(button);
    return buttons;
}

// A missing button is skipped but keeps its index: with the second of three gone, clicks still
// report 0 and 2. Each listener holds its own copy of onClick, so the caller's function object may
// go away.
void TaskButtons::WireClicks(const std::vector<Ref<Button>>& buttons,
                             const std::function<void(int)>& onClick) {
    for (size_t i = 0; i < buttons.size(); ++i)
        if (Button* button = buttons[i].Get())
            button->onClick.AddListener([onClick, index = static_cast<int>(i)] { onClick(index); });
}

Image* TaskButtons::ImageOf(const Ref<Button>& button) {
    return button ? button->gameObject().GetComponent<Image>() : nullptr;
}

void TaskButtons::ShowSprite(const Ref<Button>& button, const std::string& sprite) {
    if (Image* image = ImageOf(button)) image->sprite = sprite;
}

void TaskButtons::SetAlpha(const Ref<Button>& button, float alpha) {
    if (Image* image = ImageOf(button)) image->SetAlpha(alpha);
}

void TaskButtons::Shot(const std::string& clip) {
    if (AudioManager::Exists()) AudioManager::Instance().Shot(clip);
}

}  // namespace tikkel
