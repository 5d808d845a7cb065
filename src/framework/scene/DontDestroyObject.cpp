/*
 * Records the first instance to wake and destroys the object of a later one.
 */
#include "framework/scene/DontDestroyObject.h"

#include "engine/core/Engine.h"

namespace tikkel {

void DontDestroyObject::Awake() {
    if (instance_ && instance_ != this) {
        Destroy(&gameObject());
        return;
    }
    instance_ = this;
    DontDestroyOnLoad(&gameObject());
}

void DontDestroyObject::OnDestroy() {
    // A rejected copy must not clear the kept one's record.
    if (instance_ == this) instance_.Reset();
}

}  // namespace tikkel
