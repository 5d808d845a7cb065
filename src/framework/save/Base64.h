#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tikkel {

// Standard alphabet with padding.
std::string Base64Encode(std::string_view bytes);
// Nothing when the text is not valid Base64.
std::optional<std::string> Base64Decode(std::string_view text);

}  // namespace tikkel
