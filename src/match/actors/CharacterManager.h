#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "match/BossType.h"

namespace tikkel {

// Base of every small task-doing character of the night match: the player's own and the bots. Holds
// the state flags the match rules read; movement, carrying and animation come with the characters.
class CharacterManager : public Component {
public:
    int idPlayer = 0;  // 0 is the player's character
    int idSkin = 0;
    std::string namePlayer;
    bool botHasSkin = false;
    bool isMove = false;
    bool isCarry = false;
    bool isDead = false;
    bool isWin = false;
    bool isLose = false;
    bool isStunned = false;
    bool isAccelerated = false;         // the speed boost is on
    Vector2 radiusAttack{10.0f, 9.0f};  // reach box, width x height

    bool IsDead() const { return isDead; }
    bool IsWin() const { return isWin; }
    bool IsLose() const { return isLose; }
    bool IsPlayer() const { return idPlayer == 0; }

    // Pooled characters are reused from match to match, so this also clears the last match's state.
    virtual void SetDataInit(int idPlayer, int idSkin, std::string name, bool botHasSkin);
    // Ignored when dead, won or lost.
    virtual void WinState();
    virtual void LoseState();
    // Caught by a monster; the player's character loses the match. Ignored when dead, won or lost.
    virtual void DeadState(BossType bossType, Vector2 posCaught);
    virtual void Accelation_Skill() { isAccelerated = true; }
    // Time extended after a time-out.
    virtual void MoreTime() { isLose = false; }
    virtual void Revive() { isDead = false; }

protected:
    bool Decided() const { return isDead || isWin || isLose; }
};

}  // namespace tikkel
