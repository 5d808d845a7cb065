/*
 * Turns a JSON layout into a tree of UI objects under a given parent. Load reads the asset and
 * passes its text to Build, which parses it, compares the screen's height with its width and lets
 * a Builder walk the elements. For each element the factory makes the widget, then placement,
 * looks and extra components are applied, then the children are built, and the active state comes
 * last. Many mistakes are reported with the element's path and replaced by a fallback, so that one
 * pass can list several of them.
 */
#include "engine/ui/UiLayoutLoader.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/Engine.h"
#include "engine/system/FileSystem.h"
#include "engine/system/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFactory.h"

namespace tikkel::UiLayoutLoader {
namespace {

using Json = nlohmann::json;

// The keys known for elements of whatever type. A key missing here is reported but does not stop
// the element, and a key that belongs to another type passes without a message. A newly supported
// key must be added here too, or each layout using it logs an error.
const std::set<std::string> kKeys = {
    "type",      "name",   "anchorMin", "anchorMax", "pivot", "size",  "position",    "stretch", "active",
    "color",     "sprite", "radius",    "raycast",   "fill",  "text",  "fontSize",    "align",   "valign",
    "textColor", "effect", "wrap",      "autoSize",  "label", "value", "placeholder", "content", "mask",
    "group",     "layout", "fit",       "children",  "slice", "tall",  "scale"};
// What an element may place differently on a screen taller than wide.
const std::set<std::string> kTallKeys = {"size",  "position", "anchorMin", "anchorMax",
                                         "pivot", "fontSize", "active",    "scale"};

// Builds the elements of one document. It carries what every report needs, the source name and the
// path of the element in hand, so the small readers below can be called with only a JSON object
// and a key.
class Builder {
public:
    Builder(std::string_view source, std::vector<std::string>* errors, bool tall)
        : source_(source), errors_(errors), tall_(tall) {}

