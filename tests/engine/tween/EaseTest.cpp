/*
 * Checks the easing curves by calling Evaluate directly, without running a tween. One test goes
 * through the whole list for the end values, one compares chosen curves with values worked out by
 * hand, and one confirms that curves meant to leave the 0 to 1 range do so.
 */
#include <gtest/gtest.h>

#include "engine/tween/Ease.h"

namespace tikkel {
namespace {

// Kept by hand: a new curve has to be added here or the end-point test won't see it.
constexpr Ease kAllEases[] = {
    Ease::Linear,      Ease::InSine,    Ease::OutSine,    Ease::InOutSine,    Ease::InQuad,   Ease::OutQuad,
    Ease::InOutQuad,   Ease::InCubic,   Ease::OutCubic,   Ease::InOutCubic,   Ease::InQuart,  Ease::OutQuart,
    Ease::InOutQuart,  Ease::InQuint,   Ease::OutQuint,   Ease::InOutQuint,   Ease::InExpo,   Ease::OutExpo,
    Ease::InOutExpo,   Ease::InCirc,    Ease::OutCirc,    Ease::InOutCirc,    Ease::InBack,   Ease::OutBack,
    Ease::InOutBack,   Ease::InElastic, Ease::OutElastic, Ease::InOutElastic, Ease::InBounce, Ease::OutBounce,
    Ease::InOutBounce,
};

TEST(Ease, EveryCurveIsExactlyZeroAndOneAtItsEnds) {
    for (Ease ease : kAllEases) {
        // Adds the curve's number to a failure message, which otherwise wouldn't tell which pass
        // of the loop failed.
        SCOPED_TRACE(static_cast<int>(ease));
        // Exact comparison on purpose: a tween must land on its target, not a rounding error away
        // from it.
        EXPECT_EQ(Evaluate(ease, 0.0f), 0.0f);
        EXPECT_EQ(Evaluate(ease, 1.0f), 1.0f);
        // Outside the range the ends hold.
        EXPECT_EQ(Evaluate(ease, -0.5f), 0.0f);
        EXPECT_EQ(Evaluate(ease, 1.5f), 1.0f);
    }
}

TEST(Ease, CurvesHaveTheirShapeInBetween) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // Worked values: OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75, InOutQuad at 0.25 is 2 * 0.25 * 0.25
    // = 0.125, and InSine at 0.5 is 1 - cos(45°) = 0.29289.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},     {Ease::InQuad, 0.5f, 0.25f},    {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InCubic, 0.5f, 0.125f},  {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InSine, 0.5f, 0.29289f},   {Ease::InOutSine, 0.5f, 0.5f},  {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InOutCubic, 0.5f, 0.5f},   {Ease::InQuart, 0.5f, 0.0625f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-4f);
    }
}

TEST(Ease, BackAndElasticOvershoot) {
    EXPECT_LT(Evaluate(Ease::InBack, 0.2f), 0.0f);
    EXPECT_GT(Evaluate(Ease::OutBack, 0.8f), 1.0f);
    bool outside = false;
    // The elastic curve swings around 1, so it is sampled in steps of 0.05 and a single sample
    // above 1 is enough.
    for (float t = 0.05f; t < 1.0f; t += 0.05f) outside |= Evaluate(Ease::OutElastic, t) > 1.0f;
    EXPECT_TRUE(outside);
}

}  // namespace
}  // namespace tikkel
