/*
 * Drives widgets with simulated pointer, text and key input and checks the values, callbacks and
 * visuals that result. Input goes through Tap and Drag or straight to the EventSystem, and Frames
 * then lets time pass so that tints, springs, coasting and tweens can move. Widgets sit around the
 * canvas centre, (960, 540), unless a test moves them. A frame lasts 1/60 s, so the frame counts
 * stand for durations.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiTweens.h"

namespace tikkel {
namespace {

// googletest builds a new fixture object for each test, so canvas starts out null and SetUp fills
// it before the test body runs.
class Widgets : public UiFixture {
protected:
    void SetUp() override { canvas = &UiFactory::CreateCanvas("Canvas"); }
    Canvas* canvas = nullptr;
};

// Two clicks are made, one by a separate press and release and one by Tap. The first listener
// hears one and the second hears both, so a listener that removes itself during the call must not
// make the next one miss its turn.
TEST_F(Widgets, ButtonTintsByStateAndListenersMayRemoveThemselves) {
    Button& button =
        UiFactory::CreateButton("Play", canvas->gameObject(), {300, 100}, "Play", Color::White());
    Graphic& face = *button.GetComponent<Image>();
    int first = 0, second = 0;
    int id = 0;
    // The lambda holds id by reference and reads it when clicked. By then the assignment has
    // stored the real id.
    id = button.onClick.AddListener([&] {
        ++first;
        button.onClick.RemoveListener(id);
    });
    button.onClick.AddListener([&] { ++second; });
    EventSystem& events = EventSystem::Get();
    // Held down across frames, so that the pressed tint can be read before the release completes
    // the click.
    events.ProcessPointer(1, {960, 540}, true);
    Frames();
    EXPECT_EQ(face.stateTint(), button.colors.pressed);
    events.ProcessPointer(1, {960, 540}, false);
    Tap({960, 540});
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
    // A plain field write, so frames are run before the disabled tint is read. The tap that
    // follows must leave the count at 2.
    button.interactable = false;
    Frames();
    EXPECT_EQ(face.stateTint(), button.colors.disabled);
    Tap({960, 540});
    EXPECT_EQ(second, 2);
}

TEST_F(Widgets, SliderFollowsThePointerAndShowsItsValue) {
    Slider& slider = UiFactory::CreateSlider("Volume", canvas->gameObject(), {400, 20}, 0.5f);
    slider.minValue = 0;
    slider.maxValue = 10;
    slider.wholeNumbers = true;
    std::vector<float> heard;
    // Added after the range is set, so the list holds just what the drag causes.
    slider.onValueChanged.AddListener([&](float v) { heard.push_back(v); });
    // The bar runs from x = 760 to 1160. The press at 860 is a quarter of the way, 2.5, and is
    // heard as 3, so a press alone already sets the value. 1020 gives 6.5, heard as 7, and 2000
    // lies past the end and is held at 10.
    Drag({960 - 100, 540}, {{960 + 60, 540}, {2000, 540}});
    EXPECT_EQ(heard, (std::vector<float>{3, 7, 10}));
    canvas->UpdateLayout();
    // The fill reaches the end and the handle sits on it.
    EXPECT_EQ(slider.fillRect->anchorMax().x, 1.0f);
    Vector2 handle;
    ASSERT_TRUE(slider.handleRect->CenterOnScreen(handle));
    EXPECT_NEAR(handle.x, 1160, 1e-3f);
}

// A fine setting is a move shorter than the drag threshold; the slider still follows it.
TEST_F(Widgets, SliderFollowsMovesShorterThanTheDragThreshold) {
    Slider& slider = UiFactory::CreateSlider("Level", canvas->gameObject(), {400, 20}, 0.5f);
    slider.maxValue = 100;
    slider.wholeNumbers = true;
    // Guards the test's own premise: with a threshold of 8 or less, the move below would count as
    // an ordinary drag.
    ASSERT_LT(8.0f, EventSystem::Get().dragThreshold);
    // The press lands on 25. Eight units further is 108 / 400 of the bar, which is 27 of 100.
    Drag({960 - 100, 540}, {{960 - 92, 540}});
    EXPECT_EQ(slider.value(), 27.0f);
}

TEST_F(Widgets, TogglesFlipAndAGroupKeepsOneOn) {
    ToggleGroup* group = canvas->gameObject().AddComponent<ToggleGroup>();
    Toggle& music = UiFactory::CreateToggle("Music", canvas->gameObject(), {300, 60}, "Music", true);
    Toggle& sound = UiFactory::CreateToggle("Sound", canvas->gameObject(), {300, 60}, "Sound", false);
    // Moved down by 100 so that the two toggles, each 60 high, do not overlap and a tap reaches
    // just one.
    sound.GetComponent<RectTransform>()->SetAnchoredPosition({0, -100});
    music.group = group;
    sound.group = group;
    // The boxes' positions are read next, so frames are run to lay them out first.
    Frames();
    const Vector2 musicBox =
        Centre(*UiFactory::FindChild(music.gameObject(), "Background")->GetComponent<RectTransform>());
    const Vector2 soundBox =
        Centre(*UiFactory::FindChild(sound.gameObject(), "Background")->GetComponent<RectTransform>());
    Tap(soundBox);
    EXPECT_TRUE(sound.isOn());
    EXPECT_FALSE(music.isOn());
    EXPECT_FALSE(music.graphic->enabled());
    Tap(soundBox);  // the last one on cannot be switched off
    EXPECT_TRUE(sound.isOn());
    // The group may now have nothing on, so the second tap on sound switches it off, and music is
    // then turned on from that empty state.
    group->allowSwitchOff = true;
    Tap(soundBox);
    EXPECT_FALSE(sound.isOn());
    Tap(musicBox);
    EXPECT_TRUE(music.isOn());
}

// The limit counts characters, not bytes: 你好ab is four characters in eight bytes of UTF-8 and just
// fits. The three backspaces remove b, a and the whole three-byte 好.
TEST_F(Widgets, InputFieldTakesTextWhileFocusedAndDeletesWholeCharacters) {
    InputField& field = UiFactory::CreateInputField("Name", canvas->gameObject(), {500, 80}, "Your name");
    field.characterLimit = 4;
    std::string ended;
    field.onEndEdit.AddListener([&](const std::string& text) { ended = text; });
    EventSystem& events = EventSystem::Get();
    events.SubmitText("ignored");  // nothing is selected yet
    Tap({960, 540});
    ASSERT_TRUE(field.isFocused());
    // A pending composition is shown by the text component but is not part of field.text(), which
    // has no "ni" in it further down.
    events.SubmitComposition("ni");
    Frames();
    EXPECT_EQ(field.textComponent->text.substr(0, 2), "ni");
    events.SubmitText("你好");
    events.SubmitText("ab");
    events.SubmitText("cd");  // past the limit of four characters
    EXPECT_EQ(field.text(), "你好ab");
    events.SubmitEditKey(SDLK_BACKSPACE);
    events.SubmitEditKey(SDLK_BACKSPACE);
    events.SubmitEditKey(SDLK_BACKSPACE);
    EXPECT_EQ(field.text(), "你");
    events.SubmitEditKey(SDLK_RETURN);
    EXPECT_FALSE(field.isFocused());
    EXPECT_EQ(ended, "你");
    EXPECT_EQ(events.selected(), &field.gameObject())
        << "the field stays selected for the ring to go on from";
}

// The caret moves a whole character at a time, typing and deleting happen where it stands, and the
// character limit keeps what was there rather than what was typed.
TEST_F(Widgets, InputFieldEditsAtTheCaret) {
    InputField& field = UiFactory::CreateInputField("Name", canvas->gameObject(), {500, 80}, "Your name");
    field.SetText("你好ab");
    field.characterLimit = 6;
    // Focusing by this tap leaves the caret at the end, byte 8, which is why the first step to the
    // left gives 7.
    Tap({960, 540});
    ASSERT_TRUE(field.isFocused());
    EventSystem& events = EventSystem::Get();
    struct Step {
        int key;  // 0: type `typed` instead
        const char* typed;
        const char* expected;
        size_t caret;  // in bytes
    };
    // The steps share one field and each goes on from the state the last one left, so their order
    // matters. Backspace at the start and Delete at the end change nothing. With Xab and a limit
    // of six there is room for three more, so 1234 puts in 123 and drops the 4.
    const Step steps[] = {
        {SDLK_LEFT, "", "你好ab", 7},   {SDLK_LEFT, "", "你好ab", 6},   {0, "X", "你好Xab", 7},
        {SDLK_HOME, "", "你好Xab", 0},  {SDLK_DELETE, "", "好Xab", 0},  {SDLK_RIGHT, "", "好Xab", 3},
        {SDLK_BACKSPACE, "", "Xab", 0}, {SDLK_BACKSPACE, "", "Xab", 0}, {SDLK_END, "", "Xab", 3},
        {SDLK_DELETE, "", "Xab", 3},    {0, "1234", "Xab123", 6},       {SDLK_RIGHT, "", "Xab123", 6},
    };
    for (const Step& step : steps) {
        if (step.key)
            events.SubmitEditKey(step.key);
        else
            events.SubmitText(step.typed);
        EXPECT_EQ(field.text(), step.expected) << "after " << step.key << " " << step.typed;
        EXPECT_EQ(field.caretPosition(), step.caret) << "after " << step.key << " " << step.typed;
    }
    // A composition shows at the caret, and the editing keys wait for it.
    events.SubmitEditKey(SDLK_HOME);
    // Home put the caret at 0, so the composition must open the shown text, ahead of Xab123, while
    // text() stays as it was.
    events.SubmitComposition("ni");
    events.SubmitEditKey(SDLK_BACKSPACE);
    Frames();
    EXPECT_EQ(field.text(), "Xab123");
    EXPECT_TRUE(field.textComponent->text.starts_with("ni")) << field.textComponent->text;
}

TEST_F(Widgets, ScrollViewCoastsAfterAFlickAndSpringsBackInside) {
    // Content 1000 high in a view 300 high can scroll by 700. Its y is 0 at the top and 700 at the
    // bottom, and a negative y means it is pulled past the top.
    ScrollRect& scroll = UiFactory::CreateScrollView("List", canvas->gameObject(), {400, 300}, {400, 1000});
    scroll.horizontal = false;
    Frames();
    // Pulled down past the top: it resists, then springs back once let go.
    Drag({960, 540}, {{960, 500}, {960, 340}});
    const float pulled = scroll.content->anchoredPosition().y;
    EXPECT_LT(pulled, 0.0f);
    // The pointer went down by 200, so content that followed it one to one would stand at -200.
    EXPECT_GT(pulled, -200.0f);
    Frames(60);
    EXPECT_NEAR(scroll.content->anchoredPosition().y, 0.0f, 0.5f);

    // A flick upwards keeps it moving after release, slowing down, never past the bottom for long.
    EventSystem& events = EventSystem::Get();
    events.ProcessPointer(1, {960, 400}, true);
    for (int i = 1; i <= 6; ++i) {
        // Frames run after each move, so the movement is spread over time and the release has a
        // speed to carry on from.
        events.ProcessPointer(1, {960, 400.0f + 40.0f * static_cast<float>(i)}, true);
        Frames();
    }
    events.ProcessPointer(1, {960, 640}, false);
    const float released = scroll.content->anchoredPosition().y;
    Frames(10);
    EXPECT_GT(scroll.content->anchoredPosition().y, released + 20.0f);
    // Five seconds let it come fully to rest: the velocity must be exactly zero, not merely small.
    Frames(300);
    EXPECT_EQ(scroll.velocity(), Vector2{});
    EXPECT_LE(scroll.content->anchoredPosition().y, 700.5f);
    // The normalized position runs the other way, 1 at the top and 0 at the bottom, so y = 350
    // would give 0.5.
    EXPECT_NEAR(scroll.normalizedPosition().y, 1.0f - scroll.content->anchoredPosition().y / 700.0f, 1e-3f);
}

TEST_F(Widgets, UiTweensMoveRectanglesAndFillImages) {
    Image& cooldown = UiFactory::CreatePanel("Cooldown", canvas->gameObject(), {100, 100}, Color::Black());
    cooldown.type = Image::Type::Filled;
    RectTransform& panel = UiFactory::CreateRect("TaskPanel", canvas->gameObject(), {300, 600});
    panel.SetAnchors({0, 0.5f}, {0, 0.5f});
    tween::AnchorPosX(panel, -500, 0.2f);
    tween::Fill(cooldown, 0.0f, 0.5f).SetEase(Ease::Linear);
    // 15 frames are 0.25 s. That is halfway through the linear 0.5 s fill, and past the end of the
    // 0.2 s move, which must rest exactly on its target.
    Frames(15);
    EXPECT_NEAR(cooldown.fillAmount(), 0.5f, 1e-4f);
    EXPECT_EQ(panel.anchoredPosition().x, -500.0f);
    Frames(15);
    EXPECT_EQ(cooldown.fillAmount(), 0.0f);
    // A rectangle's anchored moves and its transform's tweens are killed together.
    tween::AnchorPosY(panel, 300, 1.0f);
    tween::Scale(panel.transform(), 2.0f, 1.0f);
    // Kill returns how many tweens it ended. The scale counts too, although it was started on the
    // transform and not on the rectangle.
    EXPECT_EQ(tween::Kill(panel), 2);
    EXPECT_FALSE(tween::IsTweening(panel.transform()));
    // A tween on a destroyed rectangle stops without touching it.
    tween::ShakeAnchorPos(panel, 1.0f, {30, 30});
    Destroy(&panel.gameObject());
    // Half of the shake's one second is run, so it would still be active here. No value is
    // checked; getting through these frames is the test.
    Frames(30);
}

}  // namespace
}  // namespace tikkel
