/*
 * Assembles widgets from game objects, rectangles, images and texts. The larger makers build on
 * CreateRect, CreatePanel and CreateText, then hand the finished parts to the widget component,
 * which finds them through its references and not by name. Proportions such as corner radius, font
 * size and handle size mostly follow from the widget's height. State is set last, once the parts
 * it shows itself on are connected.
 */
#include "engine/ui/UiFactory.h"

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace tikkel::UiFactory {
namespace {

constexpr Color kTrack = Color::FromHex(0x5a4a9a);
constexpr Color kAccent = Color::FromHex(0xffc83d);
constexpr Color kLight = Color::FromHex(0xfff4e0);

RectTransform& Stretched(std::string name, GameObject& parent) {
    RectTransform& rt = CreateRect(std::move(name), parent);
    rt.Stretch();
    return rt;
}

}  // namespace

Canvas& CreateCanvas(std::string name, int sortingOrder) {
    GameObject* o = CreateGameObject(std::move(name));
    o->AddComponent<RectTransform>();
    Canvas* canvas = o->AddComponent<Canvas>();
    canvas->sortingOrder = sortingOrder;
    return *canvas;
}

RectTransform& CreateRect(std::string name, GameObject& parent, Vector2 size) {
    GameObject* o = CreateGameObject(std::move(name), &parent);
    RectTransform* rt = o->AddComponent<RectTransform>();
    rt->SetSizeDelta(size);
    return *rt;
}

Image& CreatePanel(std::string name, GameObject& parent, Vector2 size, Color color, float cornerRadius) {
    Image* image = CreateRect(std::move(name), parent, size).gameObject().AddComponent<Image>();
    image->SetColor(color);
    image->cornerRadius = cornerRadius;
    return *image;
}

Text& CreateText(std::string name, GameObject& parent, Vector2 size, std::string value, float fontSize) {
    Text* text = CreateRect(std::move(name), parent, size).gameObject().AddComponent<Text>();
    text->text = std::move(value);
    text->fontSize = fontSize;
    return *text;
}

Button& CreateButton(std::string name, GameObject& parent, Vector2 size, std::string label, Color color) {
    // A button 60 high gets corners of 15 and a label font of 25.2.
    Image& image = CreatePanel(std::move(name), parent, size, color, size.y * 0.25f);
    Button* button = image.gameObject().AddComponent<Button>();
    // With an empty label there is no "Label" object at all, so a later search for it finds
    // nothing.
    if (!label.empty()) {
        Text& text = CreateText("Label", image.gameObject(), size, std::move(label), size.y * 0.42f);
        text.rectTransform().Stretch();
        text.SetColor(Color::FromHex(0x1a1230));
    }
    return *button;
}

Toggle& CreateToggle(std::string name, GameObject& parent, Vector2 size, std::string label, bool on) {
    RectTransform& root = CreateRect(std::move(name), parent, size);
    Toggle* toggle = root.gameObject().AddComponent<Toggle>();
    Image& box = CreatePanel("Background", root.gameObject(), {size.y, size.y}, kTrack, size.y * 0.2f);
    box.rectTransform().SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
    // Half the height puts the centre of the square box that far from the left edge: for a height
    // of 40 the box covers 0 to 40.
    box.rectTransform().SetAnchoredPosition({size.y * 0.5f, 0.0f});
    Image& check =
        CreatePanel("Checkmark", box.gameObject(), {size.y * 0.6f, size.y * 0.6f}, kAccent, size.y * 0.12f);
    toggle->targetGraphic = &box;
    toggle->graphic = &check;
    if (!label.empty()) {
        // The width leaves room for the box and a gap: at 300 × 40 the label is 300 - 52 = 248
        // wide, held to the right edge, which leaves 12 between it and the box.
        Text& text = CreateText("Label", root.gameObject(), {size.x - size.y * 1.3f, size.y},
                                std::move(label), size.y * 0.6f);
        text.align = TextAlign::Left;
        text.SetColor(kLight);
        text.rectTransform().SetAnchors({1.0f, 0.5f}, {1.0f, 0.5f});
        text.rectTransform().SetPivot({1.0f, 0.5f});
        text.rectTransform().SetAnchoredPosition({});
    }
    // For a toggle that starts off this call changes nothing, as a new toggle is already off;
    // Toggle::Start then hides the check mark.
    toggle->SetIsOn(on, false);
    return *toggle;
}

Slider& CreateSlider(std::string name, GameObject& parent, Vector2 size, float value) {
    Image& track = CreatePanel(std::move(name), parent, size, kTrack, size.y * 0.5f);
    Slider* slider = track.gameObject().AddComponent<Slider>();
    // The fill and the handle each sit in an area as large as the track, so the anchors the slider
    // sets are fractions of the track.
    RectTransform& fillArea = Stretched("Fill Area", track.gameObject());
    Image& fill = CreatePanel("Fill", fillArea.gameObject(), {}, kAccent, size.y * 0.5f);
    // Full height and no width, which is how a value of 0 looks. A horizontal slider later changes
    // only the x anchors and relies on these y anchors.
    fill.rectTransform().SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
    fill.rectTransform().SetPivot({0.0f, 0.5f});
    fill.rectTransform().SetSizeDelta({});
    fill.rectTransform().SetAnchoredPosition({});
    RectTransform& handleArea = Stretched("Handle Slide Area", track.gameObject());
    // The radius is half the side, so the handle is round: a track 20 high gets a handle of 32
    // with a radius of 16.
    Image& handle =
        CreatePanel("Handle", handleArea.gameObject(), {size.y * 1.6f, size.y * 1.6f}, kLight, size.y * 0.8f);
    handle.rectTransform().SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
    handle.rectTransform().SetAnchoredPosition({});
    slider->fillRect = &fill.rectTransform();
    slider->handleRect = &handle.rectTransform();
    slider->targetGraphic = &handle;
    // Comes after the references are set, so that the parts move with it. The limits are still 0
    // and 1 here, so a value of 5 would be stored as 1; a caller that wants other limits sets them
    // and then the value again.
    slider->SetValue(value, false);
    return *slider;
}

InputField& CreateInputField(std::string name, GameObject& parent, Vector2 size, std::string placeholder) {
    Image& box = CreatePanel(std::move(name), parent, size, Color::FromHex(0xf4efff), size.y * 0.2f);
    InputField* field = box.gameObject().AddComponent<InputField>();
    const float inset = size.y * 0.3f;
    Text& hint = CreateText("Placeholder", box.gameObject(), {}, std::move(placeholder), size.y * 0.5f);
    Text& text = CreateText("Text", box.gameObject(), {}, "", size.y * 0.5f);
    for (Text* t : {&hint, &text}) {
        t->align = TextAlign::Left;
        t->wrap = false;
        t->rectTransform().Stretch();
        // On a stretched rectangle the size is relative to the parent: for a height of 60 the
        // inset is 18, and -36 leaves 18 free on the left and on the right.
        t->rectTransform().SetSizeDelta({-2.0f * inset, 0.0f});
    }
    hint.SetColor(Color::FromHex(0x8a82a8));
    text.SetColor(Color::FromHex(0x1a1230));
    text.translated = false;  // the player's own words
    field->textComponent = &text;
    field->placeholder = &hint;
    return *field;
}

ScrollRect& CreateScrollView(std::string name, GameObject& parent, Vector2 size, Vector2 contentSize) {
    Image& frame = CreatePanel(std::move(name), parent, size, kTrack, 16.0f);
    ScrollRect* scroll = frame.gameObject().AddComponent<ScrollRect>();
    RectTransform& viewport = Stretched("Viewport", frame.gameObject());
    viewport.gameObject().AddComponent<Mask>()->showMaskGraphic = false;
    viewport.gameObject().AddComponent<Image>();
    RectTransform& content = CreateRect("Content", viewport.gameObject(), contentSize);
    // Anchor and pivot are both the top-left corner, so the content starts there and a larger size
    // extends it to the right and downwards.
    content.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    content.SetPivot({0.0f, 1.0f});
    content.SetAnchoredPosition({});
    scroll->viewport = &viewport;
    scroll->content = &content;
    return *scroll;
}

// Searches depth first: a match deep under the first child is returned before a direct second
// child of the same name.
GameObject* FindChild(GameObject& root, std::string_view name) {
    if (root.name() == name) return &root;
    for (GameObject* child : root.transform().children())
        if (GameObject* found = FindChild(*child, name)) return found;
    return nullptr;
}

}  // namespace tikkel::UiFactory
