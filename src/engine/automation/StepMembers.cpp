/*
 * Checks and converts members of a script step for the step factories. The named readers put the
 * fallback in `out` first, then replace it only with a usable value. WindowPoint instead takes the
 * value itself, has no fallback and leaves the error text to its caller.
 */
#include "engine/automation/StepMembers.h"

#include <nlohmann/json.hpp>

namespace tikkel::StepMembers {
namespace {

// Appended rather than prefixed: g++ 12 at -O3 warns falsely (-Wrestrict) on "text" + std::string.
std::string MemberError(const char* member, const char* must) {
    return std::string("\"").append(member).append("\" must be ").append(must);
}

bool NonNegative(const nlohmann::ordered_json& step, const char* member, double fallback, double& out,
                 std::string& error, const char* what) {
    // Set before any check, so `out` holds the fallback even when the call returns false.
    out = fallback;
    if (!step.contains(member)) return true;
    const auto& value = step[member];
    // The type is tested first because get<double>() throws on a string, for instance.
    if (!value.is_number() || value.get<double>() < 0.0) {
        error = MemberError(member, what);
        return false;
    }
    out = value.get<double>();
    return true;
}

}  // namespace

bool Seconds(const nlohmann::ordered_json& step, const char* member, double fallback, double& out,
             std::string& error) {
    return NonNegative(step, member, fallback, out, error, "a number of seconds, 0 or more");
}

bool Distance(const nlohmann::ordered_json& step, const char* member, double fallback, double& out,
              std::string& error) {
    return NonNegative(step, member, fallback, out, error, "a distance in world units, 0 or more");
}

bool Flag(const nlohmann::ordered_json& step, const char* member, bool fallback, bool& out,
          std::string& error) {
    out = fallback;
    if (!step.contains(member)) return true;
    if (!step[member].is_boolean()) {
        error = MemberError(member, "true or false");
        return false;
    }
    out = step[member].get<bool>();
    return true;
}

bool WindowPoint(const nlohmann::ordered_json& value, Vector2& out) {
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number())
        return false;
    out = {value[0].get<float>(), value[1].get<float>()};
    // Both edges count as inside. `out` is already written by now: [1.2, 0.5] returns false but
    // leaves that point in it.
    return out.x >= 0.0f && out.x <= 1.0f && out.y >= 0.0f && out.y <= 1.0f;
}

}  // namespace tikkel::StepMembers