    // Returns null for an element that cannot be made: not an object, nameless or of unknown type.
    // The loop over children ignores the result, so a bad child is left out with everything below
    // it while its siblings are still built.
    GameObject* Element(const Json& given, GameObject& parent, const std::string& parentPath) {
        if (!given.is_object()) {
            Error(parentPath, "an element must be an object");
            return nullptr;
        }
        const std::string name = given.value("name", "");
        // An element "PlayButton" under "HomeMenu" becomes "HomeMenu/PlayButton"; the root's path
        // is just its name.
        const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
        if (name.empty()) {
            Error(path, "an element needs a \"name\"");
            return nullptr;
        }
        for (const auto& [key, value] : given.items())
            if (!kKeys.contains(key)) Error(path, "unknown key \"" + key + "\"");
        // Must be set before the first value is read, because Num, Bool, Vec and the others report
        // under this path.
        path_ = path;
        // Held in a local because e may refer to it until the end of the method. Null means that
        // the element is used as given.
        const Json tallElement = Tall(given, path);
        const Json& e = tallElement.is_null() ? given : tallElement;

        const std::string type = e.value("type", "rect");
        // Needed before placement, since the factory derives parts from it: a button 60 high gets
        // its label font from that height.
        const Vector2 size = Vec(e, "size", {100.0f, 100.0f});
        GameObject* object = nullptr;
        GameObject* childHolder = nullptr;
        if (type == "rect") {
            object = &UiFactory::CreateRect(name, parent, size).gameObject();
        } else if (type == "image") {
            // White is only the start; Look puts the element's "color" over it. Buttons are
            // handled the same way.
            object = &UiFactory::CreatePanel(name, parent, size, Color::White(), Num(e, "radius", 0.0f))
                          .gameObject();
        } else if (type == "text") {
            object =
                &UiFactory::CreateText(name, parent, size, e.value("text", ""), Num(e, "fontSize", 36.0f))
                     .gameObject();
        } else if (type == "button") {
            object = &UiFactory::CreateButton(name, parent, size, e.value("label", ""), Color::White())
                          .gameObject();
        } else if (type == "toggle") {
            object =
                &UiFactory::CreateToggle(name, parent, size, e.value("label", ""), Bool(e, "value", false))
                     .gameObject();
        } else if (type == "slider") {
            object = &UiFactory::CreateSlider(name, parent, size, Num(e, "value", 0.0f)).gameObject();
        } else if (type == "input") {
            object =
                &UiFactory::CreateInputField(name, parent, size, e.value("placeholder", "")).gameObject();
        } else if (type == "scroll") {
            // Without "content" the content is as large as the view itself.
            ScrollRect& scroll = UiFactory::CreateScrollView(name, parent, size, Vec(e, "content", size));
            object = &scroll.gameObject();
            // Children go into the content so that they scroll with it. The path in reports still
            // runs straight from the scroll element to the child, without "Viewport/Content".
            childHolder = &scroll.content->gameObject();
        } else {
            Error(path, "unknown type \"" + type + "\"");
            return nullptr;
        }

        // Every branch above made its object through CreateRect, directly or by way of another
        // maker, so the rectangle is there.
        Place(e, *object->GetComponent<RectTransform>());
        Look(e, *object);
        Extras(e, *object);
        if (e.contains("children")) {
            if (!e["children"].is_array())
                Error(path, "\"children\" must be an array");
            else
                for (const Json& child : e["children"])
                    Element(child, childHolder ? *childHolder : *object, path);
            // Each child has set the path to its own, so it is put back for the "active" reading
            // below.
            path_ = path;
        }
        // Comes last, when the whole subtree has been built. Without the key the object stays as
        // it was made.
        if (e.contains("active")) object->SetActive(Bool(e, "active", true));
        return object;
    }

private:
    // The element with its "tall" placement over its own when built for a tall screen; null otherwise.
    Json Tall(const Json& e, const std::string& path) {
        if (!e.contains("tall")) return nullptr;
        const Json& tall = e["tall"];
        if (!tall.is_object()) {
            Error(path, "\"tall\" must be an object");
            return nullptr;
        }
        // Checked before looking at the screen's shape, so a wrong key is reported on a wide
        // screen as well.
        for (const auto& [key, value] : tall.items())
            if (!kTallKeys.contains(key)) Error(path, "\"tall\" cannot set \"" + key + "\"");
        if (!tall_) return nullptr;
        // Each value is replaced whole: a tall "size" of [600, 200] takes the place of [900, 120],
        // and keys that "tall" does not name keep their own. Children are copied unchanged, and
        // their own "tall" is applied when Element reaches them.
        Json merged = e;
        for (const auto& [key, value] : tall.items())
            if (kTallKeys.contains(key)) merged[key] = value;
        return merged;
    }

    // Each report goes to the log, and also to the caller's list if there is one. It reads source,
    // path, message, with "(root)" where there is no path yet.
    void Error(const std::string& path, const std::string& message) {
        const std::string text =
            std::string(source_) + ": " + (path.empty() ? "(root)" : path) + ": " + message;
        Log::Error(text);
        if (errors_) errors_->push_back(text);
    }

