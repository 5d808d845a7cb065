#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "app/GameLoops.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace tikkel {
namespace {
constexpr double kDemoSeconds = 8.0;
}

int RunHeadless(Engine& engine, const AppOptions& options, const ScriptRunner* script) {
    const auto started = std::chrono::steady_clock::now();
    std::vector<std::string> scenesSeen;
    const int listener = SceneManager::AddSceneLoadedListener([&](const Scene& s) { scenesSeen.push_back(s.name); });
    const bool demo = !script;
    while (!engine.quitRequested()) {
        engine.StepHeadless();
        if (script && script->finished()) break;
        if (demo && Time::unscaledTime() >= kDemoSeconds) break;
    }
    SceneManager::RemoveSceneLoadedListener(listener);
    if (demo || options.demo) {
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        std::string path;
        for (const auto& name : scenesSeen) path += (path.empty() ? "" : " -> ") + name;
        std::printf("demo: ran %llu frames (%.1f s of game time) in %.0f ms of wall time\n",
                    static_cast<unsigned long long>(Time::frameCount()), Time::unscaledTime(), wall * 1000.0);
        std::printf("demo: scenes %s; now in %s\n", path.empty() ? "(none)" : path.c_str(),
                    SceneManager::GetActiveScene().name.c_str());
    }
    if (script && script->failed()) {
        std::fprintf(stderr, "tikkel: script %s\n", script->failure().c_str());
        return engine.exitCode();
    }
    return engine.exitCode();
}

}  // namespace tikkel
