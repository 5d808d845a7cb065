/*
 * Sends both consent buttons down one path: store the answer, hide the panel, start loading the
 * home scene, then start the ads.
 */
#include "services/connectivity/GDPRPopup.h"

#include <SDL.h>

#include "data/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "services/ads/API.h"

namespace tikkel {

void GDPRPopup::Awake() {
    if (acceptButton) acceptButton->onClick.AddListener([this] { ButtonGDPR(true); });
    if (declineButton) declineButton->onClick.AddListener([this] { ButtonGDPR(false); });
}

void GDPRPopup::ButtonGDPR(bool isAccept) {
    // Stored ahead of InitAds, so the answer is in place when the ads start. Without GameData
    // nothing is stored, but the start still goes on.
    if (GameData* data = GameData::I()) {
        data->SetGDPRShowed(true);
        data->SetGDPR(isAccept);
    }
    gameObject().SetActive(false);
    // Straight home, without the loading cover.
    SceneManager::LoadSceneAsync("HomeScene");
    if (API* api = API::I()) api->InitAds();
}

void GDPRPopup::OpenLink(const std::string& link) {
    if (!link.empty()) SDL_OpenURL(link.c_str());
}

}  // namespace tikkel
