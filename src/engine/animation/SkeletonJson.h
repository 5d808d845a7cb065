#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tikkel {

class SkeletonData;

// Reads rig files (the format is described in assets/rigs/README.md).
class SkeletonJson {
public:
    // Null with every problem listed when the rig is broken; each message names `source` and the item.
    static std::shared_ptr<SkeletonData> Read(std::string_view text, std::string_view source,
                                              std::vector<std::string>& errors);
};

}  // namespace tikkel
