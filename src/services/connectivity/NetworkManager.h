#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "framework/singletons/SingletonComponent.h"

namespace tikkel {

class Button;
class GameObject;

// The offline panel of the splash scene: it blocks the start until the player retries with a network.
class NetworkManager : public SingletonComponent<NetworkManager> {
public:
    Ref<GameObject> panel;
    Ref<Button> retryButton;
    // What a retry asks for: the splash's own check (set by the splash, which lives a layer above).
    std::function<void()> onRetry;

    void ShowPanel();
    void RetryButtonClick();

    void Awake() override;
};

}  // namespace tikkel
