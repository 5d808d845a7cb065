/*
 * Turns a tile layer's text into ids in up to three steps: base64 to bytes, inflation if
 * compressed, then four bytes to each id. The expected size of tileCount * 4 bytes caps the
 * inflated output and is checked once more before the ids are put together. A failure at any step
 * ends the decoding with nullopt and an error text from Decode.
 */
#include "engine/tiled/TileDataDecoder.h"

#include <zlib.h>

#include <array>

namespace tikkel {

namespace {

// Both markers are negative, so they cannot be mistaken for a digit value of 0 to 63.
constexpr int kInvalid = -1;
constexpr int kSkip = -2;

constexpr std::array<int, 256> MakeBase64Table() {
    // '=' has no entry and stays invalid, which is why DecodeBase64 handles it before the lookup.
    std::array<int, 256> table{};
    for (int& v : table) v = kInvalid;
    const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (int i = 0; i < 64; ++i) table[static_cast<unsigned char>(alphabet[i])] = i;
    for (char c : {' ', '\n', '\r', '\t'}) table[static_cast<unsigned char>(c)] = kSkip;
    return table;
}

constexpr std::array<int, 256> kBase64 = MakeBase64Table();

// Inflates a zlib or gzip stream (the header tells which).
std::optional<std::vector<uint8_t>> Inflate(const std::vector<uint8_t>& input, size_t expectedSize,
                                            std::string& error) {
    std::vector<uint8_t> output(expectedSize);
    z_stream stream{};
    // 15 is the largest window; adding 32 makes zlib detect the zlib or gzip header by itself.
    if (inflateInit2(&stream, 15 + 32) != Z_OK) {
        error = "cannot start decompression";
        return std::nullopt;
    }
    stream.next_in = const_cast<Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());
    stream.next_out = output.data();
    stream.avail_out = static_cast<uInt>(output.size());
    // The buffer never grows, so a stream that holds more than expected cannot reach its end and
    // fails here. A shorter one succeeds and is caught by the size check in Decode.
    const int result = inflate(&stream, Z_FINISH);
    const size_t produced = stream.total_out;
    inflateEnd(&stream);
    if (result != Z_STREAM_END) {
        error = result == Z_BUF_ERROR || result == Z_OK ? "compressed tile data has the wrong size"
                                                        : "compressed tile data is corrupt";
        return std::nullopt;
    }
    output.resize(produced);
    return output;
}

}  // namespace

std::optional<std::vector<uint8_t>> TileDataDecoder::DecodeBase64(std::string_view text) {
    std::vector<uint8_t> bytes;
    bytes.reserve(text.size() * 3 / 4);
    uint32_t buffer = 0;
    int bits = 0;
    size_t padding = 0;
    for (char c : text) {
        if (c == '=') {
            ++padding;
            continue;
        }
        const int value = kBase64[static_cast<unsigned char>(c)];
        if (value == kSkip) continue;
        // Once a '=' was seen, only more '=' or whitespace may follow.
        if (value == kInvalid || padding > 0) return std::nullopt;
        // For "TQ==" the values 19 and 16 give 1232 with 12 bits; shifting out 4 leaves 77, the
        // byte 'M'. Older bits that run off the top have already been written.
        buffer = (buffer << 6) | static_cast<uint32_t>(value);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            bytes.push_back(static_cast<uint8_t>((buffer >> bits) & 0xff));
        }
    }
    // Six bits left over mean a lone last character, as in "TWFuT", which is too little for a
    // byte.
    if (padding > 2 || bits >= 6) return std::nullopt;
    return bytes;
}

std::optional<std::vector<uint32_t>> TileDataDecoder::Decode(std::string_view base64,
                                                             std::string_view compression, size_t tileCount,
                                                             std::string& error) {
    std::optional<std::vector<uint8_t>> bytes = DecodeBase64(base64);
    if (!bytes) {
        error = "tile data is not valid base64";
        return std::nullopt;
    }
    if (compression == "zlib" || compression == "gzip") {
        bytes = Inflate(*bytes, tileCount * 4, error);
        if (!bytes) return std::nullopt;
    } else if (!compression.empty()) {
        error = "tile data compression '" + std::string(compression) + "' is not supported";
        return std::nullopt;
    }
    if (bytes->size() != tileCount * 4) {
        error = "tile data holds " + std::to_string(bytes->size() / 4) + " tiles, the layer needs " +
                std::to_string(tileCount);
        return std::nullopt;
    }
    std::vector<uint32_t> tiles(tileCount);
    for (size_t i = 0; i < tileCount; ++i) {
        const uint8_t* b = bytes->data() + i * 4;
        // Shifting by position gives the same id on any host byte order: 05 00 00 80 becomes
        // 0x80000005.
        tiles[i] = uint32_t{b[0]} | (uint32_t{b[1]} << 8) | (uint32_t{b[2]} << 16) | (uint32_t{b[3]} << 24);
    }
    return tiles;
}

}  // namespace tikkel
