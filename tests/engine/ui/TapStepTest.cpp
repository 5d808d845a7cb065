#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "UiFixture.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/core/Time.h"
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

class TapStep : public UiFixture {
protected:
    void SetUp() override {
        ScriptRunner::RegisterBuiltInSteps();
        UiAutomation::RegisterScriptSteps();
    }
    // Runs a script to its end; returns its failure, empty when it passed.
    std::string Run(const std::string& script) {
        std::string error;
        auto runner = ScriptRunner::FromJson(script, error);
        EXPECT_TRUE(runner) << error;
        if (!runner) return error;
        const ScriptRunner* r = engine.AddSystem(std::move(runner));
        for (int i = 0; i < 600 && !r->finished(); ++i) engine.StepHeadless();
        return r->failed() ? r->failure() : "";
    }
    Button& MakeButton(Canvas& canvas, const char* holder, const char* name, int& clicks) {
        RectTransform& menu = UiFactory::CreateRect(holder, canvas.gameObject(), {1920, 1080});
        Button& b = UiFactory::CreateButton(name, menu.gameObject(), {300, 100}, "Play", Color::White());
        b.onClick.AddListener([&clicks] { ++clicks; });
        return b;
    }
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

// A cover that goes away (a scene transition fading out) is waited out; one that stays takes the tap
// once the step's time is up, as it would a finger's.
TEST_F(TapStep, ATapWaitsOutACoverThatGoesAndOneThatStaysTakesIt) {
    Canvas& canvas = UiFactory::CreateCanvas("Canvas");
    int clicks = 0;
    MakeButton(canvas, "HomeMenu", "PlayButton", clicks);
    Image& blocker =
        UiFactory::CreatePanel("blockClickObj", canvas.gameObject(), {1920, 1080}, Color::Clear());
    blocker.gameObject().AddComponent<RemoveAfter>()->seconds = 1.0;
    EXPECT_EQ(Run(R"([{"tap": "PlayButton"}])"), "");
    EXPECT_EQ(clicks, 1);

    UiFactory::CreatePanel("blockClickObj", canvas.gameObject(), {1920, 1080}, Color::Clear());
    EXPECT_EQ(Run(R"([{"tap": "PlayButton", "timeout": 0.5}])"), "");
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(Run(R"([{"tap": "NoSuchButton", "timeout": 0.1}])"),
                testing::HasSubstr("no active, interactable element 'NoSuchButton' to tap"));
}

}  // namespace
}  // namespace tikkel
