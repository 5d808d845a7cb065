/*
 * Keeps one JSON object in memory and mirrors it to disk. The first access loads it, getters look
 * a key up and check its type, and each change rewrites the whole file. Reloading drops the memory
 * copy without writing, which loses nothing because changes were already written.
 */
#include "engine/system/Preferences.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/system/FileSystem.h"
#include "engine/system/JsonText.h"
#include "engine/system/Log.h"

namespace tikkel {
namespace {

using Json = nlohmann::ordered_json;

std::filesystem::path PreferencesFile() {
    return FileSystem::DataDirectory() / "preferences.json";
}

// Empty means "not read yet", which differs from a loaded store with no keys.
std::optional<Json>& Cache() {
    static std::optional<Json> cache;
    return cache;
}

// A missing file gives an empty object silently; unparsable text or a non-object such as [1,2]
// also logs a warning.
Json& Store() {
    auto& cache = Cache();
    if (!cache) {
        cache = Json::object();
        if (auto text = FileSystem::ReadFile(PreferencesFile())) {
            Json parsed;
            std::string error = "not a JSON object";
            if (ParseJsonText(*text, parsed, error) && parsed.is_object())
                cache = std::move(parsed);
            else
                Log::Warning("Preferences file " + PreferencesFile().string() + " is unreadable (" + error +
                             "); starting empty");
        }
    }
    return *cache;
}

void Persist() {
    FileSystem::WriteFileAtomic(PreferencesFile(), Store().dump());
}

// The pointer leads into the cached object, so use it before the next change or Reload.
const Json* Find(std::string_view key) {
    const Json& store = Store();
    auto it = store.find(std::string(key));
    return it == store.end() ? nullptr : &*it;
}

}  // namespace

// Types are not converted: a stored 2.5 or "7" yields the default.
int Preferences::GetInt(std::string_view key, int defaultValue) {
    const Json* v = Find(key);
    return v && v->is_number_integer() ? v->get<int>() : defaultValue;
}

void Preferences::SetInt(std::string_view key, int value) {
    Store()[std::string(key)] = value;
    Persist();
}

// Accepts integers too, so a 5 stored by SetInt reads as 5.0f.
float Preferences::GetFloat(std::string_view key, float defaultValue) {
    const Json* v = Find(key);
    return v && v->is_number() ? v->get<float>() : defaultValue;
}

void Preferences::SetFloat(std::string_view key, float value) {
    Store()[std::string(key)] = static_cast<double>(value);
    Persist();
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
    const Json* v = Find(key);
    return v && v->is_string() ? v->get<std::string>() : std::string(defaultValue);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Store()[std::string(key)] = std::string(value);
    Persist();
}

// True whatever the value's type, even where a getter would return its default.
bool Preferences::HasKey(std::string_view key) {
    return Find(key) != nullptr;
}

// Deleting an absent key skips the file write.
void Preferences::DeleteKey(std::string_view key) {
    if (Store().erase(std::string(key)) > 0) Persist();
}

void Preferences::DeleteAll() {
    Store() = Json::object();
    Persist();
}

void Preferences::Reload() {
    Cache().reset();
}

}  // namespace tikkel
