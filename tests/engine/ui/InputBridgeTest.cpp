#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>

#include "UiFixture.h"
#include "engine/input/Input.h"
#include "engine/platform/SdlRuntime.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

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

}  // namespace
}  // namespace tikkel