    // The rule for this and the next readers: a missing key gives the fallback silently, a value
    // of the wrong kind is reported and then gives the fallback.
    float Num(const Json& e, const char* key, float fallback) {
        if (!e.contains(key)) return fallback;
        if (!e[key].is_number()) {
            Error(path_, std::string("\"") + key + "\" must be a number");
            return fallback;
        }
        return e[key].get<float>();
    }
    bool Bool(const Json& e, const char* key, bool fallback) {
        if (!e.contains(key)) return fallback;
        if (!e[key].is_boolean()) {
            Error(path_, std::string("\"") + key + "\" must be true or false");
            return fallback;
        }
        return e[key].get<bool>();
    }
    Vector2 Vec(const Json& e, const char* key, Vector2 fallback) {
        if (!e.contains(key)) return fallback;
        const Json& v = e[key];
        // The order matters: the array and its length are tested before its items are looked at.
        if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) {
            Error(path_, std::string("\"") + key + "\" must be two numbers");
            return fallback;
        }
        return {v[0].get<float>(), v[1].get<float>()};
    }
    Color ColorOf(const Json& e, const char* key, Color fallback) {
        if (!e.contains(key)) return fallback;
        const Json& v = e[key];
        if (v.is_string()) {
            const std::string hex = v.get<std::string>();
            // Only "#" and 6 or 8 hex digits get through, so std::stoul finds a number it can
            // read, and one that fits 32 bits.
            if ((hex.size() == 7 || hex.size() == 9) && hex[0] == '#' &&
                hex.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos) {
                const uint32_t value = static_cast<uint32_t>(std::stoul(hex.substr(1), nullptr, 16));
                // The length tells the two forms apart: "#ffc93c" has 7 characters and holds no
                // alpha, "#ffc93c80" has 9 and its last two digits are the alpha.
                return hex.size() == 7 ? Color::FromHex(value) : Color::FromRgba(value);
            }
        }
        // Reached by values that are not strings as well as by malformed ones.
        Error(path_, std::string("\"") + key + "\" must be a colour like \"#ffc93c\" or \"#ffc93c80\"");
        return fallback;
    }
    // Maps a word to a value. The names come from a std::map, so the message lists them
    // alphabetically, for example "center, left, right". Callers often pass the current setting as
    // the fallback, which leaves it alone when the key is missing.
    template <class Enum>
    Enum Choice(const Json& e, const char* key, const std::map<std::string, Enum>& names, Enum fallback) {
        if (!e.contains(key)) return fallback;
        if (e[key].is_string())
            if (auto it = names.find(e[key].get<std::string>()); it != names.end()) return it->second;
        std::string allowed;
        for (const auto& [name, value] : names) allowed += (allowed.empty() ? "" : ", ") + name;
        Error(path_, std::string("\"") + key + "\" must be one of " + allowed);
        return fallback;
    }

    void Place(const Json& e, RectTransform& rt) {
        // Goes first so that anchors given explicitly win; the next line falls back to the anchors
        // as they are now, which keeps the stretch when none are given.
        if (Bool(e, "stretch", false)) rt.Stretch();
        rt.SetAnchors(Vec(e, "anchorMin", rt.anchorMin()), Vec(e, "anchorMax", rt.anchorMax()));
        rt.SetPivot(Vec(e, "pivot", rt.pivot()));
        // Only when the element names a size: the default of 100 × 100 used to create it must not
        // be added to a stretched rectangle.
        if (e.contains("size")) rt.SetSizeDelta(Vec(e, "size", rt.sizeDelta()));
        // Unlike the settings above, a missing position means zero and not the present position.
        rt.SetAnchoredPosition(Vec(e, "position", {}));
        // One number scales both axes alike.
        if (e.contains("scale")) rt.transform().SetLocalScale(Vector2::One() * Num(e, "scale", 1.0f));
    }

    // Colours, sprites and text settings, on the element's own image or text (not its parts').
    void Look(const Json& e, GameObject& o) {
        // For a button, slider, input field or scroll view this is the panel on its root object. A
        // toggle has neither image nor text on its root, so these settings do not reach it.
        if (Image* image = o.GetComponent<Image>()) {
            if (e.contains("color")) image->SetColor(ColorOf(e, "color", image->color()));
            if (e.contains("sprite")) image->sprite = e.value("sprite", "");
            if (e.contains("raycast")) image->raycastTarget = Bool(e, "raycast", true);
            if (e.contains("fill")) Fill(e["fill"], *image);
            if (e.contains("slice")) Slice(e["slice"], *image);
        }
        Text* text = o.GetComponent<Text>();
        // Of the types above only "text" has its Text on the element itself; a button's label is a
        // child and is not touched here.
        if (!text) return;
        // If both keys are given, "textColor" wins.
        if (e.contains("textColor"))
            text->SetColor(ColorOf(e, "textColor", text->color()));
        else if (e.contains("color"))
            text->SetColor(ColorOf(e, "color", text->color()));
        text->align = Choice<TextAlign>(
            e, "align",
            {{"left", TextAlign::Left}, {"center", TextAlign::Center}, {"right", TextAlign::Right}},
            text->align);
        text->verticalAlign = Choice<TextVerticalAlign>(e, "valign",
                                                        {{"top", TextVerticalAlign::Top},
                                                         {"middle", TextVerticalAlign::Middle},
                                                         {"bottom", TextVerticalAlign::Bottom}},
                                                        text->verticalAlign);
        text->effect = Choice<TextEffect>(
            e, "effect",
            {{"none", TextEffect::None}, {"outline", TextEffect::Outline}, {"shadow", TextEffect::Shadow}},
            text->effect);
        text->wrap = Bool(e, "wrap", text->wrap);
        text->autoSize = Bool(e, "autoSize", text->autoSize);
        if (e.contains("raycast")) text->raycastTarget = Bool(e, "raycast", false);
    }

