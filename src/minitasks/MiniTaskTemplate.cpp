/*
 * Assembles a task popup's template in two steps, with the task's own component added in between
 * by BuildMiniTask. The first step loads the layout under the root; the second finds children by
 * name and wires them to the popup, so it depends on the layout being there already. Missing
 * optional children, such as the hand or the blocker, are skipped.
 */
#include "minitasks/MiniTaskTemplate.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiLayoutLoader.h"
#include "engine/ui/WidgetBinding.h"
#include "framework/ui/PopupAnimatorController.h"
#include "minitasks/HintHand.h"

namespace tikkel {

void PrepareMiniTaskRoot(GameObject& root, const char* layout) {
    root.AddComponent<RectTransform>()->Stretch();
    UiLayoutLoader::Load(layout, root);
    root.AddComponent<CanvasGroup>();
}

void AttachMiniTaskPopup(GameObject& root, MiniTaskPopup& popup, MissionIngameName kind) {
    popup._UILayer = eUILayer::Popup;
    popup.missionIngameName = kind;
    // The two late reporters have no hint hand.
    popup.reportAfterClose = kind == MissionIngameName::Wiring || kind == MissionIngameName::WashingMachine;
    if (GameObject* hand = UiFactory::FindChild(root, "handTut")) {
        // With handTut left unset, ShowTut finds no hand to show, so the layout's hand has to be
        // hidden here.
        if (popup.reportAfterClose)
            hand->SetActive(false);
        else {
            hand->AddComponent<HintHand>();
            popup.handTut = hand;
        }
    }
    // A finger or a mouse leaves a task by its cross, as the back key does.
    if (GameObject* panel = UiFactory::FindChild(root, "mainContent"))
        if (GameObject* cross = UiLayoutLoader::Load("ui/minitasks/CloseButton.json", *panel))
            if (auto* button = cross->GetComponent<Button>()) {
                button->navigable = false;
                // HandleSafeChoice is virtual, so a popup that overrides it changes the cross
                // along with the back key.
                button->onClick.AddListener([&popup] { popup.HandleSafeChoice(); });
            }
    auto* animator = root.AddComponent<PopupAnimatorController>();
    if (GameObject* blocker = UiFactory::FindChild(root, "blockClickObj")) animator->blockClickObj = blocker;
    animator->mainContentRect = BoundWidget<RectTransform>(root, "mainContent");
    popup.popupAnimatorController = animator;
}

}  // namespace tikkel
