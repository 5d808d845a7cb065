#include "match/world/CabinetItem.h"

#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/audio/AudioManager.h"

namespace tikkel {

void CabinetItem::Init(bool state) {
    stateCabinet = !state;
    if (!mybox || mybox->enabled() == state) return;
    mybox->SetEnabled(state);
    if (sprDisplay) sprDisplay->sprite = state ? openCabinet : closeCabinet;
    if (AudioManager::Exists()) AudioManager::Instance().Shot(state ? "OpenCabinet" : "CloseCabinet");
}

}  // namespace tikkel
