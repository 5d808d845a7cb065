#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace tikkel {

class Graphic;
class Text;

// A one-line text box. A press selects it and starts the platform's text input (so an input method
// can compose, shown in place until committed); Backspace deletes a character, Enter or
// Escape ends the edit. The placeholder shows while the text is empty.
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

    void LateUpdate() override;
    void OnDisable() override;
    void OnPointerClick(PointerEventData& data) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnTextInput(std::string_view utf8) override;
    void OnTextComposition(std::string_view utf8) override;
    void OnEditKey(int sdlKeycode) override;

private:
    void EndEdit();
    std::string text_;
    std::string composition_;
    bool focused_ = false;
};

}  // namespace tikkel
