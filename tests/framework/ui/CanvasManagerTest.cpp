/*
 * Drives CanvasManager's layered menu stack, and the input and layout that depend on it, through a
 * real engine stepped without a window. Push opens a menu on the layer its template names, Pop and
 * PopSelf close it into a cache for reuse, and the back key goes to the top menu. The recording
 * menus write their calls to journal, so a test clears it just before the step it wants to see.
 * CanvasManager is used through static calls and fields. The second fixture, CoverTest, checks
 * that a full-screen cover holds input back from the menus beneath.
 */
#include <SDL.h>

#include <nlohmann/json.hpp>

#include "engine/automation/Automation.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "tests/framework/ui/UiStackFixture.h"

namespace tikkel {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class CanvasManagerTest : public test::UiStackFixture {
protected:
    void SetUp() override {
        // The base fixture has to be set up first, since the templates are added through it. These
        // identifiers can then be pushed by the tests, each on the layer given here.
        UiStackFixture::SetUp();
        AddMenu("Bg/Sky", eUILayer::Background);
        AddMenu("MainUI/Home", eUILayer::Menu);
        AddMenu("MainUI/Shop", eUILayer::Menu);
        AddMenu("Popup/Daily", eUILayer::Popup);
        AddMenu("Popup/Spin", eUILayer::Popup);
        AddMenu("Top/Toast", eUILayer::AlwaysOnTop);
    }
};

TEST_F(CanvasManagerTest, PushingAMenuClosesTheOpenPopupsTopFirstBeforeItOpens) {
    CanvasManager::Push("MainUI/Home");
    CanvasManager::Push("Popup/Daily");
    CanvasManager::Push("Popup/Spin");
    // Drops the Init calls of the three menus above, so the journal holds only what the next push
    // causes.
    journal.clear();

    CanvasManager::Push("MainUI/Shop");

    EXPECT_THAT(journal, ElementsAre("Popup/Spin:Pop", "Popup/Daily:Pop", "MainUI/Shop:Init"));
    EXPECT_THAT(Opened(eUILayer::Popup), IsEmpty());
    // Only popups are closed. The menu that was open on the same layer stays in the stack beneath
    // the new one.
    EXPECT_THAT(Opened(eUILayer::Menu), ElementsAre("MainUI/Home", "MainUI/Shop"));
}

TEST_F(CanvasManagerTest, AClosedMenuIsReusedAndASecondPushOfAnOpenOneMakesAnotherInstance) {
    BaseUIMenu* first = CanvasManager::Push("Popup/Daily");
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->gameObject().activeSelf());
    EXPECT_TRUE(CanvasManager::Pop("Popup/Daily"));
    EXPECT_FALSE(first->gameObject().activeSelf());

    // Closing only made the object inactive and put it in the cache, so the push hands the same
    // one back. The next push finds the cache empty, as the first is open again, and builds
    // another.
    EXPECT_EQ(CanvasManager::Push("Popup/Daily"), first);
    BaseUIMenu* second = CanvasManager::Push("Popup/Daily");
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    EXPECT_EQ(CanvasManager::GetUIStackCount(eUILayer::Popup), 2);
    EXPECT_EQ(CanvasManager::GetCurrentMenuByLayer(eUILayer::Popup), second);
    // The newest is drawn on top of its layer.
    EXPECT_GT(second->transform().GetSiblingIndex(), first->transform().GetSiblingIndex());
}

