#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tikkel {

class GameObject;

// Menus and popups laid out in JSON under assets/ (e.g. "ui/HomeMenu.json"), built into objects that
// code then finds by child name. An element:
//   {"type": "image", "name": "PlayButton", "anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0],
//    "size": [300, 100], "position": [0, 40], "color": "#ffc93c", "radius": 24, "children": [...]}
// Types: "rect" (the default), "image", "text", "button", "toggle", "slider", "input", "scroll". Other
// keys: "stretch", "active", "sprite", "raycast", "fill" {method, origin, amount, clockwise}, "slice"
// [left, right, top, bottom] (a nine-sliced sprite, borders in its own units), "text",
// "fontSize", "align", "valign", "textColor", "effect", "wrap", "autoSize", "label", "value",
// "placeholder", "content" (a scroll view's content size; its children go into the content), "mask",
// "scale" (the element and all it holds drawn at that size, while its parts keep their own units),
// "group" {alpha, interactable, blocksRaycasts}, "layout" {type, spacing, padding, align, cellSize,
// columns, controlWidth, controlHeight, expandWidth, expandHeight}, "fit" ("width", "height", "both"),
// "tall" {size, position, anchorMin, anchorMax, pivot, fontSize, active, scale}: used instead of the
// element's own when the layout is built for a screen taller than wide (a phone held upright). A mistake is
// reported with the file and the element's path; the rest of the layout is still built.
namespace UiLayoutLoader {

// The root of the built layout under `parent`, or null when the file is missing or not JSON.
GameObject* Load(std::string_view assetPath, GameObject& parent);
// The same from text; `errors` collects the problems (also logged).
GameObject* Build(std::string_view json, std::string_view source, GameObject& parent,
                  std::vector<std::string>* errors = nullptr);

}  // namespace UiLayoutLoader
}  // namespace tikkel
