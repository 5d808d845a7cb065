#pragma once

#include <string>
#include <string_view>

namespace tikkel {

// Scrambles bytes in place with a repeating key: byte i ^= key[i % key length]. Applying it twice
// gives back the input. An empty key leaves the bytes as they are.
void ScrambleWithKey(std::string& data, std::string_view key);

// The same with this device's key (its unique identifier), so a save reads back only where it was made.
void SimpleEncrypt(std::string& data);

}  // namespace tikkel
