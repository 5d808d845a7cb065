/*
 * Each frame OnFrameStart reads the pointers and stick from the input system and feeds the
 * pointers to ProcessPointer, which compares each with its stored state and calls Press, Move or
 * Release. Those look for handler components from the hit object upwards. Wheel, text and key
 * events come in separately, through a hook on the input system, and text goes to the selected
 * object. Presses, Navigate and outside callers set that selection, while Submit and the text
 * calls read it. Handlers run inside these calls, so state is updated with care around them.
 */
#include "engine/ui/EventSystem.h"

#include <SDL.h>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiRaycaster.h"

namespace tikkel {
namespace {

// The object itself comes first and the root last; null gives an empty chain. UpdateHover relies
// on this order.
std::vector<GameObject*> Chain(GameObject* o) {
    std::vector<GameObject*> chain;
    for (; o; o = o->transform().parent() ? &o->transform().parent()->gameObject() : nullptr)
        chain.push_back(o);
    return chain;
}

bool Contains(const std::vector<GameObject*>& chain, GameObject* o) {
    return std::find(chain.begin(), chain.end(), o) != chain.end();
}

// An interactable widget that a pointer could reach at its centre (nothing covers it), and where.
bool IsReachable(const Selectable& s, Vector2& centre) {
    const RectTransform* rt = s.GetComponent<RectTransform>();
    if (!s.isActiveAndEnabled() || !s.IsInteractable() || !s.navigable || !rt || !rt->CenterOnScreen(centre))
        return false;
    const GameObject* hit = UiRaycaster::Raycast(centre);
    // A hit on a descendant counts too, such as a label lying over its own button.
    return hit && (hit == &s.gameObject() || hit->transform().IsChildOf(s.transform()));
}

std::vector<std::pair<Selectable*, Vector2>> Reachable() {
    std::vector<std::pair<Selectable*, Vector2>> found;
    for (Selectable* s : Engine::Get().FindObjectsOfType<Selectable>())
        if (Vector2 centre; IsReachable(*s, centre)) found.emplace_back(s, centre);
    return found;
}

}  // namespace

EventSystem::EventSystem() {
    assert(!current_ && "one event system per engine");
    current_ = this;
}

EventSystem::~EventSystem() {
    // The hook captures this, so it must not outlive the event system. The id means something only
    // to the input system that issued it, hence the comparison.
    if (Input* input = Input::TryGet(); input && input == hookedInput_) input->RemoveEventHook(hook_);
    if (current_ == this) current_ = nullptr;
}

void EventSystem::OnFrameStart() {
    Input* input = Input::TryGet();
    if (!input) return;
    // Hooks in once per input system; if another one takes its place, the hook is added again
    // there.
    if (input != hookedInput_) {
        hookedInput_ = input;
        hook_ = input->AddEventHook([this](const SDL_Event& event) { return HandleSdlEvent(&event); });
        // SDL starts with text input on; only a focused field wants it, or an input method would
        // compose the game's keys.
        if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_IsTextInputActive() && !Editing()) SDL_StopTextInput();
    }
    // The input system counts down from the top-left; the UI counts up from the bottom-left.
    const float height = Canvas::ScreenSize().y;
    // These ids replace fromInput_ below, and an id found only in the old list gets a release at
    // its last position. Scripted pointers are in neither list, so they are not lifted here.
    std::vector<int> seen;
    for (const Pointer& p : input->pointers()) {
        const int id = p.id == Pointer::kMouse ? kMousePointer : p.id;
        const Vector2 at{p.position.x, height - p.position.y};
        // Without this extra call the pointer would go from up to up and the tap would make no
        // events; the next call then releases it.
        if (p.down && !p.held) ProcessPointer(id, at, true);  // pressed and released within one frame
        ProcessPointer(id, at, p.held);
        seen.push_back(id);
    }
    // A finger the input system no longer reports has been lifted, wherever it was last seen.
    for (int id : std::exchange(fromInput_, seen))
        if (std::find(seen.begin(), seen.end(), id) == seen.end())
            if (auto it = pointers_.find(id); it != pointers_.end() && it->second.down)
                ProcessPointer(id, it->second.data.position, false);