TEST_F(CanvasManagerTest, PopOfAnIdentifierOpenOnTwoLayersClosesOnlyTheHigherOne) {
    BaseUIMenu* low = CanvasManager::Push("MainUI/Home");
    BaseUIMenu* high = CanvasManager::Push("MainUI/Home");
    // The same identifier moved up a layer (a menu shown as an overlay).
    CanvasManager::PopSelf(high, false);
    // The layer is read when a menu is pushed, so it is changed while the menu is closed. The push
    // below then takes this instance from the cache and opens it on Popup.
    high->_UILayer = eUILayer::Popup;
    ASSERT_EQ(CanvasManager::Push("MainUI/Home"), high);

    EXPECT_TRUE(CanvasManager::Pop("MainUI/Home"));
    EXPECT_THAT(Opened(eUILayer::Popup), IsEmpty());
    EXPECT_THAT(Opened(eUILayer::Menu), ElementsAre("MainUI/Home"));
    EXPECT_EQ(CanvasManager::GetCurrentMenuByLayer(eUILayer::Menu), low);
    // The first Pop took the one on Popup, this one takes the one on Menu, and the third finds
    // nothing and returns false.
    EXPECT_TRUE(CanvasManager::Pop("MainUI/Home"));
    EXPECT_FALSE(CanvasManager::Pop("MainUI/Home"));
}

TEST_F(CanvasManagerTest, PopSelfOfAMenuThatIsNotOpenChangesNothing) {
    BaseUIMenu* daily = CanvasManager::Push("Popup/Daily");
    CanvasManager::Push("Popup/Spin");
    ASSERT_TRUE(CanvasManager::PopSelf(daily, false));
    // Had the second call put the menu in the cache again, two later pushes would return the same
    // object while it was already open.
    EXPECT_FALSE(CanvasManager::PopSelf(daily, false));
    // Not cached twice: the next two pushes get the cached one and then a new one.
    BaseUIMenu* again = CanvasManager::Push("Popup/Daily");
    EXPECT_EQ(again, daily);
    EXPECT_NE(CanvasManager::Push("Popup/Daily"), daily);
    EXPECT_THAT(Opened(eUILayer::Popup), ElementsAre("Popup/Spin", "Popup/Daily", "Popup/Daily"));
}

TEST_F(CanvasManagerTest, ClearAllUILeavesBackgroundAndAlwaysOnTopAndEmptiesTheCache) {
    CanvasManager::Push("Bg/Sky");
    CanvasManager::Push("MainUI/Home");
    BaseUIMenu* daily = CanvasManager::Push("Popup/Daily");
    CanvasManager::Push("Top/Toast");
    journal.clear();

    CanvasManager::ClearAllUI();

    // Layers are emptied from the top down, so the popup closes before the menu under it.
    EXPECT_THAT(journal, ElementsAre("Popup/Daily:Pop", "MainUI/Home:Pop"));
    EXPECT_THAT(Opened(eUILayer::Background), ElementsAre("Bg/Sky"));
    EXPECT_THAT(Opened(eUILayer::AlwaysOnTop), ElementsAre("Top/Toast"));
    EXPECT_TRUE(CanvasManager::UICached.empty());
    // The cached instance was dropped along with the rest, so this push has to build a new one.
    EXPECT_NE(CanvasManager::Push("Popup/Daily"), daily);
}

TEST_F(CanvasManagerTest, QueriesLookFromTheTopLayerDown) {
    EXPECT_EQ(CanvasManager::GetCurrentMenu(), nullptr);
    BaseUIMenu* home = CanvasManager::Push("MainUI/Home");
    BaseUIMenu* daily = CanvasManager::Push("Popup/Daily");
    // The argument is where the search starts, not the only layer searched: AlwaysOnTop is empty,
    // so the answer comes from Popup. Starting at Menu skips the popup above it.
    EXPECT_EQ(CanvasManager::GetCurrentMenu(eUILayer::AlwaysOnTop), daily);
    EXPECT_EQ(CanvasManager::GetCurrentMenu(eUILayer::Menu), home);
    EXPECT_TRUE(CanvasManager::IsPopupShow());
    EXPECT_TRUE(CanvasManager::IsPopupShow("Popup/Daily"));
    EXPECT_FALSE(CanvasManager::IsPopupShow("MainUI/Home"));
    EXPECT_TRUE(CanvasManager::IsSpecificUIShown("MainUI/Home"));
    EXPECT_EQ(CanvasManager::GetMenu("Popup/Daily", false), daily);
    EXPECT_EQ(CanvasManager::GetMenu("Popup/Spin", false), nullptr);
    // With true, a menu that does not exist yet is made but not opened. It stays inactive and
    // waits in the cache, so the push below returns the same object.
    BaseUIMenu* spin = CanvasManager::GetMenu("Popup/Spin", true);
    ASSERT_TRUE(spin);
    EXPECT_FALSE(spin->gameObject().activeSelf());
    EXPECT_EQ(CanvasManager::Push("Popup/Spin"), spin);
}

