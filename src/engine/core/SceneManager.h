#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Scene.h"

namespace tikkel {

class Engine;

// Scenes registered by name with a builder. Loading is single-scene: over the following frames the
// objects of the active scene are destroyed (kept objects survive) and the new scene is built.
class SceneManager {
public:
    explicit SceneManager(Engine& engine) : engine_(engine) {}

    // Registration order is the build order.
    void Register(std::string name, SceneBuilder builder);
    bool Has(std::string_view name) const;

    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    static const Scene& GetActiveScene();
    static int sceneCountInBuildSettings();
    static std::string GetSceneNameByBuildIndex(int buildIndex);
    // Called after each scene has been built.
    static int AddSceneLoadedListener(std::function<void(const Scene&)> listener);
    static void RemoveSceneLoadedListener(int id);

    std::shared_ptr<AsyncOperation> RequestLoad(std::string_view name);
    const Scene& activeScene() const { return active_; }
    bool IsLoading() const { return !pending_.empty(); }
    // Engine side: advances pending loads, once at the start of each frame.
    void ProcessFrame();

private:
    struct Entry {
        std::string name;
        SceneBuilder builder;
    };
    struct PendingLoad {
        int buildIndex;
        std::shared_ptr<AsyncOperation> operation;
        unsigned long long requestedFrame;
        bool unloaded = false;
    };
    int IndexOf(std::string_view name) const;

    Engine& engine_;
    std::vector<Entry> scenes_;
    std::deque<PendingLoad> pending_;
    Scene active_;
    int nextSerial_ = 1;
    int nextListener_ = 1;
    std::vector<std::pair<int, std::function<void(const Scene&)>>> listeners_;
};

}  // namespace tikkel
