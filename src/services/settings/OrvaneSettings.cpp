#include "services/settings/OrvaneSettings.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/system/FileSystem.h"
#include "engine/system/Log.h"

namespace tikkel {
namespace {

constexpr const char* kAsset = "OrvaneSettings.json";

std::optional<OrvaneSettings>& Loaded() {
    static std::optional<OrvaneSettings> settings;
    return settings;
}

template <class T>
void Read(const nlohmann::json& json, const char* key, T& field, std::string_view source) {
    if (!json.contains(key)) return;
    try {
        field = json.at(key).get<T>();
    } catch (const nlohmann::json::exception&) {
        Log::Error(std::string(source) + ": \"" + key + "\" has the wrong type");
    }
}

}  // namespace

OrvaneSettings OrvaneSettings::Parse(std::string_view json, std::string_view source) {
    OrvaneSettings settings;
    const nlohmann::json root = nlohmann::json::parse(json, nullptr, false);
    if (!root.is_object()) {
        Log::Error(std::string(source) + ": not a JSON object");
        return settings;
    }
    Read(root, "buildVersion", settings.buildVersion, source);
    Read(root, "useGDPR", settings.useGDPR, source);
    Read(root, "isUseBanner", settings.isUseBanner, source);
    Read(root, "timeLoading", settings.timeLoading, source);
    return settings;
}

const OrvaneSettings& OrvaneSettings::Get() {
    if (!Loaded()) {
        const auto text = FileSystem::ReadAsset(kAsset);
        if (!text) Log::Error(std::string(kAsset) + " is missing; using the built-in settings");
        Loaded() = text ? Parse(*text, kAsset) : OrvaneSettings{};
    }
    return *Loaded();
}

void OrvaneSettings::Set(const OrvaneSettings& settings) {
    Loaded() = settings;
}

}  // namespace tikkel
