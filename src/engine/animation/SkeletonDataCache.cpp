/*
 * Keeps one process-wide map from asset path to parsed rig. The first request for a path reads and
 * parses the file, and later requests return the stored pointer, null included, without touching
 * the disk.
 */
#include "engine/animation/SkeletonDataCache.h"

#include <map>
#include <string>
#include <vector>

#include "engine/animation/SkeletonData.h"
#include "engine/animation/SkeletonJson.h"
#include "engine/system/FileSystem.h"
#include "engine/system/Log.h"

namespace tikkel {
namespace {

// Failed loads are remembered as null so the problem is reported once.
std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>>& Entries() {
    static std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>> entries;
    return entries;
}

}  // namespace

std::shared_ptr<const SkeletonData> SkeletonDataCache::Get(std::string_view assetPath) {
    auto& entries = Entries();
    // The map's std::less<> lets a string_view be looked up without building a std::string.
    if (const auto it = entries.find(assetPath); it != entries.end()) return it->second;
    std::shared_ptr<const SkeletonData> data;
    if (const auto text = FileSystem::ReadAsset(assetPath)) {
        std::vector<std::string> errors;
        data = SkeletonJson::Read(*text, assetPath, errors);
        for (const std::string& e : errors) Log::Error("Rig " + e);
    } else {
        Log::Error("Rig " + std::string(assetPath) + ": file not found");
    }
    entries.emplace(std::string(assetPath), data);
    return data;
}

void SkeletonDataCache::Clear() {
    // Rigs still held by a shared_ptr elsewhere stay alive. The next Get of a path reads its file
    // again, even one that failed before.
    Entries().clear();
}

}  // namespace tikkel
