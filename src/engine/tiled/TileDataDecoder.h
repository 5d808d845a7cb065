#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tikkel {

// Turns the base64 text of a tile layer, optionally zlib- or gzip-compressed, into tile ids
// (little-endian 32-bit words).
class TileDataDecoder {
public:
    static std::optional<std::vector<uint8_t>> DecodeBase64(std::string_view text);
    // compression: "" (none), "zlib" or "gzip"; anything else is an error.
    static std::optional<std::vector<uint32_t>> Decode(std::string_view base64, std::string_view compression,
                                                       size_t tileCount, std::string& error);
};

}  // namespace tikkel
