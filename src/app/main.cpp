#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>

#include "app/CommandLine.h"
#include "app/GameLoops.h"
#include "app/dev/CharacterTest.h"
#include "app/dev/Gallery.h"
#include "app/dev/HouseAdCheck.h"
#include "app/dev/SkinSheet.h"
#include "engine/audio/AudioSystem.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/pathfinding/PathfindingSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/platform/SdlRuntime.h"
#include "engine/render/RenderSystem.h"
#include "engine/system/FileSystem.h"
#include "engine/system/Random.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiAutomation.h"
#include "framework/audio/EngineSoundBackend.h"
#include "scenes/GameScenes.h"

using namespace tikkel;

namespace {
bool HasDisplay() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}
}  // namespace

int main(int argc, char** argv) {
    AppOptions options;
    std::string error;
    if (!ParseCommandLine(argc, argv, options, error)) {
        std::fprintf(stderr, "tikkel: %s\n%s", error.c_str(), Usage());
        return 2;
    }
    if (options.help) {
        std::printf("%s", Usage());
        return 0;
    }
    if (options.dataDir) FileSystem::SetDataDirectory(*options.dataDir);
    Random::Seed(options.seed ? *options.seed : std::random_device{}());
    const bool headless = options.headless || options.script || !HasDisplay();

    SdlRuntime sdl(headless);
    if (!sdl.ok()) return 1;
    Engine engine(EngineConfig{.headless = headless});
    engine.AddSystem(std::make_unique<PhysicsSystem>());
    engine.AddSystem(std::make_unique<PathfindingSystem>());
    ScriptRunner::RegisterBuiltInSteps();
    RenderSystem::RegisterScriptSteps();
    Input::RegisterScriptSteps();
    UiAutomation::RegisterScriptSteps();
    RegisterGameScenes(engine.scenes());
    RegisterGalleryScene(engine.scenes());
    RegisterGallerySimulationScene(engine.scenes());
    RegisterCharacterTestScene(engine.scenes());
    RegisterSkinSheetScene(engine.scenes());
    RegisterHouseAdCheckScene(engine.scenes());

    std::unique_ptr<ScriptRunner> runner;
    if (options.script) {
        runner = ScriptRunner::FromFile(*options.script, error);
        if (!runner) {
            std::fprintf(stderr, "tikkel: %s\n", error.c_str());
            return 2;
        }
    }
    engine.AddSystem(std::make_unique<Input>());
    // Between the input system and the event system: a scripted key press lands after the frame's input
    // is read (which forgets the last frame's presses) and before the menus and the game look at it.
    const ScriptRunner* script = runner ? engine.AddSystem(std::move(runner)) : nullptr;
    engine.AddSystem(std::make_unique<EventSystem>());  // after the input it reads
    engine.AddSystem(std::make_unique<AudioSystem>());
    SoundBackend::Install(std::make_unique<EngineSoundBackend>());

    const std::string startScene = options.scene.value_or("SplashScene");
    if (!engine.scenes().Has(startScene)) {
        std::fprintf(stderr, "tikkel: there is no scene named '%s'\n", startScene.c_str());
        return 2;
    }
    SceneManager::LoadSceneAsync(startScene);
    const int exitCode = headless ? RunHeadless(engine, options, script) : RunWindow(engine, options);
    // The process ends next: the sound device is left for it to close rather than waited on.
    SdlRuntime::LeaveAudioToProcessExit();
    return exitCode;
}
