/*
 * Starts the game: it reads the options, prepares the process-wide settings, takes the data
 * folder, brings up SDL and the engine, registers the scenes and hands over to the headless or the
 * windowed loop. The order matters, since later steps read what earlier ones set, such as the
 * directories and the clock. Before the loop, exit code 2 means input that cannot be used
 * (options, clock text, script, scene name) and 1 means the surroundings do not allow a run (no
 * display, folder in use, SDL not started).
 */
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <iomanip>
#include <memory>
#include <random>
#include <sstream>

#include "app/CommandLine.h"
#include "app/GameIdentity.h"
#include "app/GameLoops.h"
#include "app/InstalledAssets.h"
#include "app/dev/CharacterTest.h"
#include "app/dev/Gallery.h"
#include "app/dev/HouseAdCheck.h"
#include "app/dev/MiniTaskList.h"
#include "app/dev/SkinSheet.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/core/Engine.h"
#include "engine/platform/SdlRuntime.h"
#include "engine/system/DataFolderLock.h"
#include "engine/system/FileSystem.h"
#include "engine/system/Log.h"
#include "engine/system/Random.h"
#include "engine/system/WallClock.h"
#include "match/actors/AutoPilot.h"
#include "scenes/GameSystems.h"

using namespace tikkel;

namespace {
// A variable that is set but empty counts as no display.
bool HasDisplay() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

// A headless run's calendar starts at a fixed moment, so its days and time stamps are the same on every
// run: TIKKEL_CLOCK ("2027-03-01T08:00:00", UTC), or noon UTC on the first of January 2027.
bool FixHeadlessCalendar(std::string& error) {
    // An empty TIKKEL_CLOCK counts as unset and gives the default moment.
    const char* text = std::getenv("TIKKEL_CLOCK");
    std::tm fields{};
    std::istringstream in(text && *text ? text : "2027-01-01T12:00:00");
    in >> std::get_time(&fields, "%Y-%m-%dT%H:%M:%S");
    if (in.fail()) {
        // The default text parses, so a failure here comes from a given TIKKEL_CLOCK and text is
        // not null.
        error = std::string("TIKKEL_CLOCK needs a UTC time such as 2027-03-01T08:00:00, not '") + text + "'";
        return false;
    }
    // timegm reads the fields as UTC; mktime would shift the moment by the machine's time zone.
    WallClock::Fix(std::chrono::system_clock::from_time_t(timegm(&fields)));
    return true;
}
}  // namespace

int main(int argc, char** argv) {
    AppIdentity::Set(GameIdentity());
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
    // The directories are settled before the folder lock and the asset log line below ask for
    // them.
    if (options.dataDir) FileSystem::SetDataDirectory(*options.dataDir);
    if (const auto installed = InstalledAssetsDirectory()) FileSystem::SetAssetsDirectory(*installed);
    // A given seed makes the random sequence repeatable; without one, each run draws its own.
    Random::Seed(options.seed ? *options.seed : std::random_device{}());
    AutoPilot::Enable(options.autoplay);
    // A script runs headless, on the fixed clock, unless a window is asked for.
    const bool headless = !options.window && (options.headless || options.script || !HasDisplay());
    // Asking for a window rules out the headless fallback, so a missing display has to stop the
    // run here.
    if (options.window && !HasDisplay()) {
        std::fprintf(stderr, "tikkel: --window needs a display (DISPLAY or WAYLAND_DISPLAY)\n");
        return 1;
    }

    // Done before the engine and the scenes exist, so that none of them starts on the real date. A
    // windowed run skips this.
    if (headless && !FixHeadlessCalendar(error)) {
        std::fprintf(stderr, "tikkel: %s\n", error.c_str());
        return 2;
    }

    // A named local declared ahead of sdl and engine: it is destroyed after both, so the folder
    // stays held while they shut down.
    const DataFolderLock folderLock(FileSystem::DataDirectory());
    if (folderLock.state() == DataFolderLock::State::HeldElsewhere) {
        const std::string message =
            folderLock.problem() + ". Close it first, or start this one with --data-dir.";
        std::fprintf(stderr, "tikkel: %s\n", message.c_str());
        // SDL allows this call before it is initialised, which is needed because SdlRuntime is
        // only made further down. A headless run has nobody to close a box and gets the stderr
        // line alone.
        if (!headless)
            SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, AppIdentity::Get().title.c_str(),
                                     message.c_str(), nullptr);
        return 1;
    }
    if (folderLock.state() == DataFolderLock::State::Unavailable)
        Log::Warning(folderLock.problem() + "; a second copy of the game would not be noticed");

    SdlRuntime sdl(headless);
    if (!sdl.ok()) return 1;
    Log::Info("Content from " + FileSystem::AssetsDirectory().string());
    Engine engine(EngineConfig{.headless = headless});
    RegisterGameScenesAndSteps(engine);
    RegisterGalleryScene(engine.scenes());
    RegisterGallerySimulationScene(engine.scenes());
    RegisterCharacterTestScene(engine.scenes());
    RegisterSkinSheetScene(engine.scenes());
    RegisterHouseAdCheckScene(engine.scenes());
    RegisterMiniTaskListScene(engine.scenes());

    std::unique_ptr<ScriptRunner> runner;
    if (options.script) {
        // A null runner after this call means the script could not be used, and error says why;
        // without a script the runner simply stays null.
        runner = ScriptRunner::FromFile(*options.script, error);
        if (!runner) {
            std::fprintf(stderr, "tikkel: %s\n", error.c_str());
            return 2;
        }
    }
    // Ownership of the runner moves into the game systems; the loop gets only the returned pointer
    // to watch.
    const ScriptRunner* script = AddGameSystems(engine, std::move(runner));

    // Checked after the registrations above, so --scene can name a development scene as well.
    const std::string startScene = options.scene.value_or("SplashScene");
    if (!engine.scenes().Has(startScene)) {
        std::fprintf(stderr, "tikkel: there is no scene named '%s'\n", startScene.c_str());
        return 2;
    }
    SceneManager::LoadSceneAsync(startScene);
    const int exitCode = headless ? RunHeadless(engine, options, script) : RunWindow(engine, options, script);
    // The process ends next: the sound device is left for it to close rather than waited on.
    SdlRuntime::LeaveAudioToProcessExit();
    return exitCode;
}
