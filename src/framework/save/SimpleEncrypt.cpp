/*
 * Scrambles a string in place by XOR, so the same call also restores it.
 */
#include "framework/save/SimpleEncrypt.h"

#include "engine/system/DeviceInfo.h"

namespace tikkel {

void ScrambleWithKey(std::string& data, std::string_view key) {
    // Without this return, the modulo below would divide by zero.
    if (key.empty()) return;
    for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<char>(data[i] ^ key[i % key.size()]);
}

void SimpleEncrypt(std::string& data) {
    ScrambleWithKey(data, DeviceInfo::UniqueIdentifier());
}

}  // namespace tikkel
