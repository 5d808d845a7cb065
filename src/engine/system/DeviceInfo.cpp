#include "engine/system/DeviceInfo.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "engine/system/AppIdentity.h"
#include "engine/system/FileSystem.h"
#include "engine/system/Random.h"

namespace tikkel {
namespace {

uint64_t Fnv1a(std::string_view text, uint64_t seed) {
    uint64_t hash = 1469598103934665603ull ^ seed;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    // Final avalanche so nearby inputs give unrelated digits.
    hash ^= hash >> 33;
    hash *= 0xff51afd7ed558ccdull;
    hash ^= hash >> 33;
    return hash;
}

std::string HexDigest(std::string_view text) {
    std::string digits;
    char buffer[17];
    for (uint64_t part = 0; part < 3; ++part) {
        std::snprintf(buffer, sizeof buffer, "%016llx",
                      static_cast<unsigned long long>(Fnv1a(text, 0x9e3779b97f4a7c15ull * (part + 1))));
        digits += buffer;
    }
    return digits.substr(0, 40);
}

std::optional<std::string> MachineId() {
    for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        if (auto text = FileSystem::ReadFile(path)) {
            while (!text->empty() && (text->back() == '\n' || text->back() == ' ')) text->pop_back();
            if (!text->empty()) return text;
        }
    }
    return std::nullopt;
}

// Without a machine id, a random one is made once and kept in the data folder.
std::string StoredRandomId() {
    const auto file = FileSystem::DataDirectory() / "device-id";
    if (auto text = FileSystem::ReadFile(file); text && text->size() >= 8) return *text;
    std::string id;
    std::random_device device;
    for (int i = 0; i < 4; ++i) id += std::to_string(device());
    FileSystem::WriteFileAtomic(file, id);
    return id;
}

}  // namespace

std::string DeviceInfo::UniqueIdentifier() {
    if (const char* env = AppIdentity::Environment("DEVICE_ID")) return env;
    // Salted with the app's folder name, so two apps on one machine get unrelated identifiers.
    static const std::string cached = [] {
        const auto machine = MachineId();
        return HexDigest(AppIdentity::Get().dataFolder + ":" + (machine ? *machine : StoredRandomId()));
    }();
    return cached;
}

}  // namespace tikkel