TEST_F(CanvasManagerTest, AnIdentifierWithNoTemplateFailsThePushAndSaysWhich) {
    EXPECT_EQ(CanvasManager::Push("Popup/Nowhere"), nullptr);
    // The log gives the full resource name, which is the pushed identifier behind the fixture's
    // prefix.
    EXPECT_TRUE(log.ContainsText("Test/Popup/Nowhere"));
    EXPECT_EQ(CanvasManager::GetUIStackCount(eUILayer::Popup), 0);
}

TEST_F(CanvasManagerTest, MenusOfASceneThatWentAwayDropOutOfTheStack) {
    BaseUIMenu* home = CanvasManager::Push("MainUI/Home");
    Destroy(&home->gameObject());
    // The menu is destroyed without going through Pop. Once the step has carried that out, the
    // stack must no longer count or return it.
    engine.StepHeadless();
    EXPECT_EQ(CanvasManager::GetUIStackCount(eUILayer::Menu), 0);
    EXPECT_EQ(CanvasManager::GetCurrentMenu(), nullptr);
}

// Holding the back key repeats the top menu's safe choice every 0.15 s of real time.
TEST_F(CanvasManagerTest, HoldingBackRepeatsTheTopMenusSafeChoiceEveryFifteenHundredths) {
    CanvasManager::Push("MainUI/Home");
    CanvasManager::Push("Popup/Daily");
    journal.clear();
    Time::SetTimeScale(0.0f);  // a paused game still answers the back key
    // The key stays down for one second. At 0.15 s a repeat, 1.0 / 0.15 is 6.67, so six or seven
    // calls fit, depending on whether the press itself counts as the first.
    input->InjectKey("escape", true);
    StepFor(1.0);
    input->InjectKey("escape", false);
    Time::SetTimeScale(1.0f);
    // Half a second more with the key up. Repeats that went on would add about three calls and
    // break the upper limit below.
    StepFor(0.5);

    EXPECT_GE(journal.size(), 6u);
    EXPECT_LE(journal.size(), 7u);
    for (const std::string& call : journal) EXPECT_EQ(call, "Popup/Daily:Back");
}

// The system loading overlay and full-screen covers outside the stack (an ad card) keep the back key
// from the menus under them; a cover counts only while it is shown and not at all once destroyed.
TEST_F(CanvasManagerTest, TheBackKeyDoesNothingWhileAnOverlayOrCoverIsUp) {
    CanvasManager::Push("MainUI/Home");
    GameObject* cover = CreateGameObject("AdCard");
    CanvasManager::AddCover(*cover->AddComponent<RectTransform>());
    cover->SetActive(false);
    // The order matters: the last two rows share one registered cover, and the row that destroys
    // it has to come last.
    const struct {
        std::function<void()> raise, lower;
    } blockers[] = {
        {[] { CanvasManager::ShowSystemLoadingPopup(true); },
         [] { CanvasManager::ShowSystemLoadingPopup(false); }},
        {[cover] { cover->SetActive(true); }, [cover] { cover->SetActive(false); }},
        {[cover] { cover->SetActive(true); }, [cover] { Destroy(cover); }},
    };
    int round = 0;
    for (const auto& blocker : blockers) {
        SCOPED_TRACE(++round);
        blocker.raise();
        journal.clear();
        input->InjectKey("escape", true);
        StepFor(0.5);
        EXPECT_THAT(journal, IsEmpty());
        blocker.lower();
        // The key is still held when the blocker goes, so the menu gets its first call now. 0.1 s
        // is shorter than the 0.15 s repeat, which leaves room for exactly one.
        StepFor(0.1);
        EXPECT_THAT(journal, ElementsAre("MainUI/Home:Back"));
        input->InjectKey("escape", false);
        // Lets the release be seen before the next round, so that its key press counts as a new
        // one.
        StepFor(0.2);
    }
}

