/*
 * Drives the match's task list in a headless engine and checks how it slides, scales, grows and
 * counts. The fixture builds the widgets by hand and gives them to TaskPanel through its public
 * fields; a test then calls a panel method, steps frames with Advance and reads the result. Slides
 * take time, so isDisplayTask tells where the panel is heading while anchoredPosition tells where
 * it is now.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "match/ui/TaskPanel.h"
#include "match/ui/TaskPanelFit.h"
#include "match/ui/TaskSlot.h"

namespace tikkel {
namespace {

// The engine is declared before the panel, so it is built first and destroyed last. The raw
// pointers only refer to objects in the scene and own nothing.
class TaskPanelTest : public ::testing::Test {
protected:
    Engine engine;
    TaskPanel tasks;
    GameObject* root = nullptr;
    RectTransform* panel = nullptr;
    Button* tab = nullptr;

    // The panel is 500 wide, which is the distance the slide tests expect. The tab is a child of
    // the panel and so moves with it.
    void SetUp() override {
        root = &UiFactory::CreateRect("Hud", *CreateGameObject("Canvas"), {1920, 1080}).gameObject();
        panel = &UiFactory::CreateRect("taskPanel", *root, {500, 150});
        tab = &UiFactory::CreateButton("btnTaskClick", panel->gameObject(), {60, 110}, "", Color::White());
        tasks.taskPanel = panel;
        tasks.btnTaskClick = tab;
        tasks.scrollTask = &UiFactory::CreateRect("scrollTask", panel->gameObject(), {470, 92}).gameObject();
    }
    // Counts 1/60 s for each step and rounds up to whole frames: 0.16 s is 9.6 frames, so 10 are
    // run.
    void Advance(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60.0) engine.StepHeadless();
    }
};

TEST_F(TaskPanelTest, TheTabSlidesThePanelAndWaitsForTheSlideToEnd) {
    EXPECT_TRUE(tasks.isDisplayTask);
    tasks.SetTaskClick();
    EXPECT_FALSE(tasks.isDisplayTask);
    EXPECT_FALSE(tab->interactable);
    Advance(0.1);
    // Strictly between the two ends, which a panel that jumped instead of sliding would fail.
    EXPECT_LT(panel->anchoredPosition().x, 0.0f);
    EXPECT_GT(panel->anchoredPosition().x, -500.0f);
    // This calls the method directly and not the button, so the tab's interactable flag alone
    // cannot block it; SetTaskClick itself has to ignore the call.
    tasks.SetTaskClick();
    EXPECT_FALSE(tasks.isDisplayTask) << "a press during the slide is ignored";
    Advance(0.15);
    EXPECT_FLOAT_EQ(panel->anchoredPosition().x, -500.0f) << "out by its width, the tab still in view";
    EXPECT_TRUE(tab->interactable);

    tasks.SetTaskClick();
    EXPECT_TRUE(tasks.isDisplayTask);
    Advance(0.25);
    EXPECT_FLOAT_EQ(panel->anchoredPosition().x, 0.0f);
    EXPECT_TRUE(tab->interactable);
}

// Drawn smaller to stay above the stick, it slides out by its drawn width only.
TEST_F(TaskPanelTest, AShrunkPanelSlidesOutByItsDrawnWidth) {
    // The full width is 500, so the drawn width is 500 * 0.75 = 375.
    panel->transform().SetLocalScale({0.75f, 0.75f});
    tasks.SetTaskClick();
    Advance(0.3);
    EXPECT_FLOAT_EQ(panel->anchoredPosition().x, -375.0f);
}

// The list grows with its rows; real rows take the goal line's place.
TEST_F(TaskPanelTest, ThePanelGrowsWithItsRowsInPlaceOfTheGoalLine) {
    tasks.ShowGoal("Finish the tasks", *root);
    // Height with the goal line alone. Three rows then add only two row heights, because the first
    // of them fills the goal line's place.
    const float one = panel->size().y;
    tasks.LoadTaskMiniGames({MissionIngameName::Wiring, MissionIngameName::Camera, MissionIngameName::PutBox},
                            *root);
    Advance(0.05);
    EXPECT_EQ(tasks.taskSlotlist.size(), 3u);
    EXPECT_FLOAT_EQ(panel->size().y, one + 2 * TaskPanel::kRowHeight);
    tasks.ShowGoal("Finish the tasks", *root);
    EXPECT_EQ(tasks.taskSlotlist.size(), 3u) << "no goal line over real rows";
}

TEST(TaskPanelFitTest, AListThatWouldReachTheStickIsDrawnSmaller) {
    // The three results fit (700 - 400) / height, capped at 1. The room is 300: a list of 200
    // stays at 1 and is not enlarged to 1.5, while one of 400 shrinks to 0.75.
    EXPECT_FLOAT_EQ(TaskPanelFit::FitScale(700, 200, 400), 1.0f) << "clear of it";
    EXPECT_FLOAT_EQ(TaskPanelFit::FitScale(700, 400, 400), 0.75f);
    EXPECT_FLOAT_EQ(TaskPanelFit::FitScale(700, 340, 400), 300.0f / 340.0f);
}

// The list shows the night's tasks for a while and then leaves the world clear, unless the player
// has used the tab.
TEST_F(TaskPanelTest, TheListSlidesAwayAfterTheFirstSeconds) {
    tasks.HideAfterAWhile(*tab);
    Advance(TaskPanel::kShowSeconds - 0.1);
    EXPECT_TRUE(tasks.isDisplayTask);
    Advance(0.6);
    EXPECT_FALSE(tasks.isDisplayTask);

    // A fresh TaskPanel over the same rect, with no earlier presses. Two presses leave
    // isDisplayTask as it began, so only the memory of the tab having been used can keep the list
    // from hiding.
    TaskPanel other;
    other.taskPanel = panel;
    other.SetTaskClick();  // hidden by hand
    other.SetTaskClick();  // and back
    Advance(0.3);
    other.HideAfterAWhile(*tab);
    Advance(TaskPanel::kShowSeconds + 0.5);
    EXPECT_TRUE(other.isDisplayTask) << "the player chose to keep it";
}

TEST_F(TaskPanelTest, RowsCountToTheirTotalAndLightUpOnceThere) {
    struct Case {
        const char* kind;
        std::function<void(TaskSlot&)> load;
        std::function<void(TaskSlot&)> update;
        std::string label;
    };
    const Case cases[] = {
        {"catch", [](TaskSlot& row) { row.LoadDataCharMonster(2); },
         [](TaskSlot& row) { row.UpdateTaskMonster(); }, "Kill all characters "},
        {"machine", [](TaskSlot& row) { row.LoadDataTaskMachine(2); },
         [](TaskSlot& row) { row.UpdateTaskMachine(); }, "Touch to machine "},
    };
    // Both kinds of row take the same walk. A total of 2 is the smallest that has a step in
    // between, where the row must not yet have moved up.
    for (const Case& c : cases) {
        tasks.ShowGoal("goal", *root);  // a line above, so moving to the top shows
        TaskSlot& row = TaskSlot::Create(*tasks.scrollTask);
        c.load(row);
        EXPECT_EQ(row.txtTaskDes->text, c.label + "(0/2)") << c.kind;
        c.update(row);
        EXPECT_EQ(row.txtTaskDes->text, c.label + "(1/2)") << c.kind;
        EXPECT_NE(row.transform().GetSiblingIndex(), 0) << c.kind;
        const Color before = row.txtTaskDes->color();
        c.update(row);
        EXPECT_EQ(row.txtTaskDes->text, c.label + "(2/2)") << c.kind;
        EXPECT_NE(row.txtTaskDes->color(), before) << c.kind << ": a finished row lights up";
        EXPECT_EQ(row.transform().GetSiblingIndex(), 0) << c.kind << ": and goes to the top";
        c.update(row);
        EXPECT_EQ(row.txtTaskDes->text, c.label + "(2/2)") << c.kind << ": the count stops at the total";
        Advance(0.3);
        EXPECT_TRUE(row.tweenAnim.IsPlaying()) << c.kind;
        Advance(2.0);
        EXPECT_FALSE(row.tweenAnim.IsPlaying()) << c.kind << ": the highlight rests after two seconds";
        Destroy(&row.gameObject());
    }
}

TEST_F(TaskPanelTest, TheGoalLineIsWrittenOverNotAddedTwice) {
    tasks.ShowGoal("Finish the tasks", *root);
    tasks.ShowGoal("Reach the finish first", *root);
    // Fatal on purpose: the lines below call front(), which needs a list that is not empty.
    ASSERT_EQ(tasks.taskSlotlist.size(), 1u);
    EXPECT_EQ(tasks.taskSlotlist.front()->txtTaskDes->text, "Reach the finish first");
    // The root is what ShowGoal is given, yet the line has to end up under scrollTask.
    EXPECT_EQ(&tasks.taskSlotlist.front()->transform().parent()->gameObject(), tasks.scrollTask.Get());
}

}  // namespace
}  // namespace tikkel
