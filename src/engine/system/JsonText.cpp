#include "engine/system/JsonText.h"

#include <nlohmann/json.hpp>

namespace tikkel {
namespace {

template <class Json>
bool Parse(std::string_view text, Json& out, std::string& error, JsonLimits limits) {
    if (text.size() > limits.maxBytes) {
        error = "the text is larger than " + std::to_string(limits.maxBytes) + " bytes";
        return false;
    }
    // The callback sees each value's depth as it is read; values past the limit are dropped at once,
    // so the document never grows deep enough for a recursive walk (dump, compare) to overflow.
    bool tooDeep = false;
    const auto bound = [&](int depth, typename Json::parse_event_t, Json&) {
        if (static_cast<size_t>(depth) < limits.maxDepth) return true;
        tooDeep = true;
        return false;
    };
    Json parsed = Json::parse(text, bound, false);
    if (tooDeep) {
        error = "the text nests deeper than " + std::to_string(limits.maxDepth) + " levels";
        return false;
    }
    if (parsed.is_discarded()) {
        error = "not valid JSON";
        return false;
    }
    out = std::move(parsed);
    return true;
}

}  // namespace

bool ParseJsonText(std::string_view text, nlohmann::json& out, std::string& error, JsonLimits limits) {
    return Parse(text, out, error, limits);
}

bool ParseJsonText(std::string_view text, nlohmann::ordered_json& out, std::string& error,
                   JsonLimits limits) {
    return Parse(text, out, error, limits);
}

}  // namespace tikkel
