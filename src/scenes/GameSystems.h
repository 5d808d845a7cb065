#pragma once

#include <memory>

namespace tikkel {

class Engine;
class ScriptRunner;

// What every run of the game (the game itself, the balance tool, the benchmarks) sets up, in two steps:
// the game's scenes and script steps first, so a script can be read against them, then the systems in
// the order a frame runs them, with the script (which may be empty) among them. Returns the script runner
// as added, or null without one.
void RegisterGameScenesAndSteps(Engine& engine);
const ScriptRunner* AddGameSystems(Engine& engine, std::unique_ptr<ScriptRunner> script);

}  // namespace tikkel
