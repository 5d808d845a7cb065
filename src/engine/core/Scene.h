#pragma once

#include <functional>
#include <memory>
#include <string>

namespace tikkel {

// Fills a freshly loaded scene with its objects.
using SceneBuilder = std::function<void()>;

struct Scene {
    std::string name;
    int buildIndex = -1;
    int serial = 0;  // unique per load; objects carry it
    bool IsValid() const { return serial != 0; }
};

// Progress of a background scene load.
struct AsyncOperation {
    bool isDone = false;
    bool failed = false;
    float progress = 0.0f;
};

}  // namespace tikkel