    void Slice(const Json& b, Image& image) {
        if (!b.is_array() || b.size() != 4 ||
            !std::all_of(b.begin(), b.end(), [](const Json& v) { return v.is_number(); })) {
            Error(path_, "\"slice\" must be four numbers: left, right, top, bottom");
            return;
        }
        image.type = Image::Type::Sliced;
        // The layout lists left, right, top, bottom, but the border takes them in another order:
        // [10, 20, 30, 40] is stored as 10, 40, 20, 30.
        image.sliceBorder = {b[0].get<float>(), b[3].get<float>(), b[1].get<float>(), b[2].get<float>()};
    }

    void Fill(const Json& f, Image& image) {
        if (!f.is_object()) {
            Error(path_, "\"fill\" must be an object");
            return;
        }
        image.type = Image::Type::Filled;
        // Must be read before the origin, because the method decides which set of origin names
        // applies.
        image.fillMethod = Choice<FillMethod>(f, "method",
                                              {{"horizontal", FillMethod::Horizontal},
                                               {"vertical", FillMethod::Vertical},
                                               {"radial", FillMethod::Radial360}},
                                              image.fillMethod);
        const bool radial = image.fillMethod == FillMethod::Radial360;
        // Both sets share the same four words but belong to different enums, so the same word may
        // stand for another number. The field is a plain int, hence the casts.
        image.fillOrigin = radial ? static_cast<int>(Choice<RadialOrigin>(f, "origin",
                                                                          {{"bottom", RadialOrigin::Bottom},
                                                                           {"right", RadialOrigin::Right},
                                                                           {"top", RadialOrigin::Top},
                                                                           {"left", RadialOrigin::Left}},
                                                                          RadialOrigin::Bottom))
                                  : static_cast<int>(Choice<FillOrigin>(f, "origin",
                                                                        {{"left", FillOrigin::Left},
                                                                         {"right", FillOrigin::Right},
                                                                         {"bottom", FillOrigin::Bottom},
                                                                         {"top", FillOrigin::Top}},
                                                                        FillOrigin::Left));
        // Without an amount the image is completely filled.
        image.SetFillAmount(Num(f, "amount", 1.0f));
        image.fillClockwise = Bool(f, "clockwise", true);
    }

    // Adds the components an element asks for beyond those of its type.
    void Extras(const Json& e, GameObject& o) {
        if (Bool(e, "mask", false)) o.AddComponent<Mask>();
        if (e.contains("group")) {
            // Missing settings leave the group fully opaque, interactable and blocking raycasts,
            // so a layout names only what differs.
            const Json& g = e["group"];
            auto* group = o.AddComponent<CanvasGroup>();
            group->SetAlpha(Num(g, "alpha", 1.0f));
            group->interactable = Bool(g, "interactable", true);
            group->blocksRaycasts = Bool(g, "blocksRaycasts", true);
        }
        if (e.contains("layout")) Layout(e["layout"], o);
        if (e.contains("fit")) {
            auto* fitter = o.AddComponent<ContentSizeFitter>();
            // An unknown word is reported and then treated as "height".
            const std::string fit = Choice<std::string>(
                e, "fit", {{"width", "width"}, {"height", "height"}, {"both", "both"}}, "height");
            // Each side is ruled out by the other's word: "width" fits only the width, "height"
            // only the height, and "both" passes both tests.
            fitter->fitWidth = fit != "height";
            fitter->fitHeight = fit != "width";
        }
    }

