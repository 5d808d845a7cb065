#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>

#include "UiFixture.h"
#include "engine/input/Input.h"
#include "engine/platform/SdlRuntime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "tests/support/KeyTap.h"

namespace tikkel {
namespace {

// The event system as the game runs it: fed by the input system every frame.
class InputBridge : public UiFixture {
protected:
    void SetUp() override {
        input = engine.AddSystem(std::make_unique<Input>());
        engine.AddSystem(std::make_unique<EventSystem>());
        canvas = &UiFactory::CreateCanvas("Canvas");
    }
    SdlRuntime sdl{true};
    Input* input = nullptr;
    Canvas* canvas = nullptr;
};

TEST_F(InputBridge, PointersFromTheInputSystemClickWithTheScreenTurnedUpright) {
    Button& high = UiFactory::CreateButton("High", canvas->gameObject(), {300, 100}, "", Color::White());
    high.GetComponent<RectTransform>()->SetAnchoredPosition({0, 300});  // 840 up from the bottom
    int clicks = 0;
    high.onClick.AddListener([&] { ++clicks; });
    Frames();
    // The input system counts from the top: 1080 - 840 = 240.
    input->InjectPointer(3, {960, 240}, true);
    Frames();
    EXPECT_TRUE(EventSystem::Get().IsPointerOverUi(3));
    input->InjectPointer(3, {960, 240}, false);
    Frames();
    EXPECT_EQ(clicks, 1);
    input->InjectPointer(3, {960, 840}, true);  // the same height counted from the bottom misses
    Frames();
    input->InjectPointer(3, {960, 840}, false);
    Frames();
    EXPECT_EQ(clicks, 1);
}

TEST_F(InputBridge, AFocusedFieldTakesTypedTextAndKeepsKeysFromTheGame) {
    InputField& field = UiFactory::CreateInputField("Name", canvas->gameObject(), {500, 80}, "Your name");
    Frames();
    input->InjectPointer(3, {960, 540}, true);
    Frames();
    input->InjectPointer(3, {960, 540}, false);
    Frames();
    ASSERT_TRUE(field.isFocused());

    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::strcpy(text.text.text, "夜w");
    input->HandleEvent(text);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.scancode = SDL_SCANCODE_W;
    key.key.keysym.sym = SDLK_w;
    input->HandleEvent(key);
    EXPECT_EQ(field.text(), "夜w");
    EXPECT_FALSE(input->GetKey("w")) << "typing a name must not walk the character";

    key.key.keysym.scancode = SDL_SCANCODE_RETURN;
    key.key.keysym.sym = SDLK_RETURN;
    input->HandleEvent(key);
    EXPECT_FALSE(field.isFocused());
    key.key.keysym.scancode = SDL_SCANCODE_W;
    key.key.keysym.sym = SDLK_w;
    input->HandleEvent(key);
    EXPECT_TRUE(input->GetKey("w"));
}

// A keyboard player goes through a form with a name field in it: the ring passes over the field
// without starting an edit (which would keep every key, the ring's own too), confirm starts one, and
// Up or Down end it and carry on to the next widget.
TEST_F(InputBridge, TheRingPassesOverANameFieldAndConfirmEditsIt) {
    Button& top = UiFactory::CreateButton("Top", canvas->gameObject(), {300, 80}, "Top", Color::White());
    top.GetComponent<RectTransform>()->SetAnchoredPosition({0, 200});
    InputField& field = UiFactory::CreateInputField("Name", canvas->gameObject(), {500, 80}, "Your name");
    Button& bottom = UiFactory::CreateButton("Bottom", canvas->gameObject(), {300, 80}, "Go", Color::White());
    bottom.GetComponent<RectTransform>()->SetAnchoredPosition({0, -200});
    int pressed = 0;
    bottom.onClick.AddListener([&] { ++pressed; });
    EventSystem& events = EventSystem::Get();
    events.SetNavigationEnabled(true);
    // Keys as the window sends them: down and up, with the key's symbol.
    const auto key = [&](SDL_Scancode code, SDL_Keycode sym) {
        SDL_Event e{};
        e.key.keysym.scancode = code;
        e.key.keysym.sym = sym;
        e.type = SDL_KEYDOWN;
        SDL_PushEvent(&e);
        e.type = SDL_KEYUP;
        SDL_PushEvent(&e);
        Frames(2);
    };
    const auto selected = [&] { return events.selected() ? events.selected()->name() : std::string("none"); };
    key(SDL_SCANCODE_DOWN, SDLK_DOWN);
    EXPECT_EQ(selected(), "Top");
    key(SDL_SCANCODE_DOWN, SDLK_DOWN);
    EXPECT_EQ(selected(), "Name");
    EXPECT_FALSE(field.isFocused()) << "ringed, not yet editing";
    key(SDL_SCANCODE_DOWN, SDLK_DOWN);
    EXPECT_EQ(selected(), "Bottom") << "the ring must not stop at the field";

    key(SDL_SCANCODE_UP, SDLK_UP);
    key(SDL_SCANCODE_RETURN, SDLK_RETURN);
    ASSERT_TRUE(field.isFocused()) << "confirm on the ringed field edits it";
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::strcpy(text.text.text, "夜");
    input->HandleEvent(text);
    key(SDL_SCANCODE_DOWN, SDLK_DOWN);
    EXPECT_FALSE(field.isFocused());
    EXPECT_EQ(field.text(), "夜");
    EXPECT_EQ(selected(), "Bottom");
    key(SDL_SCANCODE_RETURN, SDLK_RETURN);
    EXPECT_EQ(pressed, 1);

    // Enter ends an edit and leaves the ring on the field, to go on from there.
    key(SDL_SCANCODE_UP, SDLK_UP);
    key(SDL_SCANCODE_RETURN, SDLK_RETURN);
    ASSERT_TRUE(field.isFocused());
    key(SDL_SCANCODE_RETURN, SDLK_RETURN);
    EXPECT_FALSE(field.isFocused());
    key(SDL_SCANCODE_DOWN, SDLK_DOWN);
    EXPECT_EQ(selected(), "Bottom");
}

// A widget kept out of the ring (a popup's cross, which the back key stands for) is passed over.
TEST_F(InputBridge, KeysPassOverAWidgetKeptOutOfTheRing) {
    for (const auto& [name, x] : {std::pair{"A", -300.0f}, std::pair{"Cross", 0.0f}, std::pair{"B", 300.0f}})
        UiFactory::CreateButton(name, canvas->gameObject(), {200, 80}, name, Color::White())
            .GetComponent<RectTransform>()
            ->SetAnchoredPosition({x, 0});
    UiFactory::FindChild(canvas->gameObject(), "Cross")->GetComponent<Button>()->navigable = false;
    EventSystem& events = EventSystem::Get();
    events.SetNavigationEnabled(true);
    for (const char* expected : {"A", "B"}) {
        input->InjectKey("right", true);
        Frames();
        input->InjectKey("right", false);
        Frames();
        EXPECT_EQ(events.selected()->name(), expected);
    }
}

TEST_F(InputBridge, KeysMoveTheSelectionOverUncoveredWidgetsAndConfirmClicks) {
    std::string clicked;
    const auto make = [&](const char* name, Vector2 at) -> Button& {
        Button& b = UiFactory::CreateButton(name, canvas->gameObject(), {200, 80}, name, Color::White());
        b.GetComponent<RectTransform>()->SetAnchoredPosition(at);
        b.onClick.AddListener([&clicked, name] { clicked += name; });
        return b;
    };
    make("A", {-200, 100});
    make("B", {200, 100});
    Button& c = make("C", {-200, -100});
    make("D", {200, -100});
    UiFactory::CreatePanel("Cover", canvas->gameObject(), {300, 150}, Color::Clear())
        .rectTransform()
        .SetAnchoredPosition({200, -100});
    const auto press = [&](const char* key) {
        input->InjectKey(key, true);
        Frames();
        input->InjectKey(key, false);
        Frames();
    };
    const auto confirm = [&] {
        test::PushKeyTap(SDL_SCANCODE_RETURN);
        Frames();
    };
    EventSystem& events = EventSystem::Get();
    press("right");
    EXPECT_EQ(events.selected(), nullptr) << "navigation is off until the menus turn it on";

    events.SetNavigationEnabled(true);
    press("right");  // nothing selected: the top-left widget first
    EXPECT_EQ(events.selected()->name(), "A");
    press("right");
    EXPECT_EQ(events.selected()->name(), "B");
    press("down");  // D is covered, so the nearest uncovered one below is C
    EXPECT_EQ(events.selected()->name(), "C");
    EXPECT_EQ(c.GetComponent<Image>()->stateTint(), c.colors.selected);
    confirm();
    EXPECT_EQ(clicked, "C");
    // A tap quicker than a frame (down and up read together) moves the selection all the same.
    for (const auto& [code, expected] :
         {std::pair{SDL_SCANCODE_RIGHT, "B"}, std::pair{SDL_SCANCODE_DOWN, "C"}}) {
        test::PushKeyTap(code);
        Frames(2);
        EXPECT_EQ(events.selected()->name(), expected);
    }
    // Holding a direction moves once, then repeats after a pause.
    input->InjectKey("up", true);
    Frames();
    EXPECT_EQ(events.selected()->name(), "A");
    input->InjectKey("up", false);
    // A press with the pointer selects without showing it.
    Tap(Centre(*c.GetComponent<RectTransform>()));
    Frames();
    EXPECT_EQ(clicked, "CC");
    EXPECT_EQ(events.selected()->name(), "C");
    EXPECT_EQ(c.GetComponent<Image>()->stateTint(), c.colors.normal);

    // A screen that names its main button starts there instead of at the top left.
    events.SetSelected(nullptr);
    events.SetNavigationStart(&c.gameObject());
    press("right");
    EXPECT_EQ(events.selected()->name(), "C");
}

}  // namespace
}  // namespace tikkel
