#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/math/Vector2.h"

namespace tikkel {

// Reading a script step's members, with one wording of the errors for every step kind. Each returns
// false and says why in `error` when the member is there but unusable; a missing member takes the
// fallback.
namespace StepMembers {

bool Seconds(const nlohmann::ordered_json& step, const char* member, double fallback, double& out,
             std::string& error);
bool Distance(const nlohmann::ordered_json& step, const char* member, double fallback, double& out,
              std::string& error);
bool Flag(const nlohmann::ordered_json& step, const char* member, bool fallback, bool& out,
          std::string& error);
// [x, y] as fractions of the window, from its top-left corner: [0.5, 0.5] is the middle.
bool WindowPoint(const nlohmann::ordered_json& value, Vector2& out);

}  // namespace StepMembers
}  // namespace tikkel
