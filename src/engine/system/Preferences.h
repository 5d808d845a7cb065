#pragma once

#include <string>
#include <string_view>

namespace tikkel {

// A small key-value store of ints, floats and strings kept in "preferences.json" in the data folder.
// Every change is written at once, so nothing is lost when the game is killed.
class Preferences {
public:
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Forgets what was read, so the next access reads the file again (after the data folder changes).
    static void Reload();
};

}  // namespace tikkel
