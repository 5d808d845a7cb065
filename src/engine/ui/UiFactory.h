#pragma once

#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace tikkel {

class Button;
class Canvas;
class GameObject;
class Image;
class InputField;
class RectTransform;
class ScrollRect;
class Slider;
class Text;
class Toggle;

// Ready-made widgets with the usual parts, named as layouts and scripts find them: a button's
// "Label", a toggle's "Background"/"Checkmark", a slider's "Fill Area/Fill" and "Handle Slide Area/
// Handle", an input field's "Text" and "Placeholder", a scroll view's "Viewport/Content".
namespace UiFactory {

// A screen overlay canvas (reference 1920 × 1080) as a new root object.
Canvas& CreateCanvas(std::string name, int sortingOrder = 0);
// An object with a rectangle of that size centred in its parent.
RectTransform& CreateRect(std::string name, GameObject& parent, Vector2 size = {100.0f, 100.0f});
Image& CreatePanel(std::string name, GameObject& parent, Vector2 size, Color color,
                   float cornerRadius = 0.0f);
Text& CreateText(std::string name, GameObject& parent, Vector2 size, std::string text,
                 float fontSize = 36.0f);
Button& CreateButton(std::string name, GameObject& parent, Vector2 size, std::string label, Color color);
Toggle& CreateToggle(std::string name, GameObject& parent, Vector2 size, std::string label, bool on);
Slider& CreateSlider(std::string name, GameObject& parent, Vector2 size, float value);
InputField& CreateInputField(std::string name, GameObject& parent, Vector2 size, std::string placeholder);
ScrollRect& CreateScrollView(std::string name, GameObject& parent, Vector2 size, Vector2 contentSize);

// The first descendant (or the object itself) with that name, inactive ones included.
GameObject* FindChild(GameObject& root, std::string_view name);

}  // namespace UiFactory
}  // namespace tikkel