// A screen played with the stick (the match HUD) that keeps the keys for walking.
class StickPlayedMenu : public BaseUIMenu {
public:
    bool UsesNavigation() const override { return false; }
};

// Keys and pads move a selection over the top menu's buttons, unless that menu is played with the stick;
// a popup over it takes them back.
TEST_F(CanvasManagerTest, KeysAndPadsWorkTheTopMenuUnlessItIsPlayedWithTheStick) {
    templates.push_back("Test/MainUI/Play");
    Resources::Register(templates.back(), [](GameObject& root) {
        root.AddComponent<RectTransform>()->Stretch();
        root.AddComponent<StickPlayedMenu>()->_UILayer = eUILayer::Menu;
    });
    EventSystem& events = EventSystem::Get();
    // The manager brings the setting up to date during a frame, so the flag is read only after a
    // step.
    const auto navigating = [&] {
        engine.StepHeadless();
        return events.navigationEnabled();
    };
    EXPECT_FALSE(navigating()) << "nothing open";
    CanvasManager::Push("MainUI/Home");
    EXPECT_TRUE(navigating());
    GameObject* chosen = CreateGameObject("PlayButton");
    // Gives the event system a selection to lose; otherwise the check for an empty selection below
    // would prove nothing.
    events.SetSelected(chosen, true);  // as the arrow keys would
    CanvasManager::Push("MainUI/Play");
    EXPECT_FALSE(navigating());
    EXPECT_EQ(events.selected(), nullptr) << "no ring stays on a screen played by stick";
    CanvasManager::Push("Popup/Daily");
    EXPECT_TRUE(navigating());
    CanvasManager::Pop("Popup/Daily");
    EXPECT_FALSE(navigating());
}

TEST_F(CanvasManagerTest, OnlyTheTopMenuOfTheMenuLayerCountsItsActiveTime) {
    BaseUIMenu* home = CanvasManager::Push("MainUI/Home");
    StepFor(0.5);
    BaseUIMenu* shop = CanvasManager::Push("MainUI/Shop");
    StepFor(0.25);
    // The clock of the first menu stops once the second covers it: 0.5 s and not the 0.75 s that
    // have passed in all. The tolerance allows for whole frames.
    EXPECT_NEAR(home->MenuActiveTime(), 0.5f, 0.05f);
    EXPECT_NEAR(shop->MenuActiveTime(), 0.25f, 0.05f);
}

TEST_F(CanvasManagerTest, TheBannerStripShortensTheUiRootAtTheChosenEdge) {
    Canvas::SetFallbackScreenSize({1920.0f, 1080.0f});
    Canvas* canvas = CanvasManager::_UICanvas.Get();
    ASSERT_TRUE(canvas);
    CanvasManager::SetAdsBannerSize(false, 150.0f);
    // Applies the new strip size before the corners are read; otherwise they would still show the
    // old layout.
    canvas->UpdateLayout();
    const auto ui = CanvasManager::_UIRectTrans->GetWorldCorners();
    const auto ads = CanvasManager::_AdsRectTrans->GetWorldCorners();
    const float canvasHeight = canvas->rectTransform().size().y;
    // Corner 0 is at the bottom and corner 2 at the top, so the difference is the height. A canvas
    // 1080 units high would leave 930 for the UI root.
    EXPECT_NEAR(ui[2].y - ui[0].y, canvasHeight - 150.0f, 0.5f);
    EXPECT_NEAR(ads[2].y - ads[0].y, 150.0f, 0.5f);
    EXPECT_NEAR(ads[2].y, ui[0].y, 0.5f);  // the strip sits right under the shortened root
}

