/*
 * Turns SDL events and injected input into per-frame state that the game queries: held, down and
 * up sets for keys and buttons, one stick vector and a list of pointers. OnFrameStart must run
 * once per frame: it clears the last frame's edges, then polls SDL and passes each event to
 * HandleEvent, which shows it to AppLifecycle and then the hooks before updating the state.
 * Injected keys, buttons and pointers end in the same setters as real events. All connected pads
 * share one stick and one set of buttons.
 */
#include "engine/input/Input.h"

#include <SDL.h>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/input/AppLifecycle.h"
#include "engine/render/RenderSystem.h"

namespace tikkel {
namespace {

constexpr float kStickDeadZone = 0.2f;

// Maps a raw axis to -1..1. The clamp matters at the negative end, where -32768 / 32767 falls just
// below -1. The dead zone works on each axis alone and isn't rescaled: 6553 gives 0, while 6554
// gives about 0.2.
float AxisValue(Sint16 raw) {
    const float v = std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f);
    return std::fabs(v) < kStickDeadZone ? 0.0f : v;
}

// Fingers get the lowest free pointer id from 1 up.
int FingerPointerId(SDL_FingerID finger, std::unordered_map<SDL_FingerID, int>& ids) {
    if (auto it = ids.find(finger); it != ids.end()) return it->second;
    // With ids 1 and 3 taken, the search stops at 2.
    int id = 1;
    while (std::any_of(ids.begin(), ids.end(), [&](const auto& entry) { return entry.second == id; })) ++id;
    ids[finger] = id;
    return id;
}

}  // namespace

Input::Input() {
    assert(!current_ && "one input system at a time");
    current_ = this;
    // Touches arrive as fingers only, so a tap is never counted twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The mouse pointer exists from the start, so GetPointer finds it before the mouse has moved.
    pointers_.push_back(Pointer{});
}

Input::~Input() {
    for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
    current_ = nullptr;
}

int Input::ScancodeFor(std::string_view name) {
    static const std::pair<std::string_view, SDL_Scancode> kNamed[] = {
        {"left", SDL_SCANCODE_LEFT},     {"right", SDL_SCANCODE_RIGHT}, {"up", SDL_SCANCODE_UP},
        {"down", SDL_SCANCODE_DOWN},     {"space", SDL_SCANCODE_SPACE}, {"enter", SDL_SCANCODE_RETURN},
        {"escape", SDL_SCANCODE_ESCAPE},
    };
    for (const auto& [n, code] : kNamed)
        if (n == name) return code;
    if (name.empty()) return SDL_SCANCODE_UNKNOWN;
    // The copy gives SDL the terminating null that a string_view may lack; a name SDL doesn't know
    // comes back as SDL_SCANCODE_UNKNOWN, which is 0.
    return SDL_GetScancodeFromName(std::string(name).c_str());
}

bool Input::GetKey(std::string_view name) const {
    return keys_.held(ScancodeFor(name));
}
bool Input::GetKeyDown(std::string_view name) const {
    return keys_.down(ScancodeFor(name));
}
bool Input::GetKeyUp(std::string_view name) const {
    return keys_.up(ScancodeFor(name));
}

Vector2 Input::stick() const {
    // The override replaces keys and pads entirely, yet stays subject to the unit circle.
    if (stickOverride_) {
        const Vector2 v = *stickOverride_;
        return v.Magnitude() > 1.0f ? v.Normalized() : v;
    }
    auto held = [&](SDL_Scancode a, SDL_Scancode b) { return keys_.held(a) || keys_.held(b); };
    auto button = [&](SDL_GameControllerButton b) { return buttons_.held(b); };
    Vector2 v = padStickThisFrame_;
    v.x +=
        (held(SDL_SCANCODE_RIGHT, SDL_SCANCODE_D) || button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT) ? 1.0f : 0.0f) -
        (held(SDL_SCANCODE_LEFT, SDL_SCANCODE_A) || button(SDL_CONTROLLER_BUTTON_DPAD_LEFT) ? 1.0f : 0.0f);
    v.y += (held(SDL_SCANCODE_UP, SDL_SCANCODE_W) || button(SDL_CONTROLLER_BUTTON_DPAD_UP) ? 1.0f : 0.0f) -
           (held(SDL_SCANCODE_DOWN, SDL_SCANCODE_S) || button(SDL_CONTROLLER_BUTTON_DPAD_DOWN) ? 1.0f : 0.0f);
    // Right and up together give (1, 1), which is shortened to about (0.71, 0.71); a push shorter
    // than 1 keeps its length.
    return v.Magnitude() > 1.0f ? v.Normalized() : v;
}

