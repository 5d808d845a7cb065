#include "scenes/GameSystems.h"

#include "engine/audio/AudioSystem.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/pathfinding/PathfindingSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiAutomation.h"
#include "framework/audio/EngineSoundBackend.h"
#include "scenes/GameScenes.h"

namespace tikkel {

void RegisterGameScenesAndSteps(Engine& engine) {
    ScriptRunner::RegisterBuiltInSteps();
    RenderSystem::RegisterScriptSteps();
    Input::RegisterScriptSteps();
    UiAutomation::RegisterScriptSteps();
    RegisterGameScenes(engine.scenes());
}

const ScriptRunner* AddGameSystems(Engine& engine, std::unique_ptr<ScriptRunner> script) {
    engine.AddSystem(std::make_unique<PhysicsSystem>());
    engine.AddSystem(std::make_unique<PathfindingSystem>());
    engine.AddSystem(std::make_unique<Input>());
    // Between the input system and the event system: a scripted key press lands after the frame's input
    // is read (which forgets the last frame's presses) and before the menus and the game look at it.
    const ScriptRunner* runner = script ? engine.AddSystem(std::move(script)) : nullptr;
    engine.AddSystem(std::make_unique<EventSystem>());  // after the input it reads
    engine.AddSystem(std::make_unique<AudioSystem>());
    SoundBackend::Install(std::make_unique<EngineSoundBackend>());
    return runner;
}

}  // namespace tikkel
