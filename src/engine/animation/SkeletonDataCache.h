#pragma once

#include <memory>
#include <string_view>

namespace tikkel {

class SkeletonData;

// Rigs from the assets folder by path ("rigs/tikkel.json"), read once and shared by every skeleton.
class SkeletonDataCache {
public:
    // Null when the file is missing or broken; the problems are logged once, naming the file and item.
    static std::shared_ptr<const SkeletonData> Get(std::string_view assetPath);
    static void Clear();
};

}  // namespace tikkel
