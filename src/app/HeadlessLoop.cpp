/*
 * Steps the engine without a window until it quits, the script finishes, the demo's time is up or
 * the start scene has settled, then reports and returns the exit status. A screenshot is one extra
 * frame stepped after the loop, so it shows the state in which the run ended. The frame counter
 * and the script's exit status defined here serve the windowed loop as well.
 */
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "app/GameLoops.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/render/RenderSystem.h"

namespace tikkel {
namespace {
// About 480 steps of the 60 fps clock.
constexpr double kDemoSeconds = 8.0;

// Draws one more frame into the picture file; false (and said why) when it cannot be written.
bool TakeScreenshot(Engine& engine, RenderSystem& render, const std::string& path) {
    // The callback writes to this local, so it has to run within the step below. If that step does
    // not call it, `written` stays false and the screenshot counts as failed.
    bool written = false;
    render.RequestCapture(path, [&](bool ok, const std::string& error) {
        written = ok;
        if (!ok) std::fprintf(stderr, "tikkel: screenshot failed: %s\n", error.c_str());
    });
    engine.StepHeadless();
    return written;
}
}  // namespace

void StartSceneFrames::Frame(Engine& engine) {
    // Loading sets the count back to zero, so only frames in an unbroken row count towards
    // settling.
    if (engine.scenes().IsLoading() || !SceneManager::GetActiveScene().IsValid())
        frames_ = 0;
    else
        ++frames_;
}

int RunHeadless(Engine& engine, const AppOptions& options, const ScriptRunner* script) {
    auto renderSystem = RenderSystem::CreateHeadless(options.width, options.height);
    if (!renderSystem) return 1;
    RenderSystem* render = engine.AddSystem(std::move(renderSystem));
    render->SetDrawOnlyForCaptures(true);

    const auto started = std::chrono::steady_clock::now();
    std::vector<std::string> scenesSeen;
    const int listener =
        SceneManager::AddSceneLoadedListener([&](const Scene& s) { scenesSeen.push_back(s.name); });
    // With no script, a plain run is a demo and a run with only --screenshot is not: it stops once
    // the scene settles. Giving --screenshot and --demo together plays the full 8 seconds first. A
    // script always rules the demo out.
    const bool demo = !script && (!options.screenshot || options.demo);
    StartSceneFrames startFrames;
    while (!engine.quitRequested()) {
        engine.StepHeadless();
        startFrames.Frame(engine);
        if (script && script->finished()) break;
        if (demo && Time::unscaledTime() >= kDemoSeconds) break;
        if (!script && !demo && startFrames.settled()) break;
    }
    // The listener holds a reference to the local `scenesSeen`, so it must be gone before this
    // function returns.
    SceneManager::RemoveSceneLoadedListener(listener);
    // Under a script, --demo sets no time limit but still prints this report.
    if (demo || options.demo) {
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        std::string path;
        for (const auto& name : scenesSeen) path += (path.empty() ? "" : " -> ") + name;
        std::printf("demo: ran %llu frames (%.1f s of game time) in %.0f ms of wall time\n",
                    static_cast<unsigned long long>(Time::frameCount()), Time::unscaledTime(), wall * 1000.0);
        std::printf("demo: scenes %s; now in %s\n", path.empty() ? "(none)" : path.c_str(),
                    SceneManager::GetActiveScene().name.c_str());
    }
    // Comes before the screenshot, so a failed script writes no picture.
    if (script && script->failed()) return ScriptExitCode(engine, script);
    if (options.screenshot && !TakeScreenshot(engine, *render, *options.screenshot)) return 1;
    return engine.exitCode();
}

// Accepts a null script. The status is the engine's in every case; a failure only adds the
// message.
int ScriptExitCode(Engine& engine, const ScriptRunner* script) {
    if (script && script->failed()) std::fprintf(stderr, "tikkel: script %s\n", script->failure().c_str());
    return engine.exitCode();
}

}  // namespace tikkel
