#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "UiFixture.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/SdlRuntime.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiAutomation.h"

namespace tikkel {
namespace {

// Deactivates its object once `seconds` of real time have passed.
class RemoveAfter : public Component {
public:
    double seconds = 0.0;
    void Update() override {
        if ((elapsed_ += Time::unscaledDeltaTime()) >= seconds) gameObject().SetActive(false);
    }

private:
    double elapsed_ = 0.0;
};

// Counts the drag events it hears and where the last one was.
class DragRecorder : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    int begins = 0, drags = 0, ends = 0;
    Vector2 last;
    void OnBeginDrag(PointerEventData&) override { ++begins; }
    void OnDrag(PointerEventData& data) override {
        ++drags;
        last = data.position;
    }
    void OnEndDrag(PointerEventData& data) override {
        ++ends;
        last = data.position;
    }
};

class TapStep : public UiFixture {
protected:
    void SetUp() override {
        ScriptRunner::RegisterBuiltInSteps();
        Input::RegisterScriptSteps();
        UiAutomation::RegisterScriptSteps();
        // The input system's window when nothing draws: the places of taps and drags are fractions of it.
        SetScreen({1280, 720});
        engine.AddSystem(std::make_unique<Input>());
        engine.AddSystem(std::make_unique<EventSystem>());
    }
    // Runs a script to its end; returns its failure, empty when it passed.
    std::string Run(const std::string& script) {
        std::string error;
        auto runner = ScriptRunner::FromJson(script, error);
        EXPECT_TRUE(runner) << error;
        if (!runner) return error;
        const ScriptRunner* r = engine.AddSystem(std::move(runner));
        for (int i = 0; i < 600 && !r->finished(); ++i) engine.StepHeadless();
        if (r->failed()) exitCode = engine.exitCode();
        return r->failed() ? r->failure() : "";
    }
    Button& MakeButton(Canvas& canvas, const char* holder, const char* name, int& clicks) {
        RectTransform& menu = UiFactory::CreateRect(holder, canvas.gameObject(), {1920, 1080});
        Button& b = UiFactory::CreateButton(name, menu.gameObject(), {300, 100}, "Play", Color::White());
        b.onClick.AddListener([&clicks] { ++clicks; });
        return b;
    }
    SdlRuntime sdl{true};
    int exitCode = 0;  // of the last failed run
};

TEST_F(TapStep, TapsTheTopMostActiveInteractableElementOfThatName) {
    Canvas& menus = UiFactory::CreateCanvas("Canvas");
    Canvas& popups = UiFactory::CreateCanvas("PopupCanvas", 5);
    int menuClicks = 0, popupClicks = 0, hiddenClicks = 0;
    MakeButton(menus, "HomeMenu", "PlayButton", menuClicks);
    Button& onTop = MakeButton(popups, "Popup", "PlayButton", popupClicks);
    onTop.GetComponent<RectTransform>()->SetAnchoredPosition({0, 300});
    MakeButton(popups, "Hidden", "PlayButton", hiddenClicks).gameObject().SetActive(false);

    EXPECT_EQ(Run(R"([{"tap": "PlayButton"}])"), "");
    EXPECT_EQ(popupClicks, 1);
    EXPECT_EQ(menuClicks, 0);
    // A path picks that one; one that is not interactable is passed over.
    EXPECT_EQ(Run(R"([{"tap": "HomeMenu/PlayButton"}])"), "");
    EXPECT_EQ(menuClicks, 1);
    onTop.interactable = false;
    EXPECT_EQ(Run(R"([{"tap": "PlayButton"}])"), "");
    EXPECT_EQ(menuClicks, 2);
    EXPECT_EQ(hiddenClicks, 0);
}

// A cover that goes away (a scene transition fading out, a popup's click blocker while it opens) is
// waited out; one that is still there when the step's time is up fails the run, naming it, and the
// element under it is never clicked.
TEST_F(TapStep, ATapWaitsOutACoverThatGoesAndFailsNamingOneThatStays) {
    Canvas& canvas = UiFactory::CreateCanvas("Canvas");
    int clicks = 0;
    MakeButton(canvas, "HomeMenu", "PlayButton", clicks);
    Image& blocker =
        UiFactory::CreatePanel("blockClickObj", canvas.gameObject(), {1920, 1080}, Color::Clear());
    blocker.gameObject().AddComponent<RemoveAfter>()->seconds = 1.0;
    EXPECT_EQ(Run(R"([{"tap": "PlayButton"}])"), "");
    EXPECT_EQ(clicks, 1);

    UiFactory::CreatePanel("blockClickObj", canvas.gameObject(), {1920, 1080}, Color::Clear());
    EXPECT_THAT(
        Run(R"([{"tap": "PlayButton", "timeout": 0.5}, {"quit": true}])"),
        testing::AllOf(testing::HasSubstr("'Canvas/HomeMenu/PlayButton' could not take the tap within 0.5 s"),
                       testing::HasSubstr("'Canvas/blockClickObj' would take it")));
    EXPECT_EQ(exitCode, 3);
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(Run(R"([{"tap": "NoSuchButton", "timeout": 0.1}])"),
                testing::HasSubstr("no active, interactable element 'NoSuchButton' to tap within 0.1 s"));
    EXPECT_EQ(exitCode, 3);
}

// An optional tap (an ad's close button that may not show) is passed over when its element never
// appears, and taps it when it does; one that appears but stays covered still fails.
TEST_F(TapStep, AnOptionalTapPassesOverAnElementThatNeverAppears) {
    Canvas& canvas = UiFactory::CreateCanvas("Canvas");
    int clicks = 0;
    EXPECT_EQ(Run(R"([{"tap": "btnCloseAd", "optional": true, "timeout": 0.2}])"), "");
    MakeButton(canvas, "AdCard", "btnCloseAd", clicks);
    EXPECT_EQ(Run(R"([{"tap": "btnCloseAd", "optional": true}])"), "");
    EXPECT_EQ(clicks, 1);
    UiFactory::CreatePanel("Cover", canvas.gameObject(), {1920, 1080}, Color::Clear());
    EXPECT_THAT(Run(R"([{"tap": "btnCloseAd", "optional": true, "timeout": 0.2}])"),
                testing::HasSubstr("'Canvas/Cover' would take it"));
    EXPECT_EQ(clicks, 1);
}

// A tap at a place and a drag are a finger through the input system, whatever lies there.
TEST_F(TapStep, TapsAndDragsAtAPlaceAreAFingerOnTheWindow) {
    Canvas& canvas = UiFactory::CreateCanvas("Canvas");
    int clicks = 0;
    Button& button = MakeButton(canvas, "HomeMenu", "PlayButton", clicks);
    button.GetComponent<RectTransform>()->SetAnchoredPosition({-600, 0});  // left of the middle
    const Vector2 centre = Centre(*button.GetComponent<RectTransform>());
    const std::string at = "[" + std::to_string(centre.x / 1280) + ", 0.5]";
    EXPECT_EQ(Run(R"([{"tap": [0.5, 0.5]}])"), "");
    EXPECT_EQ(clicks, 0) << "nothing is in the middle";
    EXPECT_EQ(Run(R"([{"tap": )" + at + "}]"), "");
    EXPECT_EQ(clicks, 1);

    Image& pad = UiFactory::CreatePanel("Pad", canvas.gameObject(), {400, 400}, Color::White());
    auto* recorder = pad.gameObject().AddComponent<DragRecorder>();
    // From the middle of the window to the right and up, over half a second.
    EXPECT_EQ(Run(R"([{"drag": [[0.5, 0.5], [0.6, 0.3]], "for": 0.5}])"), "");
    EXPECT_EQ(recorder->begins, 1);
    EXPECT_GE(recorder->drags, 25) << "the finger moves every frame";
    EXPECT_EQ(recorder->ends, 1);
    EXPECT_NEAR(recorder->last.x, 0.6f * 1280, 1.0f);
    EXPECT_NEAR(recorder->last.y, 720 - 0.3f * 720, 1.0f) << "the event system counts up from the bottom";

    std::string error;
    for (const char* bad : {R"([{"tap": [1.5, 0.5]}])", R"([{"drag": [[0, 0]]}])",
                            R"([{"tap": [0.5, 0.5], "optional": true}])", R"([{"tap": "X", "optional": 1}])"})
        EXPECT_FALSE(ScriptRunner::FromJson(bad, error)) << bad;
}

}  // namespace
}  // namespace tikkel
