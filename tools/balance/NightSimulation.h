#pragma once

#include <cstdint>
#include <string>

namespace tikkel {

// One night played by the computer from the home screen to its result, headless and without drawing:
// the night's tile tapped, the side chosen, the booster shop closed, and the player's part handed to
// the bots' brain. The balance tool, its test and the night benchmark share it.
struct NightRun {
    int night = 1;             // as the home screen numbers them, 1..4
    bool monsterSide = false;  // the player picks the night's monster (nights 1..3)
    uint64_t seed = 1;
    double limitSeconds = 120.0;  // of game time, from the start of the countdown
};

struct NightOutcome {
    bool decided = false;  // won or lost within the limit
    bool won = false;
    double secondsToResult = 0.0;  // from the start of the countdown
    int catches = 0;               // tikkels caught
    int goals = 0;                 // goal objects reached by the tikkel side
    int frames = 0;                // of the running countdown
    double wallSeconds = 0.0;      // spent on those frames
    std::string error;             // the run could not reach the countdown
};

NightOutcome SimulateNight(const NightRun& run);

}  // namespace tikkel
