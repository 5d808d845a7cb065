/*
 * Shows the offline panel on request and, on a retry, hides it and passes the check to onRetry.
 */
#include "services/connectivity/NetworkManager.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace tikkel {

void NetworkManager::Awake() {
    SingletonComponent<NetworkManager>::Awake();
    if (retryButton) retryButton->onClick.AddListener([this] { RetryButtonClick(); });
}

void NetworkManager::ShowPanel() {
    if (panel) {
        panel->SetActive(true);
        panel->transform().SetAsLastSibling();
    }
}

void NetworkManager::RetryButtonClick() {
    // Hidden before the callback, so a check that fails again can call ShowPanel and the panel
    // stays up.
    if (panel) panel->SetActive(false);
    if (onRetry) onRetry();
}

}  // namespace tikkel
