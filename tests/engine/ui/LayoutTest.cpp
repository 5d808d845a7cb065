#include <gtest/gtest.h>

#include <functional>

#include "UiFixture.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/Text.h"

namespace tikkel {
namespace {

using CanvasLayout = UiFixture;

void ExpectNear(Vector2 actual, Vector2 expected, float tolerance = 0.05f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

TEST_F(CanvasLayout, ReferenceResolutionScalesUniformlyAtEveryWindowShape) {
    struct Case {
        Vector2 screen;
        float match;
        float scale;
    };
    const Case cases[] = {
        {{1920, 1080}, 0.5f, 1.0f},        // the reference itself
        {{1280, 720}, 0.5f, 2.0f / 3.0f},  // same shape, smaller
        {{1024, 768}, 0.0f, 1024.0f / 1920.0f},
        {{1024, 768}, 1.0f, 768.0f / 1080.0f},
        {{1024, 768}, 0.5f, 0.6157f},  // geometric mean of the two
        {{720, 1280}, 0.5f, 0.6667f},  // phone held upright
        {{2560, 1080}, 1.0f, 1.0f},    // 21:9 matched on height
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y << " match " << c.match);
        SetScreen(c.screen);
        Canvas& canvas = UiFactory::CreateCanvas("Canvas");
        canvas.matchWidthOrHeight = c.match;
        canvas.UpdateLayout();
        EXPECT_NEAR(canvas.scaleFactor(), c.scale, 1e-3f);
        // The canvas rectangle is the window in canvas units, and never stretched.
        ExpectNear(canvas.rectTransform().size(), c.screen / c.scale, 0.5f);
        EXPECT_EQ(canvas.transform().localScale().x, canvas.transform().localScale().y);
        Destroy(&canvas.gameObject());
        Frames();
    }
}

TEST_F(CanvasLayout, AnchoredElementsHoldTheirEdgesAsTheWindowChanges) {
    // A 200 × 100 button 40 units in from the top-right corner, and a bar stretched along the bottom
    // with 50 units of margin at each end and 80 units high.
    Canvas& canvas = UiFactory::CreateCanvas("Canvas");
    canvas.matchWidthOrHeight = 1.0f;
    RectTransform& corner = UiFactory::CreateRect("Corner", canvas.gameObject(), {200, 100});
    corner.SetAnchors({1, 1}, {1, 1});
    corner.SetPivot({1, 1});
    corner.SetAnchoredPosition({-40, -40});
    RectTransform& bar = UiFactory::CreateRect("Bar", canvas.gameObject(), {-100, 80});
    bar.SetAnchors({0, 0}, {1, 0});
    bar.SetPivot({0.5f, 0});
    bar.SetAnchoredPosition({0, 0});

    for (Vector2 screen : {Vector2{1920, 1080}, Vector2{1280, 720}, Vector2{1024, 768}, Vector2{720, 1280}}) {
        SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y);
        SetScreen(screen);
        canvas.UpdateLayout();
        const float s = screen.y / 1080.0f;       // matched on height
        const auto c = corner.GetWorldCorners();  // screen pixels for an overlay
        ExpectNear(c[2], {screen.x - 40 * s, screen.y - 40 * s});
        ExpectNear(c[0], {screen.x - 240 * s, screen.y - 140 * s});
        const auto b = bar.GetWorldCorners();
        ExpectNear(b[0], {50 * s, 0});
        ExpectNear(b[2], {screen.x - 50 * s, 80 * s});
        ExpectNear(corner.anchoredPosition(), {-40, -40}, 1e-3f);
    }
}

TEST_F(CanvasLayout, CameraCanvasSitsInFrontOfTheCameraInWorldUnits) {
    GameObject* eye = CreateGameObject("Main Camera");
    eye->AddComponent<Camera>()->orthographicSize = 5.0f;  // 108 pixels a unit on 1080
    eye->transform().SetPosition({10, 5});
    Canvas& canvas = UiFactory::CreateCanvas("Canvas");
    canvas.renderMode = CanvasRenderMode::ScreenSpaceCamera;
    canvas.matchWidthOrHeight = 1.0f;
    Button& button = UiFactory::CreateButton("Corner", canvas.gameObject(), {200, 100}, "", Color::White());
    RectTransform& corner = *button.GetComponent<RectTransform>();
    corner.SetAnchors({1, 1}, {1, 1});
    corner.SetPivot({1, 1});
    corner.SetAnchoredPosition({-40, -40});
    canvas.UpdateLayout();
    // The top-right corner, 40 pixels in from the window's, in the camera's world units.
    ExpectNear(corner.GetWorldCorners()[2], {10 + (1880 - 960) / 108.0f, 5 + (1040 - 540) / 108.0f}, 1e-3f);
    ExpectNear(Centre(corner), {1780, 990}, 1e-3f);
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    Tap({1780, 990});
    EXPECT_EQ(clicks, 1);
    // The picture holds still when the camera moves, and follows it at the next layout pass.
    eye->transform().SetPosition({0, 0});
    ExpectNear(Centre(corner), {1780, 990}, 1e-3f);
    canvas.UpdateLayout();
    ExpectNear(corner.GetWorldCorners()[2], {(1880 - 960) / 108.0f, (1040 - 540) / 108.0f}, 1e-3f);
}

TEST_F(CanvasLayout, PivotAndReparentingKeepTheRightThings) {
    Canvas& canvas = UiFactory::CreateCanvas("Canvas");
    RectTransform& panel = UiFactory::CreateRect("Panel", canvas.gameObject(), {400, 300});
    panel.SetAnchoredPosition({100, 50});
    // A new pivot keeps the anchored position: the rectangle moves around it.
    panel.SetPivot({1, 0});
    ExpectNear(panel.anchoredPosition(), {100, 50}, 1e-3f);
    ExpectNear(panel.GetWorldCorners()[0], {960 + 100 - 400, 540 + 50});
    // Moving it under another parent keeps its place on screen.
    RectTransform& holder = UiFactory::CreateRect("Holder", canvas.gameObject(), {10, 10});
    holder.SetAnchoredPosition({-300, 0});
    const Vector2 before = panel.GetWorldCorners()[0];
    panel.transform().SetParent(&holder.transform());
    canvas.UpdateLayout();
    ExpectNear(panel.GetWorldCorners()[0], before);
    ExpectNear(panel.anchoredPosition(), {100 + 300, 50}, 1e-3f);
}

// A rectangle's size is kept between changes: it must follow every change up its chain of parents,
// without a layout pass in between.
TEST_F(CanvasLayout, RectanglesFollowChangesUpTheirParents) {
    Canvas& canvas = UiFactory::CreateCanvas("Canvas");
    RectTransform& outer =
        UiFactory::CreatePanel("Outer", canvas.gameObject(), {400, 300}, Color::White()).rectTransform();
    RectTransform& middle =
        UiFactory::CreatePanel("Middle", outer.gameObject(), {0, 0}, Color::White()).rectTransform();
    middle.SetAnchors({0, 0}, {0.5f, 1});  // half the width of its parent, all of its height
    middle.SetSizeDelta({});
    RectTransform& inner =
        UiFactory::CreatePanel("Inner", middle.gameObject(), {0, 0}, Color::White()).rectTransform();
    inner.Stretch();
    ExpectNear(inner.size(), {200, 300});

    outer.SetSizeDelta({600, 100});  // two levels up
    ExpectNear(inner.size(), {300, 100});
    middle.SetAnchorMax({1, 1});
    ExpectNear(inner.size(), {600, 100});
    middle.SetPivot({0, 0});
    EXPECT_NEAR(inner.rect().x, -300.0f, 0.05f) << "the child keeps its own pivot";

    // The middle one moves under another parent, and that parent's size now counts.
    RectTransform& other =
        UiFactory::CreatePanel("Other", canvas.gameObject(), {50, 80}, Color::White()).rectTransform();
    middle.transform().SetParent(&other.transform());
    ExpectNear(inner.size(), {50, 80});
    // Without a rectangle above it, it has only its own size.
    middle.transform().SetParent(nullptr);
    ExpectNear(inner.size(), {0, 0});
    // A screen of another size reaches it through its canvas.
    middle.transform().SetParent(&canvas.transform());
    SetScreen({960, 540});
    canvas.UpdateLayout();
    ExpectNear(inner.size(), canvas.rectTransform().size());
}

TEST_F(CanvasLayout, HorizontalAndVerticalGroupsLineChildrenUp) {
    Canvas& canvas = UiFactory::CreateCanvas("Canvas");
    RectTransform& row = UiFactory::CreateRect("Row", canvas.gameObject(), {600, 100});
    auto* h = row.gameObject().AddComponent<HorizontalLayoutGroup>();
    h->spacing = 10;
    h->padding = {20, 20, 5, 5};
    h->childAlignment = ChildAlignment::MiddleLeft;
    RectTransform& a = UiFactory::CreateRect("A", row.gameObject(), {100, 50});
    RectTransform& b = UiFactory::CreateRect("B", row.gameObject(), {150, 80});
    UiFactory::CreateRect("Hidden", row.gameObject(), {999, 999}).gameObject().SetActive(false);
    canvas.UpdateLayout();
    // The row's left edge is at 960 - 300 = 660.
    ExpectNear(a.GetWorldCorners()[0], {660 + 20, 540 - 25});
    ExpectNear(b.GetWorldCorners()[0], {660 + 20 + 100 + 10, 540 - 40});
    ExpectNear(h->PreferredSize(), {20 + 100 + 10 + 150 + 20, 80 + 10});

    // Controlled widths come from what the children prefer (nothing, here), not from what the last
    // pass gave them, so the row can shrink again.
    h->childControlWidth = true;
    h->childForceExpandWidth = true;
    canvas.UpdateLayout();
    canvas.UpdateLayout();
    EXPECT_NEAR(a.size().x, 275, 1e-3f);
    EXPECT_NEAR(b.size().x, 275, 1e-3f);
    row.SetSizeDelta({300, 100});
    canvas.UpdateLayout();
    EXPECT_NEAR(a.size().x, 125, 1e-3f);
    EXPECT_NEAR(a.size().y, 50, 1e-3f);  // height is not controlled

    RectTransform& column = UiFactory::CreateRect("Column", canvas.gameObject(), {200, 400});
    column.gameObject().AddComponent<VerticalLayoutGroup>()->spacing = 4;
    RectTransform& top = UiFactory::CreateRect("Top", column.gameObject(), {200, 50});
    RectTransform& next = UiFactory::CreateRect("Next", column.gameObject(), {200, 50});
    canvas.UpdateLayout();
    ExpectNear(top.GetWorldCorners()[1], {860, 740});
    ExpectNear(next.GetWorldCorners()[1], {860, 740 - 54});
}

TEST_F(CanvasLayout, GridFillsRowsWithTheColumnsThatFit) {
    Canvas& canvas = UiFactory::CreateCanvas("Canvas");
    RectTransform& area = UiFactory::CreateRect("Area", canvas.gameObject(), {330, 500});
    auto* grid = area.gameObject().AddComponent<GridLayoutGroup>();
    grid->cellSize = {100, 60};
    grid->spacing = {10, 10};
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 7; ++i) cells.push_back(&UiFactory::CreateRect("Cell", area.gameObject()));
    canvas.UpdateLayout();
    EXPECT_EQ(grid->GridShape(7, 330), (std::pair{3, 3}));
    // Cell 4 is the second of the second row; the area's top-left is (795, 790).
    ExpectNear(cells[4]->GetWorldCorners()[1], {795 + 110, 790 - 70});
    EXPECT_EQ(cells[6]->size(), (Vector2{100, 60}));
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 2;
    EXPECT_EQ(grid->GridShape(7, 330), (std::pair{2, 4}));
    ExpectNear(grid->PreferredSize(), {210, 270});
}

