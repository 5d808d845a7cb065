#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Ref.h"

namespace tikkel {

class Component;
class ContentSizeFitter;
class GameObject;
class LayoutElement;
class LayoutGroup;
class Text;

// Brings a UI tree up to date for drawing and hit tests: sizes that follow their content (children
// first), then from the top down each rectangle follows its parent and layout groups place children.
namespace UiLayoutPass {

// The settings of one component that a pass read (a text's words and size, a group's spacing), kept
// to tell later whether they changed: game code writes such fields directly.
struct Read {
    Ref<const Component> component;
    size_t (*settingsOf)(const Component&) = nullptr;
    size_t settings = 0;
};
using Reads = std::vector<Read>;

// Runs the pass; with `reads`, lists what it read of the layout components' settings.
void Run(GameObject& root, Reads* reads = nullptr);
// Whether any component read has gone or has other settings now.
bool Changed(const Reads& reads);

// Called by the layout components as the pass reads them.
void Note(const Text& text);
void Note(const LayoutGroup& group);
void Note(const ContentSizeFitter& fitter);
void Note(const LayoutElement& element);

}  // namespace UiLayoutPass
}  // namespace tikkel
