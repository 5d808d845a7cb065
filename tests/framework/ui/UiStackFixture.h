/*
 * Shared base for tests of the UI stack. Menus are registered as templates under a test prefix,
 * opened through CanvasManager, and write their calls into a journal that the test reads back. The
 * journal pointer, the stack and the templates are static state outside the fixture, so SetUp
 * prepares them and TearDown undoes them for the next test.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/SdlRuntime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "framework/ui/CanvasManager.h"
#include "tests/support/LogCapture.h"

namespace tikkel::test {

// A menu that writes what happens to it as "identifier:Call" into a shared list.
class RecordingMenu : public BaseUIMenu {
public:
    // Static because templates build the menus, leaving no place to hand each one a list; null
    // turns recording off.
    static inline std::vector<std::string>* journal = nullptr;
    void Init(const MenuParams&) override { Note("Init"); }
    void Pop() override {
        // Noted before the base call, so this entry precedes any that popping causes in other
        // menus.
        Note("Pop");
        BaseUIMenu::Pop();
    }
    // Only records, as "Popup/A:Back" for a menu with identifier "Popup/A"; the menu is not closed
    // here.
    void HandleSafeChoice() override { Note("Back"); }

private:
    void Note(const char* call) {
        if (journal) journal->push_back(UIIdentifier() + ":" + call);
    }
};

// An engine with input, one scene canvas carrying the UI stack, and menu templates under "Test/".
class UiStackFixture : public ::testing::Test {
protected:
    void SetUp() override {
        RecordingMenu::journal = &journal;
        CanvasManager::ResetForTests();
        CanvasManager::DefaultDataPath = "Test/";
        input = engine.AddSystem(std::make_unique<Input>());
        UiFactory::CreateCanvas("Canvas").gameObject().AddComponent<CanvasManager>();
        engine.StepHeadless();
    }
    void TearDown() override {
        for (const std::string& path : templates) Resources::Unregister(path);
        CanvasManager::ResetForTests();
        // The list is destroyed before engine, being declared after it, so the static pointer must
        // be cleared while both still exist.
        RecordingMenu::journal = nullptr;
    }
    // A template at "Test/" + identifier whose menu opens on `layer`.
    void AddMenu(const std::string& identifier, eUILayer layer) {
        templates.push_back("Test/" + identifier);
        // The layer is captured by value because the template runs after AddMenu has returned.
        Resources::Register(templates.back(), [layer](GameObject& root) {
            root.AddComponent<RectTransform>()->Stretch();
            root.AddComponent<RecordingMenu>()->_UILayer = layer;
        });
    }
    void StepFor(double seconds) {
        // Unscaled time still advances at time scale 0. The small tolerance prevents an extra
        // frame when rounding leaves the summed steps just short of the end.
        const double end = Time::unscaledTime() + seconds;
        while (Time::unscaledTime() < end - 1e-9) engine.StepHeadless();
    }
    std::vector<std::string> Opened(eUILayer layer) {
        std::vector<std::string> ids;
        for (BaseUIMenu* menu : CanvasManager::GetAllOpenedUI())
            if (menu->UILayer() == layer) ids.push_back(menu->UIIdentifier());
        return ids;
    }

    SdlRuntime sdl{true};
    LogCapture log;
    Engine engine;
    // Not owned: the engine took the unique_ptr.
    Input* input = nullptr;
    std::vector<std::string> journal;
    std::vector<std::string> templates;
};

}  // namespace tikkel::test
