#pragma once

#include "engine/core/Component.h"

namespace tikkel {

// A key of the key night; picking up and delivering come with the world objects.
class KeyLevel : public Component {
public:
    int id = 0;
    int state = 0;

    void Init(int keyId, int keyState) {
        id = keyId;
        state = keyState;
    }
};

}  // namespace tikkel
