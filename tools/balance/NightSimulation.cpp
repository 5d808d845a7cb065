/*
 * Plays one night without a window and reports how it ended. A JSON script taps through the menus
 * until the countdown runs; then the auto pilot takes over the player and frames are stepped until
 * a win, a loss or the time limit. The data directory, the random generator and the auto pilot
 * switch are shared by the whole process, so runs have to follow one another rather than overlap.
 * The directory and the seed are set before the engine is built.
 */
#include "NightSimulation.h"

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/automation/ScriptRunner.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/SdlRuntime.h"
#include "engine/render/RenderSystem.h"
#include "engine/system/FileSystem.h"
#include "engine/system/Random.h"
#include "match/GameController.h"
#include "match/LevelController.h"
#include "match/actors/AutoPilot.h"
#include "match/actors/CharacterManager.h"
#include "match/ui/GamePlayMenu.h"
#include "scenes/GameSystems.h"

namespace tikkel {
namespace {

// From the first start's name popup to the running countdown, as a player taps it.
std::string StartScript(const NightRun& run) {
    const std::string tile = "Night" + std::to_string(run.night);
    std::string script =
        R"([{"until":{"scene":"HomeScene"},"timeout":20},{"tap":"okButton","optional":true},)"
        R"({"wait":0.5},{"tap":")" +
        tile + R"("},{"until":{"ui":"MainUI/GamePlayMenu"},"timeout":20},)";
    // Night 4 gets no side button tap, so monsterSide changes nothing there.
    if (run.night != 4)
        script += run.monsterSide ? R"({"tap":"btnChoosePlushorMonster"},)" : R"({"tap":"btnChooseTikkel"},)";
    script += R"({"until":{"ui":"Popup/ShopBoosterPopup"},"timeout":10},{"tap":"closeButton"},)"
              R"({"until":{"match":{"countdownRunning":true}},"timeout":10}])";
    return script;
}

}  // namespace

NightOutcome SimulateNight(const NightRun& run) {
    NightOutcome outcome;
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("tikkel-balance-" + std::to_string(::getpid()) + "-" +
                                                  std::to_string(run.night) + "-" + std::to_string(run.seed));
    // The name holds process, night and seed but not the side, so both sides of one night and seed
    // use the same path. Clearing it first keeps an earlier run's files out of this one.
    std::filesystem::remove_all(data);
    FileSystem::SetDataDirectory(data);
    Random::Seed(run.seed);
    {
        SdlRuntime sdl(true);
        Engine engine(EngineConfig{.headless = true});
        RegisterGameScenesAndSteps(engine);
        auto runner = ScriptRunner::FromJson(StartScript(run), outcome.error);
        if (!runner) return outcome;
        // Ownership of the runner moves on here; the raw pointer is kept just to poll its state
        // inside this scope.
        const ScriptRunner* script = AddGameSystems(engine, std::move(runner));
        RenderSystem* render = engine.AddSystem(RenderSystem::CreateHeadless(320, 180));
        if (render) render->SetDrawOnlyForCaptures(true);
        SceneManager::LoadSceneAsync("SplashScene");
        while (!script->finished() && !engine.quitRequested()) engine.StepHeadless();
        if (script->failed() || !GameController::Exists()) {
            outcome.error = script->failed() ? script->failure() : "the night did not start";
            std::filesystem::remove_all(data);
            return outcome;
        }
        // The clock and the frame count start after the script has ended, so time spent in the
        // menus is not part of the result.
        AutoPilot::Enable(true);
        const double start = Time::time();
        const auto wallStart = std::chrono::steady_clock::now();
        const GameController& rules = GameController::Instance();
        while (!rules.isWin && !rules.isLose && Time::time() - start < run.limitSeconds) {
            engine.StepHeadless();
            ++outcome.frames;
        }
        outcome.wallSeconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
        // When the time limit ends the loop, both flags are false and the night counts as
        // undecided.
        outcome.decided = rules.isWin || rules.isLose;
        outcome.won = rules.isWin;
        outcome.secondsToResult = Time::time() - start;
        outcome.goals = rules.currentCollectObject;
        // Counts who is dead when the loop stops, not the catches as they happen.
        if (LevelController::Exists())
            for (const auto& character : LevelController::Instance().listCharacter)
                if (character && character->IsDead()) ++outcome.catches;
        // The switch is static and outlives this engine, so it is turned off again for the next
        // run's menus.
        AutoPilot::Enable(false);
    }
    std::filesystem::remove_all(data);
    return outcome;
}

}  // namespace tikkel
