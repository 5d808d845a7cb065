/*
 * Edits one line of UTF-8 text. A click opens the edit through BeginEdit; typed text, compositions
 * and editing keys then change the state until EndEdit closes it, and are ignored without focus.
 * The committed text and its caret, a byte offset, stay apart from the unfinished composition, and
 * LateUpdate joins them only for display. Listeners are called after the text and caret are up to
 * date.
 */
#include "engine/ui/InputField.h"

#include <SDL.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace tikkel {
namespace {

// UTF-8 bytes after a character's first have the top bits 10: in the pair C3 A9, A9 & C0 is 80, so
// the caret may not stop before it.
bool IsContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

size_t PreviousBoundary(std::string_view text, size_t pos) {
    if (pos == 0) return 0;
    // Steps back over continuation bytes to a first byte: from the end of 61 C3 A9 it goes 3, 2,
    // 1.
    do --pos;
    while (pos > 0 && IsContinuation(text[pos]));
    return pos;
}

size_t NextBoundary(std::string_view text, size_t pos) {
    if (pos >= text.size()) return text.size();
    do ++pos;
    while (pos < text.size() && IsContinuation(text[pos]));
    return pos;
}

// The platform's text input runs only while a field has the focus, so the keys stay game keys otherwise.
void PlatformTextInput(bool on, const RectTransform* rt) {
    // Without SDL's video subsystem the field still edits its text; only the platform calls are
    // skipped.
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
        // SDL counts y down from the top of the window: a centre at 100 in a window 720 high
        // becomes 620.
        SDL_Rect area{static_cast<int>(centre.x), h - static_cast<int>(centre.y), 1, 1};
        SDL_SetTextInputRect(&area);
    }
    SDL_StartTextInput();
}

}  // namespace

void InputField::SetText(std::string value) {
    std::string clean = Utf8::Sanitize(value);
    if (characterLimit > 0 && Utf8::CodePoints(clean) > static_cast<size_t>(characterLimit))
        clean = Utf8::FirstCharacters(clean, static_cast<size_t>(characterLimit));
    // The caret goes to the end even when the text is unchanged, and is set here because the
    // string is moved away below.
    caret_ = clean.size();
    // Setting the same text raises no event, so a listener that writes the value back doesn't
    // loop.
    if (clean == text_) return;
    text_ = std::move(clean);
    onValueChanged.Invoke(text_);
}

void InputField::LateUpdate() {
    Selectable::LateUpdate();
    if (Text* shown = textComponent.Get()) {
        // The caret blinks twice a second on real time, so a paused game still shows it.
        const bool caret = focused_ && std::fmod(Time::unscaledTime(), 1.0) < 0.5;
        // With text "helo", the caret at 3 and "l" being composed, this shows "hell|o" while the
        // committed text stays "helo".
        shown->text = text_.substr(0, caret_) + composition_ + (caret ? "|" : "") + text_.substr(caret_);
    }
    if (Graphic* hint = placeholder.Get())
        hint->SetEnabled(text_.empty() && composition_.empty() && !focused_);
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    // Ending the edit here stops the platform's text input, which would otherwise go on for a
    // disabled field.
    if (focused_) EndEdit();
}

void InputField::OnPointerClick(PointerEventData&) {
    BeginEdit();
}

void InputField::BeginEdit() {
    // A press on a field already being edited leaves the caret where it is.
    if (!IsInteractable() || focused_) return;
    focused_ = true;
    caret_ = text_.size();
    PlatformTextInput(true, GetComponent<RectTransform>());
}

void InputField::OnDeselect() {
    if (focused_) EndEdit();
}

// The field stays selected, so the ring goes on from it.
void InputField::EndEdit() {
    // Focus is dropped before the event, so a listener that disables or deselects the field
    // doesn't end the edit twice. An uncommitted composition is discarded.
    focused_ = false;
    composition_.clear();
    PlatformTextInput(false, nullptr);
    onEndEdit.Invoke(text_);
}

void InputField::OnTextInput(std::string_view utf8) {
    if (!focused_) return;
    composition_.clear();
    Insert(utf8);
}

void InputField::Insert(std::string_view utf8) {
    std::string added = Utf8::Sanitize(utf8);
    if (characterLimit > 0) {
        const size_t used = Utf8::CodePoints(text_);
        // The comparison keeps the unsigned subtraction from wrapping when the text is already
        // over the limit. With a limit of 10 and 8 used, only the first 2 added characters go in.
        const size_t room = used < static_cast<size_t>(characterLimit) ? characterLimit - used : 0;
        added = Utf8::FirstCharacters(added, room);
    }
    if (added.empty()) return;
    text_.insert(caret_, added);
    caret_ += added.size();
    onValueChanged.Invoke(text_);
}

void InputField::OnTextComposition(std::string_view utf8) {
    if (focused_) composition_ = Utf8::Sanitize(utf8);
}

bool InputField::OnEditKey(int key) {
    if (!focused_) return false;
    // Checked before the composition, so these keys end the edit even while an input method
    // composes.
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_ESCAPE) {
        EndEdit();
        return true;
    }
    // While an input method composes, the editing keys are its own.
    if (!composition_.empty()) return true;
    if (key == SDLK_UP || key == SDLK_DOWN) {
        EndEdit();
        return false;  // the ring moves on
    }
    switch (key) {
        case SDLK_BACKSPACE:
            if (caret_ > 0) {
                // The start is found before erasing, as it serves both as the length and as the
                // new caret.
                const size_t from = PreviousBoundary(text_, caret_);
                text_.erase(from, caret_ - from);
                caret_ = from;
                onValueChanged.Invoke(text_);
            }
            break;
        case SDLK_DELETE:
            if (caret_ < text_.size()) {
                // The caret stays put and the following text closes up to it.
                text_.erase(caret_, NextBoundary(text_, caret_) - caret_);
                onValueChanged.Invoke(text_);
            }
            break;
        case SDLK_LEFT:
            caret_ = PreviousBoundary(text_, caret_);
            break;
        case SDLK_RIGHT:
            caret_ = NextBoundary(text_, caret_);
            break;
        case SDLK_HOME:
            caret_ = 0;
            break;
        case SDLK_END:
            caret_ = text_.size();
            break;
        default:
            break;
    }
    // Keys without a case count as handled too, so an open edit keeps them from the caller.
    return true;
}

}  // namespace tikkel
