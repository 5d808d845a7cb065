#pragma once

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"

namespace tikkel {

// A headless engine with a screen of a chosen size (no render system: hit tests need only geometry).
class UiFixture : public ::testing::Test {
protected:
    void SetScreen(Vector2 size) { Canvas::SetFallbackScreenSize(size); }
    void TearDown() override { Canvas::SetFallbackScreenSize({1920.0f, 1080.0f}); }
    void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) engine.StepHeadless();
    }
    // A pointer pressed at `from`, moved through `path` and released at the last point.
    void Drag(Vector2 from, std::initializer_list<Vector2> path, int pointer = 1) {
        EventSystem& events = EventSystem::Get();
        events.ProcessPointer(pointer, from, true);
        Vector2 last = from;
        for (Vector2 p : path) events.ProcessPointer(pointer, last = p, true);
        events.ProcessPointer(pointer, last, false);
    }
    void Tap(Vector2 at, int pointer = 1) { Drag(at, {}, pointer); }
    // Screen position of a rectangle's centre.
    static Vector2 Centre(const RectTransform& rt) {
        Vector2 at;
        EXPECT_TRUE(rt.CenterOnScreen(at));
        return at;
    }

    Engine engine;
};

}  // namespace tikkel