TEST_F(CanvasManagerTest, TheDumpListsEachLayerBottomFirstAndUntilWaitsForAnIdentifier) {
    CanvasManager::RegisterAutomation();
    CanvasManager::Push("MainUI/Home");
    CanvasManager::Push("MainUI/Shop");
    CanvasManager::Push("Popup/Daily");
    // The ordered kind keeps keys in the order they were added, which lets the text below also
    // check that layers are listed from Background upwards.
    nlohmann::ordered_json dump;
    (*Automation::FindDumpSection("ui"))(dump);
    EXPECT_EQ(
        dump.dump(),
        R"({"Background":[],"Menu":["MainUI/Home","MainUI/Shop"],"Popup":["Popup/Daily"],"AlwaysOnTop":[]})");
    // The condition takes an identifier and holds while that menu is open.
    const UntilCondition& until = *Automation::FindCondition("ui");
    EXPECT_TRUE(until("Popup/Daily"));
    EXPECT_FALSE(until("Popup/Spin"));
}

// A banner keeps its strip out of the UI: every layer ends above it, the banner is drawn in it again in
// the next scene's canvas, and releasing it gives the room back.
TEST_F(CanvasManagerTest, ABannerKeepsItsStripOutOfTheUiAcrossScenesUntilReleased) {
    int drawn = 0;
    // The callback keeps a reference to the local counter, so the banner has to be released before
    // the test ends. The reservation does not end with the canvas it was first drawn in.
    CanvasManager::ReserveBanner({.top = false, .height = 110.0f, .draw = [&drawn](RectTransform& strip) {
                                      ++drawn;
                                      UiFactory::CreatePanel("Banner", strip.gameObject(), {}, Color::White())
                                          .rectTransform()
                                          .Stretch();
                                  }});
    engine.StepHeadless();
    const auto bottomOf = [](const RectTransform* rt) { return rt->GetWorldCorners()[0].y; };
    const auto topOf = [](const RectTransform* rt) { return rt->GetWorldCorners()[1].y; };
    RectTransform* ui = CanvasManager::_UIRectTrans.Get();
    RectTransform* ads = CanvasManager::_AdsRectTrans.Get();
    ASSERT_TRUE(ui && ads);
    EXPECT_EQ(drawn, 1);
    // The reserved height is in canvas units and the corners are in scaled ones: at a scale of
    // 0.5, 110 units would measure 55.
    EXPECT_NEAR(topOf(ads) - bottomOf(ads), ads->canvas()->scaleFactor() * 110.0f, 0.5f);
    EXPECT_NEAR(bottomOf(ui), topOf(ads), 0.5f) << "the UI ends where the banner begins";

    // The next scene's canvas keeps the room and draws the banner again.
    Destroy(&CanvasManager::I().gameObject());
    engine.StepHeadless();
    UiFactory::CreateCanvas("NextCanvas").gameObject().AddComponent<CanvasManager>();
    engine.StepHeadless();
    EXPECT_EQ(drawn, 2);
    // The earlier pointers belonged to the destroyed canvas and must be fetched again before use.
    ui = CanvasManager::_UIRectTrans.Get();
    ads = CanvasManager::_AdsRectTrans.Get();
    EXPECT_NEAR(bottomOf(ui), topOf(ads), 0.5f);
    EXPECT_GT(topOf(ads) - bottomOf(ads), 1.0f);

    CanvasManager::ReleaseBanner();
    engine.StepHeadless();
    // With no banner the strip has no height, so both rectangles end at the same edge. What was
    // drawn in the strip is removed as well.
    EXPECT_NEAR(bottomOf(ui), bottomOf(ads), 0.5f) << "the UI reaches the bottom again";
    EXPECT_EQ(ads->transform().childCount(), 0);
}

}  // namespace
}  // namespace tikkel

