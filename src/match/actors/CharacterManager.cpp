#include "match/actors/CharacterManager.h"

#include "match/GameController.h"

namespace tikkel {

void CharacterManager::SetDataInit(int id, int skin, std::string name, bool hasSkin) {
    idPlayer = id;
    idSkin = skin;
    namePlayer = std::move(name);
    botHasSkin = hasSkin;
    isMove = isCarry = isDead = isWin = isLose = isStunned = isAccelerated = false;
}

void CharacterManager::WinState() {
    if (Decided()) return;
    isWin = true;
}

void CharacterManager::LoseState() {
    if (Decided()) return;
    isLose = true;
}

void CharacterManager::DeadState(BossType, Vector2) {
    if (Decided()) return;
    isDead = true;
    isMove = false;
    if (IsPlayer() && GameController::Exists()) GameController::Instance().CheckLose(false);
}

}  // namespace tikkel