    if (!navigationEnabled_) return;
    // A push of the stick moves once, then repeats while held (on real time, so paused menus work).
    const Vector2 stick = input->stick();
    const bool pushed = stick.Magnitude() > 0.5f;
    // Going from 0.3 to 0.8 is a fresh push and moves at once; the next move comes after 0.4 s,
    // later ones every 0.15 s.
    const bool fresh = pushed && lastStick_.Magnitude() <= 0.5f;
    lastStick_ = stick;
    if (fresh || (pushed && Time::unscaledTime() >= nextRepeat_)) {
        nextRepeat_ = Time::unscaledTime() + (fresh ? kFirstRepeat : kRepeat);
        // The longer axis wins and a tie goes sideways: (0.6, -0.7) becomes (0, -1), which is
        // down.
        Navigate(std::fabs(stick.x) >= std::fabs(stick.y) ? Vector2{stick.x > 0 ? 1.0f : -1.0f, 0.0f}
                                                          : Vector2{0.0f, stick.y > 0 ? 1.0f : -1.0f});
    }
    if (input->confirmPressed()) Submit();
}

void EventSystem::Navigate(Vector2 direction) {
    const auto candidates = Reachable();
    Selectable* current = HandlerOn<Selectable>(selected_.Get());
    // A selection that has become covered or disabled is not among the candidates, so navigation
    // starts over as if nothing were selected.
    const auto here =
        std::find_if(candidates.begin(), candidates.end(), [&](const auto& c) { return c.first == current; });
    Selectable* best = nullptr;
    const auto start = std::find_if(candidates.begin(), candidates.end(), [&](const auto& c) {
        return navigationStart_ && &c.first->gameObject() == navigationStart_.Get();
    });
    if (here == candidates.end() && start != candidates.end()) {
        best = start->first;
    } else if (here == candidates.end()) {
        // Nothing selected yet: start at the top-left widget.
        float bestScore = -1e30f;
        // Height decides and x mostly breaks ties, as 100 pixels to the right cost as much as 1
        // pixel down: (100, 900) scores 899, (500, 900) scores 895 and (100, 880) scores 879.
        for (const auto& [s, centre] : candidates)
            if (const float score = centre.y - centre.x * 0.01f; score > bestScore) {
                bestScore = score;
                best = s;
            }
    } else {
        // The nearest widget that way, favouring those straight ahead.
        float bestScore = 0.0f;
        for (const auto& [s, centre] : candidates) {
            const Vector2 to = centre - here->second;
            const float ahead = Vector2::Dot(to, direction);
            if (s == current || ahead <= 0.0f) continue;
            // This is the cosine of the angle divided by the distance. Going right, a widget at
            // offset (100, 0) scores 0.01 and one at (50, 100) only 0.004. The division cannot be
            // by zero, because ahead is positive.
            if (const float score = ahead / to.SqrMagnitude(); score > bestScore) {
                bestScore = score;
                best = s;
            }
        }
    }
    if (best) SetSelected(&best->gameObject(), true);
}

void EventSystem::SetNavigationEnabled(bool enabled) {
    // Only a selection made by keys is dropped; one made by a press stays.
    if (navigationEnabled_ && !enabled && selectionShown_) SetSelected(nullptr);
    navigationEnabled_ = enabled;
}

void EventSystem::Submit() {
    GameObject* target = selected_.Get();
    auto* handler = HandlerOn<IPointerClickHandler>(target);
    if (!handler) return;
    // Confirm reaches only what a pointer could: a widget under a full-screen cover stays out of reach.
    const Selectable* selectable = HandlerOn<Selectable>(target);
    if (Vector2 centre; selectable && !IsReachable(*selectable, centre)) return;
    PointerEventData data;
    data.pointerId = kNavigationPointer;
    data.hit = target;
    data.pointerPress = target;
    handler->OnPointerClick(data);
}

bool EventSystem::HandleSdlEvent(const void* sdlEvent) {
    const SDL_Event& event = *static_cast<const SDL_Event*>(sdlEvent);
    // Handled before the editing check, so the wheel scrolls while a field is edited too, and
    // returns false so the event is not claimed.
    if (event.type == SDL_MOUSEWHEEL) {
        if (const Pointer* mouse = Input::TryGet() ? Input::TryGet()->GetPointer(Pointer::kMouse) : nullptr)
            ProcessScroll({mouse->position.x, Canvas::ScreenSize().y - mouse->position.y},
                          {static_cast<float>(event.wheel.x), static_cast<float>(event.wheel.y)});
        return false;
    }
    if (!Editing()) return false;
    switch (event.type) {
        case SDL_TEXTINPUT:
            SubmitText(event.text.text);
            return true;
        case SDL_TEXTEDITING:
            SubmitComposition(event.edit.text);
            return true;
        case SDL_KEYDOWN:
            // A field being edited keeps its keys from the game; releases still go through so no key sticks.
            return SubmitEditKey(event.key.keysym.sym);
        default:
            return false;
    }
}