namespace tikkel {
namespace {

// A popup with one button, as the booster shop's "Try" row is, counting its clicks.
class CoverTest : public test::UiStackFixture {
protected:
    void SetUp() override {
        UiStackFixture::SetUp();
        // The counter is shared by all tests of the class, so each starts it from zero.
        clicks = 0;
        templates.push_back("Test/Popup/Shop");
        // The builder captures nothing, and neither does the click listener inside it. That is why
        // clicks is static: both can reach it without a fixture object.
        Resources::Register(templates.back(), [](GameObject& root) {
            root.AddComponent<RectTransform>()->Stretch();
            root.AddComponent<test::RecordingMenu>()->_UILayer = eUILayer::Popup;
            UiFactory::CreateButton("tryButton", root, {300.0f, 120.0f}, "Try", Color::White())
                .onClick.AddListener([] { ++clicks; });
        });
        CanvasManager::Push("Popup/Shop");
        engine.StepHeadless();
        tryButton = GameObject::Find("tryButton");
        ASSERT_NE(tryButton, nullptr);
        // The button has to be selected and its ring shown before a cover is raised, as this is
        // the state the test expects to get back.
        EventSystem::Get().SetSelected(tryButton, true);  // ringed by keys
        engine.StepHeadless();
    }
    // A full-screen card over everything, made in the middle of a frame as an ad's is.
    GameObject& RaiseCover() {
        Canvas& canvas = UiFactory::CreateCanvas("AdCard", 1100);
        Image& backdrop = UiFactory::CreatePanel("Backdrop", canvas.gameObject(), {}, Color::Black());
        backdrop.rectTransform().Stretch();
        // Registering the canvas is what makes the manager treat it as a cover. No step follows,
        // so a caller can send input in the very frame the cover appears.
        CanvasManager::AddCover(canvas);
        return canvas.gameObject();
    }
    // SDL copies the event into its queue and returns 1 when it was added; 0 means that a filter
    // dropped it, and a negative value is an error.
    static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1); }
    static inline int clicks = 0;
    GameObject* tryButton = nullptr;
};

// While a cover is up it takes the keys, the pad and the pointer: confirm does not reach the ringed
// button beneath, even in the first frame of the cover; when it goes, the ring is back where it was.
TEST_F(CoverTest, ACoverTakesEveryInputAndTheRingComesBackWhenItGoes) {
    Vector2 centre;
    ASSERT_TRUE(tryButton->GetComponent<RectTransform>()->CenterOnScreen(centre));
    // The centre is measured from the bottom of the screen and the pointer from the top, so y is
    // turned over: on a screen 1080 high, 300 becomes 780.
    const Vector2 tapAt{centre.x, Canvas::ScreenSize().y - centre.y};
    const struct {
        const char* name;
        std::function<void(bool)> press;
    } inputs[] = {
        {"Enter",
         [](bool down) {
             // The braces set the whole event to zero, so the fields not filled in below have a
             // known value.
             SDL_Event e{};
             e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
             e.key.keysym.scancode = SDL_SCANCODE_RETURN;
             Push(e);
         }},
        {"pad A",
         [](bool down) {
             SDL_Event e{};
             e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
             e.cbutton.button = SDL_CONTROLLER_BUTTON_A;
             Push(e);
         }},
        {"pointer", [this, tapAt](bool down) { input->InjectPointer(7, tapAt, down); }},
    };
    EventSystem& events = EventSystem::Get();
    for (const auto& in : inputs) {
        SCOPED_TRACE(in.name);
        clicks = 0;
        GameObject& cover = RaiseCover();
        // Pressed before a single step has run with the cover up, so the block must already work
        // in its first frame.
        in.press(true);
        engine.StepHeadless();
        in.press(false);
        engine.StepHeadless();
        EXPECT_EQ(clicks, 0) << "nothing reaches the button under the cover";
        EXPECT_EQ(events.selected(), nullptr) << "the ring waits under the cover";
        Destroy(&cover);
        // The cover goes during a step, and the selection is looked at only after a second one.
        engine.StepHeadless();
        engine.StepHeadless();
        EXPECT_EQ(events.selected(), tryButton);
        EXPECT_TRUE(events.selectionShown()) << "the ring is back where it was";
        in.press(true);
        engine.StepHeadless();
        in.press(false);
        engine.StepHeadless();
        // Exactly one click: the press made under the cover was dropped and not saved up, which
        // would have made two.
        EXPECT_EQ(clicks, 1) << "and the same input works the button again";
    }
}

}  // namespace
}  // namespace tikkel
