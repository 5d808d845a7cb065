#pragma once

#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UiRaycaster.h"

namespace tikkel {

// Turns pointer states into UI events for the top-most element under each pointer: down, up, click
// (down and up on the same element), begin drag / drag / end drag (once it moved past the threshold),
// drop, enter and exit, scroll. Nothing under the top-most element hears a thing.
// Positions are screen pixels with the origin at the bottom-left.
class EventSystem : public EngineSystem {
public:
    // The mouse keeps hovering while up; touches and scripted taps exist only while down.
    static constexpr int kMousePointer = -1;
    static constexpr int kScriptPointer = -100;
    static constexpr int kNavigationPointer = -200;  // clicks made by confirm on the selection

    EventSystem();
    ~EventSystem() override;
    // The running engine's event system, added to it on first use.
    static EventSystem& Get();
    static EventSystem* TryGet() { return current_; }

    float dragThreshold = 10.0f;  // output pixels

    // Feeds the frame's mouse and touches from the input system, and takes typed text and editing
    // keys away from the game while a text field is being edited.
    void OnFrameStart() override;

    // One pointer's state this frame; transitions between calls make the events.
    void ProcessPointer(int pointerId, Vector2 position, bool down);
    void ProcessScroll(Vector2 position, Vector2 wheelSteps);
    // Typed text, input-method composition and editing keys, for the selected element.
    void SubmitText(std::string_view utf8);
    void SubmitComposition(std::string_view utf8);
    // Whether the key was the field's (a key it leaves goes on to the game and the ring).
    bool SubmitEditKey(int sdlKeycode);

    GameObject* selected() const { return selected_.Get(); }
    // `shown`: the selection came from keys or a pad, and the selected widget says so.
    void SetSelected(GameObject* object, bool shown = false);
    bool selectionShown() const { return selectionShown_; }

    // Menus worked by keys and pads: the stick (arrows, WASD, d-pad, left stick) moves the selection
    // to the nearest uncovered interactable widget that way, and confirm (Space, Enter, A) clicks it.
    // Off by default, so walking in a match does not wander over the HUD; the UI stack turns it on.
    // Turning it off lets go of a selection made by keys, so no ring stays on a screen played by stick.
    bool navigationEnabled() const { return navigationEnabled_; }
    void SetNavigationEnabled(bool enabled);
    // Where the first key press lands while nothing is selected (a screen's main button); without one, the
    // top-left widget.
    void SetNavigationStart(GameObject* object) { navigationStart_ = object; }
    void Navigate(Vector2 direction);
    void Submit();
    // Whether that pointer is over an element that takes raycasts (so the game ignores the touch).
    bool IsPointerOverUi(int pointerId) const;
    bool IsPointerDown(int pointerId) const;

    // The first component implementing H on the object or its parents (live components only).
    template <class H>
    static H* FindHandler(GameObject* from, GameObject** owner = nullptr);
    template <class H>
    static H* HandlerOn(GameObject* object);
    // Every live component implementing H on the object, in their order.
    template <class H>
    static std::vector<H*> HandlersOn(GameObject* object);

private:
    struct PointerState {
        PointerEventData data;
        bool down = false;
        Ref<GameObject> hovered;
        // What the last raycast hit, and under which stamp: a mouse resting on an unchanged UI
        // keeps hovering what it hovered without another raycast.
        Ref<GameObject> lastHit;
        std::optional<UiRaycaster::Stamp> lastHitStamp;
    };
    void Press(PointerState& p);
    void Move(PointerState& p);
    void Release(PointerState& p);
    void UpdateHover(PointerState& p, GameObject* now);

    bool HandleSdlEvent(const void* sdlEvent);
    // The selected object takes typed text now.
    bool Editing() const;
    bool navigationEnabled_ = false;
    Ref<GameObject> navigationStart_;
    static constexpr double kFirstRepeat = 0.4;
    static constexpr double kRepeat = 0.15;

    std::map<int, PointerState> pointers_;
    std::vector<int> fromInput_;  // pointer ids the input system reported last frame
    const void* hookedInput_ = nullptr;
    int hook_ = 0;
    Ref<GameObject> selected_;
    bool selectionShown_ = false;
    Vector2 lastStick_;
    double nextRepeat_ = 0.0;
    static inline EventSystem* current_ = nullptr;
};

template <class H>
H* EventSystem::HandlerOn(GameObject* object) {
    if (!object) return nullptr;
    for (const auto& c : object->components())
        if (c->isActiveAndEnabled())
            if (H* handler = c->As<H>()) return handler;
    return nullptr;
}

template <class H>
std::vector<H*> EventSystem::HandlersOn(GameObject* object) {
    std::vector<H*> found;
    if (!object) return found;
    for (const auto& c : object->components())
        if (c->isActiveAndEnabled())
            if (H* handler = c->As<H>()) found.push_back(handler);
    return found;
}

template <class H>
H* EventSystem::FindHandler(GameObject* from, GameObject** owner) {
    for (GameObject* o = from; o;
         o = o->transform().parent() ? &o->transform().parent()->gameObject() : nullptr)
        if (H* handler = HandlerOn<H>(o)) {
            if (owner) *owner = o;
            return handler;
        }
    if (owner) *owner = nullptr;
    return nullptr;
}

}  // namespace tikkel
