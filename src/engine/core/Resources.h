#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/math/Vector2.h"

namespace tikkel {

class GameObject;

// A template of objects: its builder fills a new root object (named after the last path segment).
struct Prefab {
    std::string path;
    std::string name;
    std::function<void(GameObject& root)> builder;
};

// Templates registered by resource path ("Prefabs/UI/Popup/WinPopup", "Levels/Level_1").
class Resources {
public:
    static const Prefab& Register(std::string path, std::function<void(GameObject& root)> builder);
    static const Prefab* Load(std::string_view path);
    static bool Exists(std::string_view path);
    static void Unregister(std::string_view path);
};

// Makes a copy of a template; its components wake once the whole copy is built.
GameObject* Instantiate(const Prefab& prefab, GameObject* parent = nullptr);
GameObject* Instantiate(const Prefab& prefab, Vector2 position, GameObject* parent = nullptr);
// A copy that stays inactive, so nothing of it wakes or is enabled until it is first switched on.
GameObject* InstantiateInactive(const Prefab& prefab, GameObject* parent = nullptr);

}  // namespace tikkel
