#pragma once

#include "engine/core/Component.h"

namespace tikkel {

// A key of the key night; picking up and delivering come with the world objects.
class KeyLevel : public Component {
public:
    int id = 0;
    int state = 0;
    int idIcon = 0;  // the picture of the key, shown in the hands of whoever carries it

    void Init(int keyId, int keyState) {
        id = keyId;
        idIcon = keyId;  // key i is piece i of the night's picture
        state = keyState;
    }
};

}  // namespace tikkel
