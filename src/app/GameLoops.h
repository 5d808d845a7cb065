#pragma once

#include "app/CommandLine.h"

namespace tikkel {

class Engine;
class ScriptRunner;

// Advances the fixed 60 fps clock as fast as possible until the game quits or the script ends;
// draws off-screen, only the frames a screenshot asks for.
int RunHeadless(Engine& engine, const AppOptions& options, const ScriptRunner* script);
// Opens a window and runs frames on the wall clock until the window closes or the script ends.
int RunWindow(Engine& engine, const AppOptions& options, const ScriptRunner* script);
// The end of a run: a failed script says why and gives its step's exit status.
int ScriptExitCode(Engine& engine, const ScriptRunner* script);

// Counts the frames shown since the start scene finished loading: a picture taken with no script
// waits a few of them, so the scene has started and drawn itself.
class StartSceneFrames {
public:
    void Frame(Engine& engine);
    bool settled() const { return frames_ >= kFramesToSettle; }

private:
    static constexpr int kFramesToSettle = 3;
    int frames_ = 0;
};

}  // namespace tikkel