EventSystem& EventSystem::Get() {
    // The constructor sets current_, which makes the dereference below valid.
    if (!current_) Engine::Get().AddSystem(std::make_unique<EventSystem>());
    return *current_;
}

void EventSystem::ProcessPointer(int pointerId, Vector2 position, bool down) {
    PointerState& p = pointers_[pointerId];
    p.data.pointerId = pointerId;
    // A touch that has just appeared has no earlier position to measure from, so its delta is
    // zero; the mouse keeps its position between presses.
    p.data.delta = p.down || pointerId == kMousePointer ? position - p.data.position : Vector2{};
    const bool moved = position != p.data.position;
    p.data.position = position;
    GameObject* hit;
    const UiRaycaster::Stamp stamp = UiRaycaster::CurrentStamp();
    // The old hit is reused only if position, button and stamp are all unchanged; any difference
    // costs a new raycast.
    if (!moved && down == p.down && p.lastHitStamp == stamp) {
        hit = p.lastHit.Get();
    } else {
        hit = UiRaycaster::Raycast(position);
        p.lastHit = hit;
        p.lastHitStamp = stamp;
    }
    p.data.hit = hit;
    // Runs before Press, so a touched object hears enter before down.
    if (down || pointerId == kMousePointer) UpdateHover(p, hit);

    if (down && !p.down) {
        p.down = true;
        Press(p);
    } else if (down) {
        Move(p);
    } else if (p.down) {
        // The final position goes through Move first, so a last stretch of drag is delivered
        // before the release. Clearing down before Release lets handlers see the pointer as up.
        Move(p);
        p.down = false;
        Release(p);
        if (pointerId != kMousePointer) UpdateHover(p, nullptr);
    }
    // Must stay last, since p refers into the map and dangles after the erase. The mouse entry is
    // kept for hovering.
    if (!p.down && pointerId != kMousePointer) pointers_.erase(pointerId);
}

void EventSystem::Press(PointerState& p) {
    PointerEventData& d = p.data;
    d.pressPosition = d.position;
    d.delta = {};
    d.eligibleForClick = true;
    d.dragging = false;
    d.useDragThreshold = true;
    GameObject* hit = d.hit.Get();

    // A press on something with no selectable parent leaves this null, which clears the selection.
    GameObject* selectable = nullptr;
    FindHandler<ISelectHandler>(hit, &selectable);
    SetSelected(selectable);

    GameObject* pressed = nullptr;
    // Every part of the pressed object hears the touch go down: a button and the action it carries.
    if (FindHandler<IPointerDownHandler>(hit, &pressed))
        for (IPointerDownHandler* handler : HandlersOn<IPointerDownHandler>(pressed))
            handler->OnPointerDown(d);
    // With no down handler, the nearest click handler's object counts as pressed, so Release can
    // still match it.
    if (!pressed) FindHandler<IPointerClickHandler>(hit, &pressed);
    d.pointerPress = pressed;

    GameObject* draggable = nullptr;
    FindHandler<IDragHandler>(d.hit.Get(), &draggable);
    d.pointerDrag = draggable;
    // The event is passed by reference and useDragThreshold was set above, so a handler can clear
    // it here to make the drag begin at the first movement.
    if (auto* handler = HandlerOn<IInitializePotentialDragHandler>(draggable))
        handler->OnInitializePotentialDrag(d);
}

void EventSystem::Move(PointerState& p) {
    PointerEventData& d = p.data;
    GameObject* draggable = d.pointerDrag.Get();
    if (!draggable) return;
    const float moved = (d.position - d.pressPosition).Magnitude();
    // With the default threshold of 10, a press at (100, 100) starts dragging at (106, 108), which
    // is exactly 10 away.
    const bool begins = !d.dragging && (d.useDragThreshold ? moved >= dragThreshold : moved > 0.0f);
    if (begins) {
        d.dragging = true;
        if (auto* handler = HandlerOn<IBeginDragHandler>(draggable)) handler->OnBeginDrag(d);
        // Dragging something else than what was pressed cancels the press (a button inside a scroll view).
        if (GameObject* pressed = d.pointerPress.Get(); pressed && pressed != d.pointerDrag.Get()) {
            // The pressed object gets its up now, because Release will no longer find it once
            // pointerPress is reset.
            if (auto* handler = HandlerOn<IPointerUpHandler>(pressed)) handler->OnPointerUp(d);
            d.eligibleForClick = false;
            d.pointerPress.Reset();
        }
    }
    // The frame that begins a drag sends OnDrag right after OnBeginDrag; later frames send it only
    // if the pointer moved.
    if (d.dragging && (begins || d.delta != Vector2{}))
        if (auto* handler = HandlerOn<IDragHandler>(d.pointerDrag.Get())) handler->OnDrag(d);
}

