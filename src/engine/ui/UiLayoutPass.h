#pragma once

namespace tikkel {

class GameObject;

// Brings a UI tree up to date for drawing and hit tests: sizes that follow their content (children
// first), then from the top down each rectangle follows its parent and layout groups place children.
namespace UiLayoutPass {
void Run(GameObject& root);
}

}  // namespace tikkel
