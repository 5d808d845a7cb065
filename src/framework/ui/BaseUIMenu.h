#pragma once

#include <any>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "framework/ui/eUILayer.h"

namespace tikkel {

class GameObject;

// What a caller hands a menu when it opens it; possibly nothing.
using MenuParams = std::vector<std::any>;

// The base of every menu and popup opened through the CanvasManager.
class BaseUIMenu : public Component {
public:
    // Set on the template.
    eUILayer _UILayer = eUILayer::Menu;
    bool _Unique = false;
    bool _canDestroy = false;

    // Called on every open with the caller's parameters.
    virtual void Init(const MenuParams& initParams);
    // Closes the menu; popups override it to run their own closing first.
    virtual void Pop();
    // The back key's action: the choice that loses nothing.
    virtual void HandleSafeChoice();
    // Whether keys and pads move a selection over its buttons while it is on top. A screen played with
    // the stick (the match HUD) says no, so walking never wanders over its buttons.
    virtual bool UsesNavigation() const { return true; }
    // The widget the first key press selects on this screen; none: the top-left one.
    virtual GameObject* NavigationStart() const { return nullptr; }

    eUILayer UILayer() const { return _UILayer; }
    bool IsUnique() const { return _Unique; }
    bool CanDestroy() const { return _canDestroy; }
    const std::string& UIIdentifier() const { return uiIdentifier_; }
    void SetUIIdentifier(std::string value) { uiIdentifier_ = std::move(value); }
    // Seconds of real time this menu has been the top of the Menu layer since it last opened.
    float MenuActiveTime() const { return menuActiveTime_; }
    void SetMenuActiveTime(float value) { menuActiveTime_ = value; }
    void UpdateActiveTime(float delta) { menuActiveTime_ += delta; }
    void ResetActiveTime() { menuActiveTime_ = 0.0f; }

private:
    std::string uiIdentifier_;
    float menuActiveTime_ = 0.0f;
};

}  // namespace tikkel