void EventSystem::Release(PointerState& p) {
    PointerEventData& d = p.data;
    GameObject* pressed = d.pointerPress.Get();
    if (auto* handler = HandlerOn<IPointerUpHandler>(pressed)) handler->OnPointerUp(d);
    GameObject* clickTarget = nullptr;
    FindHandler<IPointerClickHandler>(d.hit.Get(), &clickTarget);
    // Both ends resolve to the nearest click handler, so pressing a button's icon and releasing on
    // its label still clicks.
    if (pressed && d.eligibleForClick && pressed == clickTarget)
        if (auto* handler = HandlerOn<IPointerClickHandler>(pressed)) handler->OnPointerClick(d);
    if (d.dragging) {
        // The drop target hears first, while the drag is still marked as running; the dragged
        // object gets its end afterwards.
        if (auto* handler = FindHandler<IDropHandler>(d.hit.Get())) handler->OnDrop(d);
        if (auto* handler = HandlerOn<IEndDragHandler>(d.pointerDrag.Get())) handler->OnEndDrag(d);
    }
    // The mouse entry outlives the release, so nothing of this press may linger in it.
    d.pointerPress.Reset();
    d.pointerDrag.Reset();
    d.dragging = false;
    d.eligibleForClick = false;
}

// Parents shared by both chains hear nothing: moving from a button's icon to its label sends the
// button neither exit nor enter. Exits run from the child up, enters from the root down.
void EventSystem::UpdateHover(PointerState& p, GameObject* now) {
    GameObject* before = p.hovered.Get();
    if (before == now) return;
    const auto oldChain = Chain(before), newChain = Chain(now);
    p.hovered = now;
    for (GameObject* o : oldChain)
        if (!Contains(newChain, o))
            if (auto* handler = HandlerOn<IPointerExitHandler>(o)) handler->OnPointerExit(p.data);
    for (auto it = newChain.rbegin(); it != newChain.rend(); ++it)
        if (!Contains(oldChain, *it))
            if (auto* handler = HandlerOn<IPointerEnterHandler>(*it)) handler->OnPointerEnter(p.data);
}

void EventSystem::ProcessScroll(Vector2 position, Vector2 wheelSteps) {
    // Scrolling uses an event of its own, so a press or drag in progress is not disturbed.
    PointerEventData d;
    d.pointerId = kMousePointer;
    d.position = position;
    d.scrollDelta = wheelSteps;
    d.hit = UiRaycaster::Raycast(position);
    if (auto* handler = FindHandler<IScrollHandler>(d.hit.Get())) handler->OnScroll(d);
}

void EventSystem::SetSelected(GameObject* object, bool shown) {
    // Set before the early return, so pressing the widget already ringed by keys hides the ring
    // without a deselect and select.
    selectionShown_ = shown && object;
    GameObject* before = selected_.Get();
    if (before == object) return;
    // Stored before the handlers run, so OnDeselect already sees the new selection.
    selected_ = object;
    if (auto* handler = HandlerOn<ISelectHandler>(before)) handler->OnDeselect();
    if (auto* handler = HandlerOn<ISelectHandler>(object)) handler->OnSelect();
}

void EventSystem::SubmitText(std::string_view utf8) {
    if (auto* handler = HandlerOn<ITextInputHandler>(selected_.Get())) handler->OnTextInput(utf8);
}

void EventSystem::SubmitComposition(std::string_view utf8) {
    if (auto* handler = HandlerOn<ITextInputHandler>(selected_.Get())) handler->OnTextComposition(utf8);
}

bool EventSystem::SubmitEditKey(int sdlKeycode) {
    auto* handler = HandlerOn<ITextInputHandler>(selected_.Get());
    // With no text handler on the selection the key is not claimed.
    return handler && handler->OnEditKey(sdlKeycode);
}

bool EventSystem::Editing() const {
    const auto* handler = HandlerOn<ITextInputHandler>(selected_.Get());
    return handler && handler->IsEditing();
}

bool EventSystem::IsPointerOverUi(int pointerId) const {
    const auto it = pointers_.find(pointerId);
    // Reflects the hit of the last ProcessPointer call; a lifted touch has no entry and gives
    // false.
    return it != pointers_.end() && static_cast<bool>(it->second.data.hit);
}

bool EventSystem::IsPointerDown(int pointerId) const {
    const auto it = pointers_.find(pointerId);
    return it != pointers_.end() && it->second.down;
}

}  // namespace tikkel