    // Adds one layout group. The settings that depend on the type come first; padding and
    // alignment are shared and are set through the common base at the end.
    void Layout(const Json& l, GameObject& o) {
        const std::string type = l.value("type", "");
        LayoutGroup* group = nullptr;
        if (type == "horizontal" || type == "vertical") {
            // The two groups are different classes, so one branch is cast to their common base to
            // give the conditional a single type.
            LinearLayoutGroup* linear =
                type == "horizontal"
                    ? static_cast<LinearLayoutGroup*>(o.AddComponent<HorizontalLayoutGroup>())
                    : o.AddComponent<VerticalLayoutGroup>();
            linear->spacing = Num(l, "spacing", 0.0f);
            linear->childControlWidth = Bool(l, "controlWidth", false);
            linear->childControlHeight = Bool(l, "controlHeight", false);
            linear->childForceExpandWidth = Bool(l, "expandWidth", false);
            linear->childForceExpandHeight = Bool(l, "expandHeight", false);
            group = linear;
        } else if (type == "grid") {
            auto* grid = o.AddComponent<GridLayoutGroup>();
            grid->cellSize = Vec(l, "cellSize", grid->cellSize);
            grid->spacing = Vec(l, "spacing", {});
            // The column count is fixed only if the key is there; otherwise the grid keeps its own
            // constraint. A fraction is cut off, so 3.7 means 3 columns.
            if (l.contains("columns")) {
                grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
                grid->constraintCount = static_cast<int>(Num(l, "columns", 2.0f));
            }
            group = grid;
        } else {
            Error(path_, "\"layout\" needs a \"type\" of horizontal, vertical or grid");
            // Leaves here because there is no group to give padding or alignment to.
            return;
        }
        if (l.contains("padding")) {
            const Json& p = l["padding"];
            // Wrong padding is reported but the group stays, with the padding it was created with.
            if (p.is_array() && p.size() == 4 &&
                std::all_of(p.begin(), p.end(), [](const Json& v) { return v.is_number(); }))
                group->padding = {p[0].get<float>(), p[1].get<float>(), p[2].get<float>(), p[3].get<float>()};
            else
                Error(path_, "\"padding\" must be four numbers: left, right, top, bottom");
        }
        group->childAlignment = Choice<ChildAlignment>(l, "align",
                                                       {{"upper-left", ChildAlignment::UpperLeft},
                                                        {"upper-center", ChildAlignment::UpperCenter},
                                                        {"upper-right", ChildAlignment::UpperRight},
                                                        {"middle-left", ChildAlignment::MiddleLeft},
                                                        {"middle-center", ChildAlignment::MiddleCenter},
                                                        {"middle-right", ChildAlignment::MiddleRight},
                                                        {"lower-left", ChildAlignment::LowerLeft},
                                                        {"lower-center", ChildAlignment::LowerCenter},
                                                        {"lower-right", ChildAlignment::LowerRight}},
                                                       group->childAlignment);
    }

    // The source name and the error list belong to the caller and are not copied, so they must
    // outlive the builder; Build keeps it as a local for that one call.
    std::string_view source_;
    std::vector<std::string>* errors_;
    bool tall_;
    // Path of the element being read. It changes as Element descends and is restored after the
    // children.
    std::string path_;
};

}  // namespace

// Returns the root object, or null when the text is not JSON or the root element cannot be made.
// Errors further down still give an object, so a caller that wants to know of them passes a list.
GameObject* Build(std::string_view json, std::string_view source, GameObject& parent,
                  std::vector<std::string>* errors) {
    // The false turns off exceptions: bad JSON comes back as a discarded value, which is tested
    // below.
    Json document = Json::parse(json, nullptr, false);
    const Vector2 screen = Canvas::ScreenSize();
    // The shape is judged once per build: 1080 × 1920 counts as tall, a square screen does not.
    // Objects already built are not rearranged here if the screen turns later.
    Builder builder(source, errors, screen.y > screen.x);
    if (document.is_discarded()) {
        const std::string text = std::string(source) + ": not valid JSON";
        Log::Error(text);
        if (errors) errors->push_back(text);
        return nullptr;
    }
    return builder.Element(document, parent, "");
}

GameObject* Load(std::string_view assetPath, GameObject& parent) {
    const auto text = FileSystem::ReadAsset(assetPath);
    if (!text) {
        Log::Error(std::string(assetPath) + ": cannot read the layout");
        return nullptr;
    }
    // The asset path doubles as the source name in reports. No error list is passed, so mistakes
    // in the layout show up in the log.
    return Build(*text, assetPath, parent);
}

}  // namespace tikkel::UiLayoutLoader
