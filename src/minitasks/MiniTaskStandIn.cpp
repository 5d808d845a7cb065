#include "minitasks/MiniTaskStandIn.h"

#include <string>

#include "data/GameData.h"
#include "data/catalogues/MissionIngameData.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiLayoutLoader.h"
#include "framework/ui/PopupAnimatorController.h"

namespace tikkel {
namespace {

constexpr int kKinds = 19;

template <class T>
Ref<T> Bound(GameObject& root, const char* name) {
    GameObject* child = UiFactory::FindChild(root, name);
    return child ? Ref<T>(child->GetComponent<T>()) : Ref<T>();
}

}  // namespace

void MiniTaskStandIn::BuildTemplate(GameObject& root, MissionIngameName kind) {
    root.AddComponent<RectTransform>()->Stretch();
    UiLayoutLoader::Load(kLayout, root);
    root.AddComponent<CanvasGroup>();
    auto* popup = root.AddComponent<MiniTaskStandIn>();
    popup->_UILayer = eUILayer::Popup;
    popup->missionIngameName = kind;
    // The two late reporters keep their timing, so the stand-in behaves as their puzzles will.
    popup->reportAfterClose = kind == MissionIngameName::Wiring || kind == MissionIngameName::WashingMachine;
    popup->btnDone = Bound<Button>(root, "btnDone");
    popup->txtTitle = Bound<Text>(root, "txtTitle");
    // The two late reporters have no hint hand.
    if (GameObject* hand = UiFactory::FindChild(root, "handTut")) {
        if (popup->reportAfterClose)
            hand->SetActive(false);
        else
            popup->handTut = hand;
    }
    auto* animator = root.AddComponent<PopupAnimatorController>();
    if (GameObject* blocker = UiFactory::FindChild(root, "blockClickObj")) animator->blockClickObj = blocker;
    animator->mainContentRect = Bound<RectTransform>(root, "mainContent");
    popup->popupAnimatorController = animator;
}

void MiniTaskStandIn::RegisterTemplates() {
    for (int value = 1; value <= kKinds; ++value) {
        const auto kind = static_cast<MissionIngameName>(value);
        const std::string resource = "Prefabs/UI/" + std::string(MissionPopupIdentifier(kind));
        if (Resources::Exists(resource)) continue;  // a puzzle of its own
        Resources::Register(resource, [kind](GameObject& root) { BuildTemplate(root, kind); });
    }
}

void MiniTaskStandIn::Start() {
    if (Button* button = btnDone.Get())
        button->onClick.AddListener([this] {
            PlayerMoved(true);
            Close();
        });
}

void MiniTaskStandIn::ResetTask() {
    const GameData* data = GameData::I();
    const MissionIngameInfo* info = data && data->missionIngameData
                                        ? data->missionIngameData->GetMissionIngameInfo(missionIngameName)
                                        : nullptr;
    if (Text* title = txtTitle.Get())
        title->text = info && !info->description.empty() ? info->description : "Task";
}

}  // namespace tikkel
