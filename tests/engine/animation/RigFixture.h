/*
 * Supplies a small rig as JSON text, and a function that reads it into skeleton data for the tests
 * that include this header. Those tests hard-code its numbers and image names, such as the arm's x
 * of 1 and its rotation of 10, so an edit to the text usually means an edit to their expectations.
 * Both definitions are inline, so several test files can include them and still link.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/SkeletonData.h"
#include "engine/animation/SkeletonJson.h"

namespace tikkel::test {

// A two-bone rig with skins that overlap, a looping walk with footsteps, a short jump and a blink.
inline const char* kSmallRig = R"({
  "skeleton": {"name": "small", "images": "art/"},
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 1, "rotation": 10}],
  "slots": [{"name": "body", "bone": "root", "attachment": "body"},
            {"name": "hat", "bone": "arm", "attachment": "hat"}],
  "skins": {
    "default": {"body": {"body": {"image": "body.svg"}}, "hat": {"hat": {"image": "hat.svg"}, "bow": {"image": "bow.svg"}}},
    "red": {"body": {"body": {"image": "body_red.svg"}}},
    "cap": {"body": {"body": {"image": "body_cap.svg"}}, "hat": {"hat": {"image": "cap.svg"}}}
  },
  "events": {"step": {"int": 1, "string": "left"}},
  "animations": {
    "walk": {"duration": 1, "bones": {"arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 90}]}},
             "events": [{"time": 0, "name": "step"}, {"time": 0.5, "name": "step", "int": 2, "string": "right"}]},
    "jump": {"duration": 0.4, "bones": {"root": {"translate": [{"time": 0, "x": 0, "y": 0, "curve": "stepped"}, {"time": 0.4, "x": 0, "y": 2}]}}},
    "blink": {"duration": 0.5, "slots": {"hat": {"attachment": [{"time": 0.2, "name": "bow"}],
                                                "color": [{"time": 0, "color": "ff000080"}]}}},
    "ease": {"bones": {"arm": {"scale": [{"time": 0, "x": 1, "y": 1, "curve": [0.5, 0, 0.5, 1]}, {"time": 2, "x": 3, "y": 3}]}}}
  }
})";

// Parses the text anew on each call, so a test gets its own reading of the rig. A mistake in the
// text shows up as a failure of the test that called this.
inline std::shared_ptr<const SkeletonData> SmallRig() {
    std::vector<std::string> errors;
    auto data = SkeletonJson::Read(kSmallRig, "small.json", errors);
    EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front());
    return data;
}

}  // namespace tikkel::test