// A settled canvas runs no layout pass on a quiet frame; each kind of change, whether made through a setter
// or by writing a field, runs one, and its result shows.
TEST_F(CanvasLayout, TheLayoutPassRunsOnlyAfterAChange) {
    struct Fixture {
        Canvas* canvas;
        VerticalLayoutGroup* column;
        RectTransform* top;
        RectTransform* next;
        LayoutElement* element;
        Text* caption;
    };
    struct Case {
        const char* change;
        std::function<void(Fixture&)> make;
        float nextTop;  // where the second row's top edge is after the change (screen y)
    };
    // The column's top edge is at 540 + 200 = 740; the rows are 50 high, 4 apart.
    const Case cases[] = {
        {"nothing", [](Fixture&) {}, 740 - 54},
        {"the group's spacing", [](Fixture& f) { f.column->spacing = 20; }, 740 - 70},
        {"a row's preferred height", [](Fixture& f) { f.element->preferredHeight = 80; }, 740 - 84},
        {"a row hidden", [](Fixture& f) { f.top->gameObject().SetActive(false); }, 740},
        {"the column resized",
         [](Fixture& f) {
             f.column->GetComponent<RectTransform>()->SetSizeDelta({200, 300});
         },
         690 - 54},
        {"a fitted text's words", [](Fixture& f) { f.caption->text = "Night 2"; }, 740 - 54},
        {"the window",
         [](Fixture&) {
             Canvas::SetFallbackScreenSize({1920, 1200});
         },
         800 - 54},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        SetScreen({1920, 1080});
        Fixture f{};
        f.canvas = &UiFactory::CreateCanvas("Canvas");
        f.canvas->matchWidthOrHeight = 0.0f;
        RectTransform& column = UiFactory::CreateRect("Column", f.canvas->gameObject(), {200, 400});
        f.column = column.gameObject().AddComponent<VerticalLayoutGroup>();
        f.column->spacing = 4;
        f.column->childControlHeight = true;
        f.top = &UiFactory::CreateRect("Top", column.gameObject(), {200, 50});
        f.element = f.top->gameObject().AddComponent<LayoutElement>();
        f.element->preferredHeight = 50;
        f.next = &UiFactory::CreateRect("Next", column.gameObject(), {200, 50});
        f.next->gameObject().AddComponent<LayoutElement>()->preferredHeight = 50;
        f.caption = &UiFactory::CreateText("Caption", f.canvas->gameObject(), {300, 60}, "Night 1", 30);
        f.caption->gameObject().AddComponent<ContentSizeFitter>()->fitWidth = true;
        Frames(3);
        const uint64_t settled = f.canvas->layoutPasses();
        Frames(3);
        EXPECT_EQ(f.canvas->layoutPasses(), settled) << "quiet frames";

        c.make(f);
        Frames();
        EXPECT_EQ(f.canvas->layoutPasses() > settled, std::string(c.change) != "nothing");
        EXPECT_NEAR(f.next->GetWorldCorners()[1].y, c.nextTop, 0.05f);
        const uint64_t after = f.canvas->layoutPasses();
        Frames(3);
        EXPECT_LE(f.canvas->layoutPasses(), after + 1) << "settles again";
        f.canvas->UpdateLayout();
        EXPECT_GT(f.canvas->layoutPasses(), after) << "asked for, it always runs";
        Destroy(&f.canvas->gameObject());
        Frames();
    }
}

}  // namespace
}  // namespace tikkel
