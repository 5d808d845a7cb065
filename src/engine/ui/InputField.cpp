#include "engine/ui/InputField.h"

#include <SDL.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/text/Utf8.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace tikkel {
namespace {

size_t CodePoints(std::string_view text) {
    size_t count = 0;
    for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

// The platform's text input runs only while a field has the focus, so the keys stay game keys otherwise.
void PlatformTextInput(bool on, const RectTransform* rt) {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    if (!on) {
        SDL_StopTextInput();
        return;
    }
    Vector2 centre;
    if (rt && rt->CenterOnScreen(centre)) {
        // Where the input method may put its candidate list: just under the field.
        int w = 0, h = 0;
        if (SDL_Window* window = SDL_GetKeyboardFocus()) SDL_GetWindowSize(window, &w, &h);
        SDL_Rect area{static_cast<int>(centre.x), h - static_cast<int>(centre.y), 1, 1};
        SDL_SetTextInputRect(&area);
    }
    SDL_StartTextInput();
}

}  // namespace

void InputField::SetText(std::string value) {
    std::string clean = Utf8::Sanitize(value);
    if (characterLimit > 0 && CodePoints(clean) > static_cast<size_t>(characterLimit)) {
        std::string cut;
        size_t pos = 0;
        for (int i = 0; i < characterLimit && pos < clean.size(); ++i)
            Utf8::Append(cut, Utf8::Next(clean, pos));
        clean = std::move(cut);
    }
    if (clean == text_) return;
    text_ = std::move(clean);
    onValueChanged.Invoke(text_);
}

void InputField::LateUpdate() {
    Selectable::LateUpdate();
    if (Text* shown = textComponent.Get()) {
        // The caret blinks twice a second on real time, so a paused game still shows it.
        const bool caret = focused_ && std::fmod(Time::unscaledTime(), 1.0) < 0.5;
        shown->text = text_ + composition_ + (caret ? "|" : "");
    }
    if (Graphic* hint = placeholder.Get())
        hint->SetEnabled(text_.empty() && composition_.empty() && !focused_);
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    if (focused_) EndEdit();
}

void InputField::OnPointerClick(PointerEventData&) {
    if (IsInteractable() && !focused_) OnSelect();
}

void InputField::OnSelect() {
    if (!IsInteractable() || focused_) return;
    focused_ = true;
    PlatformTextInput(true, GetComponent<RectTransform>());
}

void InputField::OnDeselect() {
    if (focused_) EndEdit();
}

void InputField::EndEdit() {
    focused_ = false;
    composition_.clear();
    PlatformTextInput(false, nullptr);
    if (EventSystem* events = EventSystem::TryGet(); events && events->selected() == &gameObject())
        events->SetSelected(nullptr);
    onEndEdit.Invoke(text_);
}

void InputField::OnTextInput(std::string_view utf8) {
    if (!focused_) return;
    composition_.clear();
    SetText(text_ + std::string(utf8));
}

void InputField::OnTextComposition(std::string_view utf8) {
    if (focused_) composition_ = Utf8::Sanitize(utf8);
}

void InputField::OnEditKey(int key) {
    if (!focused_) return;
    if (key == SDLK_BACKSPACE && composition_.empty() && !text_.empty()) {
        size_t end = text_.size() - 1;
        while (end > 0 && (static_cast<unsigned char>(text_[end]) & 0xC0) == 0x80) --end;
        SetText(text_.substr(0, end));
    } else if (key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_ESCAPE) {
        EndEdit();
    }
}

}  // namespace tikkel
