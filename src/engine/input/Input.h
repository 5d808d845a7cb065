#pragma once

#include <SDL_events.h>

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/input/Pointer.h"
#include "engine/input/PressState.h"
#include "engine/math/Vector2.h"

typedef struct _SDL_GameController SDL_GameController;

namespace tikkel {

class ScriptStep;

// Mouse, touch, keyboard and gamepads, read once at the start of every frame. Arrows, WASD, the
// d-pad and the left stick feed one stick axis; Escape and the B button are "back"; Space, Enter
// and the A button are "confirm". Scripts and tests inject the same inputs. Presses are queued, not
// sampled: a key, button or stick push that begins and ends within one frame counts as held for that
// frame, so no quick tap is lost.
class Input : public EngineSystem {
public:
    // An event hook sees every SDL event before the game does; returning true keeps it from the game.
    using EventHook = std::function<bool(const SDL_Event&)>;

    Input();
    ~Input() override;
    static Input* TryGet() { return current_; }

    // Keys by name: "left", "right", "up", "down", "space", "enter", "escape", letters "a".."z",
    // and any other SDL key name ("F5", "Tab").
    bool GetKey(std::string_view name) const;
    bool GetKeyDown(std::string_view name) const;
    bool GetKeyUp(std::string_view name) const;
    static int ScancodeFor(std::string_view name);  // 0 for an unknown name

    // The stick axis, x right and y up, inside the unit circle.
    Vector2 stick() const;
    bool backPressed() const;     // this frame
    bool backHeld() const;        // Escape, the system back key or the B button is down
    bool confirmPressed() const;  // this frame
    bool confirmHeld() const;     // Space, Enter or the A button is down

    const std::vector<Pointer>& pointers() const { return pointers_; }
    const Pointer* GetPointer(int id) const;

    // Injected input, for scripts and tests; it behaves as the real thing from the next read on.
    void InjectKey(std::string_view name, bool pressed);
    void InjectPointer(int id, Vector2 position, bool pressed);
    void InjectGamepadButton(SDL_GameControllerButton button, bool pressed);
    // Holds the stick at a value whatever the keys and pads say; nullopt lets go.
    void SetStickOverride(std::optional<Vector2> value) { stickOverride_ = value; }

    int AddEventHook(EventHook hook);
    void RemoveEventHook(int id);
    // Window coordinates to output pixels (more than 1 on high-DPI screens).
    void SetPixelScale(Vector2 scale) { pixelScale_ = scale; }
    // The drawing surface in output pixels, the space pointers are reported in.
    Vector2 outputSize() const;

    // Starts the frame: forgets last frame's downs and ups, then reads every pending event.
    void OnFrameStart() override;
    void HandleEvent(const SDL_Event& event);

    // The "key", "stick" and "drag" script steps.
    static void RegisterScriptSteps();
    // A scripted finger put down at `from`, moved every frame to `to` over `seconds` of real time and
    // lifted (fractions of the window from its top-left): a "drag", or with no movement a tap at a place.
    static std::unique_ptr<ScriptStep> MakeGestureStep(Vector2 from, Vector2 to, double seconds);

private:
    void SetPointer(int id, Vector2 position, bool pressed, bool moved);
    void SetPadAxis(float& axis, float value);

    static inline Input* current_ = nullptr;

    PressState keys_, buttons_;
    std::vector<Pointer> pointers_;
    std::unordered_map<SDL_JoystickID, SDL_GameController*> pads_;
    std::unordered_map<SDL_FingerID, int> fingerIds_;
    std::optional<Vector2> stickOverride_;
    Vector2 padStick_;
    Vector2 padStickThisFrame_;  // the pad's stick, or its last push this frame when it sprang back
    bool padPushedThisFrame_ = false;
    Vector2 pixelScale_ = Vector2::One();
    std::vector<std::pair<int, EventHook>> hooks_;
    int nextHook_ = 1;
};

}  // namespace tikkel
