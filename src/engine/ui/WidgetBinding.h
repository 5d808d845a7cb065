#pragma once

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiFactory.h"

namespace tikkel {

// A component of the layout's child of that name, or nothing when the layout lacks it.
template <class T>
Ref<T> BoundWidget(GameObject& root, std::string_view name) {
    GameObject* child = UiFactory::FindChild(root, name);
    return child ? Ref<T>(child->GetComponent<T>()) : Ref<T>();
}

inline Ref<GameObject> BoundObject(GameObject& root, std::string_view name) {
    return Ref<GameObject>(UiFactory::FindChild(root, name));
}

}  // namespace tikkel
