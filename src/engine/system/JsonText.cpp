#include "engine/system/JsonText.h"

#include <nlohmann/json.hpp>

namespace tikkel {
namespace {

// How deep arrays and objects nest, stopping as soon as the limit is passed. A scan of the text rather
// than a parser callback: the library's callback parser rescans an array for every object it ends,
// which turns a long list of small objects into minutes of work.
bool NestsWithin(std::string_view text, size_t maxDepth) {
    size_t depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth) return false;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return true;
}

template <class Json>
bool Parse(std::string_view text, Json& out, std::string& error, JsonLimits limits) {
    if (text.size() > limits.maxBytes) {
        error = "the text is larger than " + std::to_string(limits.maxBytes) + " bytes";
        return false;
    }
    // Refused before the parse, so the document never grows deep enough for a recursive walk (dump,
    // compare) to overflow the stack.
    if (!NestsWithin(text, limits.maxDepth)) {
        error = "the text nests deeper than " + std::to_string(limits.maxDepth) + " levels";
        return false;
    }
    Json parsed = Json::parse(text, nullptr, false);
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
