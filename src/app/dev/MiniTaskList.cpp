/*
 * Shows a menu with one button per mini-task kind and opens the chosen kind's popup through
 * CanvasManager. Registration stores BuildList under a resource path and a scene under a name;
 * when that scene starts, the opener's Awake starts CanvasManager with the same folder and
 * identifier, which is how the list gets built. The popups are pushed on top of the list, which
 * stays the bottom menu.
 */
#include "app/dev/MiniTaskList.h"

#include <string>

#include "data/types/MissionIngameName.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiLayoutLoader.h"
#include "framework/ui/BaseUIMenu.h"
#include "framework/ui/CanvasManager.h"
#include "framework/ui/Palette.h"
#include "minitasks/MiniTaskPuzzles.h"
#include "scenes/SceneBuilders.h"

namespace tikkel {
namespace {

constexpr const char* kIdentifier = "Dev/MiniTaskList";
// Enum values 1 to 19 are listed; a kind added after 19 needs this raised to appear, and value 0
// gets no button.
constexpr int kKinds = 19;

// The list is the scene's only menu: the back key has nothing to go back to.
class MiniTaskListMenu : public BaseUIMenu {
public:
    void HandleSafeChoice() override {}
};

// Opens the list once the scene's canvas is in place.
class MiniTaskListOpener : public Component {
public:
    void Awake() override { CanvasManager::Init("Prefabs/UI/", kIdentifier); }
};

void BuildList(GameObject& root) {
    root.AddComponent<RectTransform>()->Stretch();
    UiLayoutLoader::Load("ui/dev/MiniTaskList.json", root);
    root.AddComponent<MiniTaskListMenu>();
    GameObject* list = UiFactory::FindChild(root, "List");
    // Without a "List" object in the layout there is no parent for the buttons, so the menu stays
    // empty.
    if (!list) return;
    for (int value = 1; value <= kKinds; ++value) {
        const auto kind = static_cast<MissionIngameName>(value);
        const std::string name(ToString(kind));
        const bool built = MiniTaskPuzzles::IsBuilt(kind);
        Button& button = UiFactory::CreateButton(name, *list, {330.0f, 84.0f}, name,
                                                 built ? palette::kPanelLight : palette::kPanel);
        button.interactable = built;
        if (auto* label = button.gameObject().GetComponentInChildren<Text>()) {
            label->SetColor(palette::kCream);
            label->fontSize = 28.0f;
        }
        // The kind is captured by value, since the loop's local is gone when the click comes.
        if (built) button.onClick.AddListener([kind] { CanvasManager::Push(MissionPopupIdentifier(kind)); });
    }
}

}  // namespace

void RegisterMiniTaskListScene(SceneManager& scenes) {
    // The path must equal the folder and identifier given to CanvasManager::Init: here
    // "Prefabs/UI/" and "Dev/MiniTaskList" join to "Prefabs/UI/Dev/MiniTaskList".
    Resources::Register(std::string("Prefabs/UI/") + kIdentifier, BuildList);
    scenes.Register("MiniTasks", [] {
        CreateLongLivedServices();
        CreateGameObject("Main Camera")->AddComponent<Camera>();
        BuildUICanvas();
        CreateGameObject("MiniTaskList")->AddComponent<MiniTaskListOpener>();
    });
}

}  // namespace tikkel