bool Input::backPressed() const {
    return keys_.down(SDL_SCANCODE_ESCAPE) || keys_.down(SDL_SCANCODE_AC_BACK) ||
           buttons_.down(SDL_CONTROLLER_BUTTON_B);
}

bool Input::backHeld() const {
    return keys_.held(SDL_SCANCODE_ESCAPE) || keys_.held(SDL_SCANCODE_AC_BACK) ||
           buttons_.held(SDL_CONTROLLER_BUTTON_B);
}

bool Input::confirmPressed() const {
    return keys_.down(SDL_SCANCODE_SPACE) || keys_.down(SDL_SCANCODE_RETURN) ||
           keys_.down(SDL_SCANCODE_KP_ENTER) || buttons_.down(SDL_CONTROLLER_BUTTON_A);
}

bool Input::confirmHeld() const {
    return keys_.held(SDL_SCANCODE_SPACE) || keys_.held(SDL_SCANCODE_RETURN) ||
           keys_.held(SDL_SCANCODE_KP_ENTER) || buttons_.held(SDL_CONTROLLER_BUTTON_A);
}

// The result points into pointers_, so it holds only until a pointer is added or OnFrameStart
// drops lifted fingers.
const Pointer* Input::GetPointer(int id) const {
    for (const Pointer& p : pointers_)
        if (p.id == id) return &p;
    return nullptr;
}

void Input::InjectKey(std::string_view name, bool pressed) {
    if (const int code = ScancodeFor(name); code != SDL_SCANCODE_UNKNOWN) keys_.Set(code, pressed);
}

void Input::InjectPointer(int id, Vector2 position, bool pressed) {
    SetPointer(id, position, pressed, true);
}

void Input::InjectGamepadButton(SDL_GameControllerButton button, bool pressed) {
    buttons_.Set(button, pressed);
}

// The axis must be a component of padStick_, because the check below reads the whole vector after
// the write. If x goes from 0 to 0.8 and back to 0 within a frame, padStickThisFrame_ stays at
// 0.8; a push carried over from the last frame whose first event now is zero reads zero at once.
void Input::SetPadAxis(float& axis, float value) {
    axis = value;
    // A flick that springs back before the frame is read still pushes the stick for this frame.
    if (padStick_ != Vector2{}) {
        padStickThisFrame_ = padStick_;
        padPushedThisFrame_ = true;
    } else if (!padPushedThisFrame_) {
        padStickThisFrame_ = {};
    }
}

// Finds or creates the pointer, then compares the wanted state with held, so repeated presses set
// down once and a lift without a press sets nothing. A press and lift in the same frame leave down
// and up both set with held already false.
void Input::SetPointer(int id, Vector2 position, bool pressed, bool moved) {
    auto it = std::find_if(pointers_.begin(), pointers_.end(), [&](const Pointer& p) { return p.id == id; });
    if (it == pointers_.end()) {
        pointers_.push_back(Pointer{id, position, position, false, false, false});
        it = pointers_.end() - 1;
    }
    if (moved) it->position = position;
    if (pressed && !it->held) {
        it->held = it->down = true;
        it->pressPosition = it->position;
    } else if (!pressed && it->held) {
        it->held = false;
        it->up = true;
    }
}

