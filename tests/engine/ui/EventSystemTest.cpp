#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRaycaster.h"

namespace tikkel {
namespace {

// Writes every pointer event it hears into a shared log, as "name:event".
class EventLog : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public IDropHandler {
public:
    EventLog(std::vector<std::string>& log) : log_(log) {}
    void OnPointerDown(PointerEventData&) override { Add("down"); }
    void OnPointerUp(PointerEventData&) override { Add("up"); }
    void OnPointerClick(PointerEventData&) override { Add("click"); }
    void OnPointerEnter(PointerEventData&) override { Add("enter"); }
    void OnPointerExit(PointerEventData&) override { Add("exit"); }
    void OnBeginDrag(PointerEventData& d) override {
        Add("begin@" + std::to_string(static_cast<int>(d.position.x)));
    }
    void OnDrag(PointerEventData& d) override {
        Add("drag@" + std::to_string(static_cast<int>(d.position.x)));
    }
    void OnEndDrag(PointerEventData&) override { Add("end"); }
    void OnDrop(PointerEventData&) override { Add("drop"); }

private:
    void Add(const std::string& what) { log_.push_back(gameObject().name() + ":" + what); }
    std::vector<std::string>& log_;
};

class PointerEvents : public UiFixture {
protected:
    void SetUp() override { canvas = &UiFactory::CreateCanvas("Canvas"); }
    Image& Panel(const char* name, GameObject& parent, Vector2 size, Vector2 at = {}) {
        Image& image = UiFactory::CreatePanel(name, parent, size, Color::White());
        image.rectTransform().SetAnchoredPosition(at);
        return image;
    }
    EventLog& Logged(Image& image) { return *image.gameObject().AddComponent<EventLog>(log); }
    std::vector<std::string> TakeAll() { return std::exchange(log, {}); }
    // Without the enter and exit a touch makes around every press.
    std::vector<std::string> Take() {
        std::vector<std::string> presses;
        for (std::string& e : TakeAll())
            if (!e.ends_with(":enter") && !e.ends_with(":exit")) presses.push_back(std::move(e));
        return presses;
    }

    Canvas* canvas = nullptr;
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;
constexpr Vector2 kCentre{960, 540};

TEST_F(PointerEvents, TheTopMostElementTakesThePressAndNothingUnderItHears) {
    Image& back = Panel("Back", canvas->gameObject(), {400, 400});
    Image& front = Panel("Front", canvas->gameObject(), {100, 100});
    Logged(back);
    Logged(front);
    Tap(kCentre);
    EXPECT_EQ(Take(), (Log{"Front:down", "Front:up", "Front:click"}));
    Tap(kCentre + Vector2{150, 0});  // only the back panel is there
    EXPECT_EQ(Take(), (Log{"Back:down", "Back:up", "Back:click"}));
    // Sibling order is draw order: moving the back panel last puts it on top.
    back.transform().SetAsLastSibling();
    Tap(kCentre);
    EXPECT_EQ(Take(), (Log{"Back:down", "Back:up", "Back:click"}));
}

TEST_F(PointerEvents, EventsBubbleToTheNearestParentThatHandlesThem) {
    Image& button = Panel("Button", canvas->gameObject(), {300, 100});
    Logged(button);
    UiFactory::CreateText("Label", button.gameObject(), {300, 100}, "Play").raycastTarget = true;
    Tap(kCentre);
    EXPECT_EQ(Take(), (Log{"Button:down", "Button:up", "Button:click"}));
}

// A button that also acts as a touch goes down on it (an action button of the match): the touch going
// down reaches both parts, the click stays the button's, and nothing under it hears either.
TEST_F(PointerEvents, EveryPartOfThePressedObjectHearsTheTouchGoDown) {
    Image& button = Panel("Action", canvas->gameObject(), {300, 100});
    int clicks = 0;
    button.gameObject().AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    Logged(button);
    Logged(Panel("Under", canvas->gameObject(), {300, 100})).transform().SetAsFirstSibling();
    Tap(kCentre);
    EXPECT_EQ(Take(), (Log{"Action:down"}));
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerEvents, CanvasGroupsDecideWhatBlocksAndWhatWorks) {
    Image& under = Panel("Under", canvas->gameObject(), {400, 400});
    Logged(under);
    Image& popup = Panel("Popup", canvas->gameObject(), {200, 200});
    auto& button = *popup.gameObject().AddComponent<Button>();
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    auto* group = popup.gameObject().AddComponent<CanvasGroup>();

    // Not interactable: the button does nothing, but still covers what is under it.
    group->interactable = false;
    Tap(kCentre);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(Take(), Log{});
    EXPECT_FALSE(button.IsInteractable());

    // Not blocking: the pointer passes through to the panel under it.
    group->interactable = true;
    group->blocksRaycasts = false;
    Tap(kCentre);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(Take(), (Log{"Under:down", "Under:up", "Under:click"}));

    group->blocksRaycasts = true;
    Tap(kCentre);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Take(), Log{});

