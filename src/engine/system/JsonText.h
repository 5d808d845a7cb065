#pragma once

#include <cstddef>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace tikkel {

// Bounds on JSON text read from outside the game (saves, remote answers, scripts, levels). Nothing the
// game writes or ships comes near them; anything past them is refused before it is ever walked.
struct JsonLimits {
    static constexpr size_t kDefaultMaxDepth = 64;
    static constexpr size_t kDefaultMaxBytes = 16u << 20;
    size_t maxDepth = kDefaultMaxDepth;
    size_t maxBytes = kDefaultMaxBytes;
};

// Parses text that may be hostile: false, with the reason in `error`, when it is not valid JSON, is
// larger than `limits.maxBytes` or nests arrays and objects deeper than `limits.maxDepth`. Neither the
// check nor the parse recurses, and both take time in proportion to the text.
bool ParseJsonText(std::string_view text, nlohmann::json& out, std::string& error, JsonLimits limits = {});
bool ParseJsonText(std::string_view text, nlohmann::ordered_json& out, std::string& error,
                   JsonLimits limits = {});

}  // namespace tikkel