Vector2 Input::outputSize() const {
    const RenderSystem* render = RenderSystem::TryGet();
    return render ? render->outputSize() : Vector2{1280.0f, 720.0f};
}

int Input::AddEventHook(EventHook hook) {
    hooks_.emplace_back(nextHook_, std::move(hook));
    return nextHook_++;
}

void Input::RemoveEventHook(int id) {
    std::erase_if(hooks_, [&](const auto& entry) { return entry.first == id; });
}

void Input::OnFrameStart() {
    // The last frame's edges must go before the polling below, or new downs and ups would be wiped
    // with them.
    keys_.NextFrame();
    buttons_.NextFrame();
    // A stick held still sends no events, so its value is carried into the new frame here.
    padStickThisFrame_ = padStick_;
    padPushedThisFrame_ = false;
    // Fingers lifted last frame are gone; the mouse stays, for its position.
    std::erase_if(pointers_, [](const Pointer& p) { return p.id != Pointer::kMouse && !p.held && !p.down; });
    for (Pointer& p : pointers_) p.down = p.up = false;
    SDL_Event event;
    while (SDL_PollEvent(&event)) HandleEvent(event);
}

void Input::HandleEvent(const SDL_Event& event) {
    AppLifecycle::HandleEvent(event);
    // The first hook to return true ends the handling; AppLifecycle has already seen the event by
    // then.
    for (size_t i = 0; i < hooks_.size(); ++i)
        if (hooks_[i].second(event)) return;
    const auto windowPoint = [&](int x, int y) {
        return Vector2{static_cast<float>(x) * pixelScale_.x, static_cast<float>(y) * pixelScale_.y};
    };
    switch (event.type) {
        case SDL_QUIT:
            if (Engine* engine = Engine::TryGet()) engine->Quit(0);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (!event.key.repeat) keys_.Set(event.key.keysym.scancode, event.type == SDL_KEYDOWN);
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID)
                SetPointer(Pointer::kMouse, windowPoint(event.motion.x, event.motion.y),
                           (event.motion.state & SDL_BUTTON_LMASK) != 0, true);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
                SetPointer(Pointer::kMouse, windowPoint(event.button.x, event.button.y),
                           event.type == SDL_MOUSEBUTTONDOWN, true);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Finger coordinates are fractions of the window, so they scale by the output size and
            // not by pixelScale_: x 0.5 on a surface 1280 wide is 640.
            const Vector2 size = outputSize();
            const int id = FingerPointerId(event.tfinger.fingerId, fingerIds_);
            const bool pressed = event.type != SDL_FINGERUP;
            SetPointer(id, {event.tfinger.x * size.x, event.tfinger.y * size.y}, pressed, true);
            // The id is freed only after SetPointer has recorded the lift on it; the next finger
            // may then reuse it.
            if (!pressed) fingerIds_.erase(event.tfinger.fingerId);
            break;
        }
        case SDL_CONTROLLERDEVICEADDED:
            // For an added device SDL reports a device index, but for a removed one the joystick
            // instance id, so pads_ is keyed by the latter. A pad that fails to open is left out.
            if (SDL_GameController* pad = SDL_GameControllerOpen(event.cdevice.which))
                pads_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad))] = pad;
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (auto it = pads_.find(event.cdevice.which); it != pads_.end()) {
                SDL_GameControllerClose(it->second);
                pads_.erase(it);
                // Clears the shared stick, so a push doesn't outlive its pad.
                padStick_ = padStickThisFrame_ = {};
            }
            break;
        case SDL_CONTROLLERAXISMOTION:
            if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX)
                SetPadAxis(padStick_.x, AxisValue(event.caxis.value));
            // SDL's y axis grows downwards while stick() has y up, hence the sign.
            if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
                SetPadAxis(padStick_.y, -AxisValue(event.caxis.value));
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            buttons_.Set(event.cbutton.button, event.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        default:
            break;
    }
}

}  // namespace tikkel
