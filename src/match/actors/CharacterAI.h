#pragma once

#include "match/actors/CharacterManager.h"

namespace tikkel {

// A bot character; its decisions come with the bots.
class CharacterAI : public CharacterManager {
public:
    bool botUseStraw = false;  // will drop a straw decoy

    void SetDataInit(int id, int skin, std::string name, bool hasSkin) override {
        CharacterManager::SetDataInit(id, skin, std::move(name), hasSkin);
        botUseStraw = false;
    }
};

}  // namespace tikkel
