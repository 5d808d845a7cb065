#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "framework/singletons/SingletonComponent.h"

namespace tikkel {

class GameObject;

// The tracking-authorisation pre-prompt: shown before the OS asks, where the OS asks at all.
class ATTPopup : public SingletonComponent<ATTPopup> {
public:
    Ref<GameObject> attPreObject;
    std::function<void()> nextAction;

    // True when the pre-prompt took over (it calls back later); false: the caller goes on by itself.
    bool CheckATTReadly(std::function<void()> callBack);
    void NextClick();
};

}  // namespace tikkel
