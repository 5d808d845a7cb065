#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace tikkel {

class Graphic;
class Text;

// A one-line text box. A press (a tap, or confirm on the ringed field) starts the edit and the
// platform's text input (so an input method can compose, shown in place at the caret until committed);
// being ringed by the keys alone does not, so the ring passes over it. Left, Right, Home and End move
// the caret a character at a time, Backspace and Delete remove the character before or after it, Enter
// or Escape ends the edit, and Up or Down end it and move the ring on. The placeholder shows while
// the text is empty.
class InputField : public Selectable, public IPointerClickHandler, public ITextInputHandler {
public:
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    int characterLimit = 0;  // code points; 0: no limit
    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    void SetText(std::string value);
    bool isFocused() const { return focused_; }
    bool IsEditing() const override { return focused_; }
    // The caret as a byte offset into text(), always at a character boundary.
    size_t caretPosition() const { return caret_; }

    void LateUpdate() override;
    void OnDisable() override;
    void OnPointerClick(PointerEventData& data) override;
    void OnDeselect() override;
    void OnTextInput(std::string_view utf8) override;
    void OnTextComposition(std::string_view utf8) override;
    bool OnEditKey(int sdlKeycode) override;

private:
    void BeginEdit();
    void EndEdit();
    // Puts text at the caret, as much of it as the character limit lets in.
    void Insert(std::string_view utf8);
    std::string text_;
    size_t caret_ = 0;
    std::string composition_;
    bool focused_ = false;
};

}  // namespace tikkel
