#pragma once

#include "app/CommandLine.h"

namespace tikkel {

class Engine;
class ScriptRunner;

// Advances the fixed 60 fps clock as fast as possible until the game quits or the script ends.
int RunHeadless(Engine& engine, const AppOptions& options, const ScriptRunner* script);
// Opens a window and runs frames on the wall clock until the window closes.
int RunWindow(Engine& engine, const AppOptions& options);

}  // namespace tikkel
