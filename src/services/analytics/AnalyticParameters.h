#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace tikkel {

// A parameter's value as the caller gives it; the analytics adapter converts it by its type.
using AnalyticParameterValue = std::variant<std::string, int32_t, int64_t, float, double, bool>;
// Parameters by name, in the order the caller wrote them.
using AnalyticParameters = std::vector<std::pair<std::string, AnalyticParameterValue>>;

}  // namespace tikkel
