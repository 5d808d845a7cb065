/*
 * Brings a UI tree's sizes and positions up to date in two walks over its active nodes: content
 * fitting from the leaves up, then placement from the root down. While Run is working, a
 * file-level pointer says where the Note overloads append each component with a hash of its
 * settings. Changed later recomputes those hashes and compares them. Because that pointer is
 * shared, a Run started inside another would leave it null for the rest of the outer one.
 */
#include "engine/ui/UiLayoutPass.h"

#include <bit>
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace tikkel::UiLayoutPass {
namespace {

// The reads of the pass under way, if it keeps them.
Reads* reading = nullptr;

// The shifts make the result depend on order, and the added constant lets a zero count: Mix(0, 0)
// gives the constant, not 0.
size_t Mix(size_t seed, size_t value) {
    return seed ^ (value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
}
size_t Bits(float value) {
    return std::bit_cast<uint32_t>(value);
}

// The cast is unchecked; it holds because Note pairs this function only with a Text. A field left
// out of the hash can change without Changed seeing it.
size_t TextSettings(const Component& c) {
    const auto& text = static_cast<const Text&>(c);
    size_t h = std::hash<std::string>{}(text.text);
    for (const float value : {text.fontSize, text.lineSpacing}) h = Mix(h, Bits(value));
    return Mix(h, text.wrap);
}
size_t GroupSettings(const Component& c) {
    return static_cast<const LayoutGroup&>(c).Settings();
}
size_t FitterSettings(const Component& c) {
    const auto& fitter = static_cast<const ContentSizeFitter&>(c);
    return Mix(fitter.fitWidth, fitter.fitHeight);
}
size_t ElementSettings(const Component& c) {
    const auto& element = static_cast<const LayoutElement&>(c);
    return Mix(Mix(element.ignoreLayout, Bits(element.preferredWidth)), Bits(element.preferredHeight));
}

void Keep(const Component& component, size_t (*settingsOf)(const Component&)) {
    if (reading) reading->push_back({Ref<const Component>(&component), settingsOf, settingsOf(component)});
}

// Children go first so that a parent's fitter sees their final sizes.
void FitSizes(GameObject& node) {
    if (!node.activeInHierarchy()) return;
    for (GameObject* child : node.transform().children()) FitSizes(*child);
    node.ForEachComponent<ContentSizeFitter>([](ContentSizeFitter& fitter) {
        if (fitter.enabled()) fitter.Fit();
    });
}

// The rectangle is refreshed before its groups arrange, and children come last because their
// placement starts from both results.
void Place(GameObject& node) {
    if (!node.activeInHierarchy()) return;
    if (RectTransform* rt = node.GetComponent<RectTransform>()) rt->Refresh();
    node.ForEachComponent<LayoutGroup>([](LayoutGroup& group) {
        if (group.enabled()) group.Arrange();
    });
    for (GameObject* child : node.transform().children()) Place(*child);
}

}  // namespace

void Run(GameObject& root, Reads* reads) {
    if (reads) reads->clear();
    reading = reads;
    FitSizes(root);
    Place(root);
    reading = nullptr;
}

bool Changed(const Reads& reads) {
    // The null test comes first, so a component that is gone counts as a change and is never
    // dereferenced.
    for (const Read& read : reads)
        if (!read.component || read.settingsOf(*read.component) != read.settings) return true;
    return false;
}

void Note(const Text& text) {
    Keep(text, &TextSettings);
}
void Note(const LayoutGroup& group) {
    Keep(group, &GroupSettings);
}
void Note(const ContentSizeFitter& fitter) {
    Keep(fitter, &FitterSettings);
}
void Note(const LayoutElement& element) {
    Keep(element, &ElementSettings);
}

}  // namespace tikkel::UiLayoutPass
