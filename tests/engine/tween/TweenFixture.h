#pragma once

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace tikkel {

// A headless engine on the fixed 60 fps clock; tweens tick after Update every frame.
class TweenFixture : public ::testing::Test {
protected:
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.StepHeadless();
    }
    void TearDown() override { Time::SetTimeScale(1.0f); }

    Engine engine;
};

}  // namespace tikkel
