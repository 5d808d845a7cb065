#include "engine/ui/CanvasGroup.h"
#include "framework/ui/PopupAnimatorController.h"
#include "tests/framework/ui/UiStackFixture.h"

namespace tikkel {
namespace {

// A popup following the contract: its close handler pops it and then counts the work it would do.
class ClosingPopup : public BaseUIMenu {
public:
    Ref<PopupAnimatorController> anim;
    int opened = 0;
    int closed = 0;
    void Awake() override {
        anim->eventEndAnimOpenPopup = [this] { ++opened; };
        anim->eventEndAnimClosePopup = [this] {
            Pop();
            ++closed;
        };
    }
};

class PopupAnimatorControllerTest : public test::UiStackFixture {
protected:
    void SetUp() override {
        UiStackFixture::SetUp();
        Resources::Register("Test/Popup/Closing", [](GameObject& root) {
            root.AddComponent<RectTransform>()->Stretch();
            CanvasGroup* group = root.AddComponent<CanvasGroup>();
            RectTransform& content = UiFactory::CreateRect("MainContent", root, {800.0f, 600.0f});
            GameObject* blocker = &UiFactory::CreateRect("BlockClick", root).gameObject();
            blocker->SetActive(false);
            auto* anim = root.AddComponent<PopupAnimatorController>();
            anim->canvasGroup = group;
            anim->mainContentRect = &content;
            anim->blockClickObj = blocker;
            auto* popup = root.AddComponent<ClosingPopup>();
            popup->_UILayer = eUILayer::Popup;
            popup->anim = anim;
        });
        templates.push_back("Test/Popup/Closing");
    }
    ClosingPopup* Open() { return static_cast<ClosingPopup*>(CanvasManager::Push("Popup/Closing")); }
    GameObject& Blocker(ClosingPopup& p) { return *UiFactory::FindChild(p.gameObject(), "BlockClick"); }
};

TEST_F(PopupAnimatorControllerTest, ShowingPlaysTheOpeningAndTheCloseEndPopsThePopupOnce) {
    ClosingPopup* popup = Open();
    ASSERT_TRUE(popup);
    PopupAnimatorController& anim = *popup->anim;
    EXPECT_TRUE(anim.isOpenAnimRuning);
    StepFor(PopupAnimatorController::kOpenSeconds + 0.1);
    EXPECT_EQ(popup->opened, 1);
    EXPECT_FALSE(anim.isOpenAnimRuning);
    EXPECT_FLOAT_EQ(anim.canvasGroup->alpha(), 1.0f);

    anim.CloseAnimator();
    StepFor(0.05);
    EXPECT_TRUE(anim.isCloseAnimRuning);
    EXPECT_TRUE(Blocker(*popup).activeSelf()) << "clicks are blocked while it closes";
    EXPECT_TRUE(CanvasManager::IsPopupShow("Popup/Closing"));
    StepFor(PopupAnimatorController::kCloseSeconds + 0.1);

    EXPECT_EQ(popup->closed, 1);
    EXPECT_FALSE(CanvasManager::IsPopupShow("Popup/Closing"));
    EXPECT_FALSE(Blocker(*popup).activeSelf());
    EXPECT_FALSE(anim.isCloseAnimRuning);
    EXPECT_FLOAT_EQ(anim.canvasGroup->alpha(), 1.0f);
}

// A panel taller than the screen can hold (a wide window shows fewer of the 1080 units) opens smaller,
// with a margin round it, and grows back to its full size when it fits again.
TEST_F(PopupAnimatorControllerTest, APanelTheScreenCannotHoldOpensSmallerToFit) {
    ClosingPopup* popup = Open();
    PopupAnimatorController& anim = *popup->anim;
    RectTransform& content = *anim.mainContentRect;
    content.SetSize({1000.0f, 1200.0f});
    StepFor(PopupAnimatorController::kOpenSeconds + 0.1);
    EXPECT_NEAR(content.transform().localScale().x, 1080.0f / 1248.0f, 0.01f);
    EXPECT_FLOAT_EQ(content.transform().localScale().x, content.transform().localScale().y);
    content.SetSize({800.0f, 600.0f});
    StepFor(0.05);
    EXPECT_FLOAT_EQ(content.transform().localScale().x, 1.0f);
}

// A scene change clears the stack while a popup is closing: the closing must not finish later on the
// idle, cached popup (its handler would pop it again and carry on a second time).
TEST_F(PopupAnimatorControllerTest, APopupPoppedDuringItsCloseNeverFinishesThatClose) {
    ClosingPopup* popup = Open();
    StepFor(0.5);
    popup->anim->CloseAnimator();
    StepFor(0.1);
    CanvasManager::PopSelf(popup, false);
    EXPECT_FALSE(popup->anim->isCloseAnimRuning);
    StepFor(1.0);
    EXPECT_EQ(popup->closed, 0);

    // Opened again, it plays a fresh opening from the start.
    ASSERT_EQ(Open(), popup);
    EXPECT_TRUE(popup->anim->isOpenAnimRuning);
    EXPECT_FALSE(Blocker(*popup).activeSelf());
    StepFor(PopupAnimatorController::kOpenSeconds + 0.1);
    EXPECT_EQ(popup->opened, 2);
    EXPECT_EQ(popup->closed, 0);
}

TEST_F(PopupAnimatorControllerTest, RegainingFocusMidCloseResumesWhereItWasAndStillEnds) {
    ClosingPopup* popup = Open();
    StepFor(0.5);
    PopupAnimatorController& anim = *popup->anim;
    anim.CloseAnimator();
    StepFor(PopupAnimatorController::kCloseSeconds * 0.5);
    const float before = anim.normalizedTime();
    ASSERT_GT(before, 0.2f);

    anim.OnApplicationFocus(true);
    engine.StepHeadless();
    EXPECT_EQ(anim.currentState(), PopupAnimatorController::kCloseState);
    EXPECT_GE(anim.normalizedTime(), before);
    StepFor(PopupAnimatorController::kCloseSeconds * 0.5 + 0.05);
    EXPECT_EQ(popup->closed, 1);
    EXPECT_FALSE(CanvasManager::IsPopupShow());
}

TEST_F(PopupAnimatorControllerTest, PopupsOpenAndCloseWhileTheGameIsPaused) {
    Time::SetTimeScale(0.0f);
    ClosingPopup* popup = Open();
    StepFor(PopupAnimatorController::kOpenSeconds + 0.1);
    popup->anim->CloseAnimator();
    StepFor(PopupAnimatorController::kCloseSeconds + 0.1);
    Time::SetTimeScale(1.0f);
    EXPECT_EQ(popup->opened, 1);
    EXPECT_EQ(popup->closed, 1);
}

}  // namespace
}  // namespace tikkel
