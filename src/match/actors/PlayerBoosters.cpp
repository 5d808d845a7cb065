/*
 * Fetches the stick from the game controller and passes the chosen boosters on as callbacks, so
 * each body decides what they do to it.
 */
#include "match/actors/PlayerBoosters.h"

#include "engine/render/Light2D.h"
#include "match/GameController.h"

namespace tikkel::PlayerBoosters {

Routine WaitForJoystick(Ref<SingleJoystick>& joystick) {
    if (!GameController::Exists()) co_return;
    // The wait also ends when the controller disappears, or the routine would hang; hence the
    // second check before the stick is read.
    co_await WaitUntil{
        [] { return !GameController::Exists() || static_cast<bool>(GameController::Instance().joystick); }};
    if (GameController::Exists()) joystick = GameController::Instance().joystick;
}

void Apply(const std::function<void()>& showMap, const std::function<void()>& boostSpeed) {
    if (!GameController::Exists()) return;
    // A skill listed twice calls its function twice; other skills are passed over.
    for (SkillNameType skill : GameController::listSkillAdded) {
        if (skill == SkillNameType::ShowMap)
            showMap();
        else if (skill == SkillNameType::BoostSpeed)
            boostSpeed();
    }
}

void LightWholeMap(Light2D* light) {
    if (!light) return;
    light->radius = kWholeMapLightRadius;
    light->intensity = 1.0f;
}

}  // namespace tikkel::PlayerBoosters