    // A group that ignores its parents is not held back by one that does not block.
    group->blocksRaycasts = false;
    auto* inner = UiFactory::CreatePanel("Inner", popup.gameObject(), {50, 50}, Color::Clear())
                      .gameObject()
                      .AddComponent<CanvasGroup>();
    inner->ignoreParentGroups = true;
    EXPECT_EQ(UiRaycaster::Raycast(kCentre)->name(), "Inner");
    EXPECT_EQ(UiRaycaster::Raycast(kCentre + Vector2{80, 0})->name(), "Under");
}

TEST_F(PointerEvents, HigherCanvasesAndMasksAreRespected) {
    Image& low = Panel("Low", canvas->gameObject(), {400, 400});
    Logged(low);
    Canvas& top = UiFactory::CreateCanvas("Top", 10);
    Image& high = Panel("High", top.gameObject(), {100, 100});
    Logged(high);
    // The top canvas was made later but an earlier canvas with a higher order still wins.
    canvas->sortingOrder = 20;
    Tap(kCentre);
    EXPECT_EQ(Take(), (Log{"Low:down", "Low:up", "Low:click"}));
    canvas->sortingOrder = 0;

    // A child sticking out of a mask cannot be hit outside the mask.
    Image& window = Panel("Window", top.gameObject(), {100, 100}, {300, 0});
    window.gameObject().AddComponent<Mask>();
    Image& wide = Panel("Wide", window.gameObject(), {400, 50});
    Logged(wide);
    Tap(kCentre + Vector2{300, 0});
    Tap(kCentre + Vector2{420, 0});  // on the child, but outside its mask
    EXPECT_EQ(Take(), (Log{"Wide:down", "Wide:up", "Wide:click"}));
}

TEST_F(PointerEvents, WorldCanvasesAreHitThroughTheCameraAndLieUnderOverlays) {
    // With no camera the view is 10 units high on 1080 pixels, centred on the origin: 108 pixels a unit
    // (screen positions count up from the bottom).
    Canvas& world = UiFactory::CreateCanvas("WorldCanvas");
    world.renderMode = CanvasRenderMode::WorldSpace;
    world.rectTransform().SetSizeDelta({4, 2});
    world.transform().SetPosition({3, 1});
    Image& sign = Panel("Sign", world.gameObject(), {2, 1}, {1, 0});
    Logged(sign);
    Tap({960 + 4 * 108, 540 + 1 * 108});     // world (4, 1): the sign's centre
    Tap({960 + 2.5f * 108, 540 + 1 * 108});  // world (2.5, 1): on the canvas, left of the sign
    EXPECT_EQ(Take(), (Log{"Sign:down", "Sign:up", "Sign:click"}));
    Vector2 local;
    ASSERT_TRUE(sign.rectTransform().ScreenPointToLocal({960 + 4.5f * 108, 540 + 1.25f * 108}, local));
    EXPECT_NEAR(local.x, 0.5f, 1e-4f);
    EXPECT_NEAR(local.y, 0.25f, 1e-4f);
    // An overlay over the same pixels wins, whatever the orders say.
    world.sortingOrder = 100;
    Image& cover = Panel("Cover", canvas->gameObject(), {200, 200}, {4 * 108, 1 * 108});
    Logged(cover);
    Tap({960 + 4 * 108, 540 + 1 * 108});
    EXPECT_EQ(Take(), (Log{"Cover:down", "Cover:up", "Cover:click"}));
}

TEST_F(PointerEvents, DragRunsBeginDragEndAndDropInOrderPastTheThreshold) {
    Image& handle = Panel("Handle", canvas->gameObject(), {100, 100});
    Logged(handle);
    Image& slot = Panel("Slot", canvas->gameObject(), {100, 100}, {300, 0});
    Logged(slot);
    EventSystem& events = EventSystem::Get();
    events.ProcessPointer(1, kCentre, true);
    events.ProcessPointer(1, kCentre + Vector2{5, 0}, true);  // inside the threshold: no drag yet
    events.ProcessPointer(1, kCentre + Vector2{40, 0}, true);
    events.ProcessPointer(1, kCentre + Vector2{300, 0}, true);
    events.ProcessPointer(1, kCentre + Vector2{300, 0}, false);
    // Released over another element: no click, a drop there instead.
    EXPECT_EQ(Take(), (Log{"Handle:down", "Handle:begin@1000", "Handle:drag@1000", "Handle:drag@1260",
                           "Handle:up", "Slot:drop", "Handle:end"}));
}

TEST_F(PointerEvents, EnterAndExitFollowTheMouseAndTouchesLeaveOnRelease) {
    Image& a = Panel("A", canvas->gameObject(), {100, 100});
    Image& b = Panel("B", a.gameObject(), {50, 50});
    Logged(a);
    Logged(b);
    EventSystem& events = EventSystem::Get();
    events.ProcessPointer(EventSystem::kMousePointer, kCentre + Vector2{40, 0}, false);
    events.ProcessPointer(EventSystem::kMousePointer, kCentre, false);
    events.ProcessPointer(EventSystem::kMousePointer, kCentre + Vector2{500, 0}, false);
    EXPECT_EQ(TakeAll(), (Log{"A:enter", "B:enter", "B:exit", "A:exit"}));
    Tap(kCentre);
    EXPECT_EQ(TakeAll(), (Log{"A:enter", "B:enter", "B:down", "B:up", "B:click", "B:exit", "A:exit"}));
}

// A mouse resting in one place is not hit-tested again each frame, but whatever changes under it
// must still make the elements it enters and leaves hear so.
TEST_F(PointerEvents, AStillMouseHoversWhatTheUiBringsUnderIt) {
    EventSystem& events = EventSystem::Get();
    auto rest = [&] { events.ProcessPointer(EventSystem::kMousePointer, kCentre, false); };
    rest();
    Image& a = Panel("A", canvas->gameObject(), {100, 100});
    Logged(a);
    rest();
    EXPECT_EQ(TakeAll(), Log{"A:enter"}) << "appeared under the mouse";
    rest();
    EXPECT_EQ(TakeAll(), Log{}) << "nothing changed";

    struct Change {
        const char* what;
        std::function<void()> away, back;
        Log heardAway{"A:exit"};  // an inactive element hears nothing
    };
    RectTransform& rt = a.rectTransform();
    Transform& t = rt.transform();
    Image& holder = Panel("Holder", canvas->gameObject(), {100, 100}, {400, 0});
    const Change changes[] = {
        {"anchored position",
         [&] {
             rt.SetAnchoredPosition({300, 0});
         },
         [&] { rt.SetAnchoredPosition({}); }},
        {"moved as a tween does",
         [&] {
             t.SetLocalPosition(t.localPosition() + Vector2{300, 0});
         },
         [&] {
             t.SetLocalPosition(t.localPosition() - Vector2{300, 0});
         }},
        {"pivot",
         [&] {
             rt.SetPivot({2.0f, 0.5f});
         },
         [&] {
             rt.SetPivot({0.5f, 0.5f});
         }},
        {"size",
         [&] {
             rt.SetSizeDelta({400, 100});
             rt.SetPivot({1.5f, 0.5f});
         },
         [&] {
             rt.SetPivot({0.5f, 0.5f});
             rt.SetSizeDelta({100, 100});
         }},
        {"graphic switched off", [&] { a.SetEnabled(false); }, [&] { a.SetEnabled(true); }},
        {"moved to another parent", [&] { t.SetParent(&holder.transform(), false); },
         [&] { t.SetParent(&canvas->transform(), false); }},
        {"deactivated",
         [&] { a.gameObject().SetActive(false); },
         [&] { a.gameObject().SetActive(true); },
         {}},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        change.away();
        rest();
        EXPECT_EQ(TakeAll(), change.heardAway);
        change.back();
        rest();
        EXPECT_EQ(TakeAll(), Log{"A:enter"});
    }
    // Covered by a panel made on top: the mouse leaves A for it.
    Logged(Panel("Cover", canvas->gameObject(), {300, 300}));
    rest();
    EXPECT_EQ(TakeAll(), (Log{"A:exit", "Cover:enter"}));
}

TEST_F(PointerEvents, DraggingAButtonInsideAScrollViewScrollsInsteadOfClicking) {
    ScrollRect& scroll = UiFactory::CreateScrollView("Scroll", canvas->gameObject(), {400, 300}, {400, 1000});
    scroll.horizontal = false;
    Button& button = UiFactory::CreateButton("Item", *UiFactory::FindChild(scroll.gameObject(), "Content"),
                                             {300, 100}, "Item", Color::White());
    button.GetComponent<RectTransform>()->SetAnchors({0.5f, 1}, {0.5f, 1});
    button.GetComponent<RectTransform>()->SetAnchoredPosition({0, -150});
    canvas->UpdateLayout();
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    const Vector2 at = Centre(*button.GetComponent<RectTransform>());
    Drag(at, {at + Vector2{0, 30}, at + Vector2{0, 120}});
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button.isPressed());
    EXPECT_NEAR(scroll.content->anchoredPosition().y, 120, 1e-3f);
    Tap(Centre(*button.GetComponent<RectTransform>()));
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace tikkel
