/*
 * Turns bytes into padded Base64 text and back, working on 24-bit groups of three bytes and four
 * characters. Both directions share one alphabet: encoding indexes it, and decoding uses a reverse
 * table built from it at compile time.
 */
#include "framework/save/Base64.h"

#include <array>
#include <cstdint>

namespace tikkel {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<int8_t, 256> MakeDecodeTable() {
    std::array<int8_t, 256> table{};
    // -1 marks a byte outside the alphabet, '=' included, so a misplaced '=' is refused by the
    // decoder.
    table.fill(-1);
    for (size_t i = 0; i < kAlphabet.size(); ++i)
        table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int8_t>(i);
    return table;
}

}  // namespace

std::string Base64Encode(std::string_view bytes) {
    std::string out;
    // Rounds up to whole groups: 4 bytes need (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const size_t left = bytes.size() - i;
        // The unsigned char cast keeps a byte such as 0xff from sign-extending over the
        // neighbouring bits.
        uint32_t chunk = static_cast<uint32_t>(static_cast<unsigned char>(bytes[i])) << 16;
        if (left > 1) chunk |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8;
        if (left > 2) chunk |= static_cast<unsigned char>(bytes[i + 2]);
        out += kAlphabet[(chunk >> 18) & 63];
        out += kAlphabet[(chunk >> 12) & 63];
        out += left > 1 ? kAlphabet[(chunk >> 6) & 63] : '=';
        out += left > 2 ? kAlphabet[chunk & 63] : '=';
    }
    return out;
}

std::optional<std::string> Base64Decode(std::string_view text) {
    static constexpr auto kTable = MakeDecodeTable();
    if (text.size() % 4 != 0) return std::nullopt;
    std::string out;
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        // Padding counts only at the end of the last group: "TWE=" gives 1 and "TQ==" gives 2, but
        // "TQ=A" gives 0 and its '=' then fails the table lookup.
        const int padding = last ? (text[i + 3] == '=') + (text[i + 2] == '=' && text[i + 3] == '=') : 0;
        uint32_t chunk = 0;
        for (int k = 0; k < 4 - padding; ++k) {
            const int8_t value = kTable[static_cast<unsigned char>(text[i + static_cast<size_t>(k)])];
            if (value < 0) return std::nullopt;
            chunk |= static_cast<uint32_t>(value) << (18 - 6 * k);
        }
        out += static_cast<char>((chunk >> 16) & 0xff);
        if (padding < 2) out += static_cast<char>((chunk >> 8) & 0xff);
        if (padding < 1) out += static_cast<char>(chunk & 0xff);
    }
    return out;
}

}  // namespace tikkel
