/*
 * Keeps templates in a map by path and builds object trees from them. Register and Load give
 * access to a Prefab that the map owns, and the three Instantiate functions differ only in what
 * they pass to Build.
 */
#include "engine/core/Resources.h"

#include <map>
#include <memory>

#include "engine/core/Engine.h"

namespace tikkel {
namespace {

std::map<std::string, std::unique_ptr<Prefab>, std::less<>>& Registry() {
    static std::map<std::string, std::unique_ptr<Prefab>, std::less<>> registry;
    return registry;
}

}  // namespace

const Prefab& Resources::Register(std::string path, std::function<void(GameObject& root)> builder) {
    auto prefab = std::make_unique<Prefab>();
    // "Levels/Level_1" gives "Level_1". Without a slash rfind returns npos, and npos + 1 wraps to
    // 0, so the whole path is the name.
    prefab->name = path.substr(path.rfind('/') + 1);
    prefab->path = path;
    prefab->builder = std::move(builder);
    auto& slot = Registry()[std::move(path)];
    // Registering a path again destroys its earlier Prefab, so pointers and references to that one
    // end here.
    slot = std::move(prefab);
    return *slot;
}

const Prefab* Resources::Load(std::string_view path) {
    auto& registry = Registry();
    auto it = registry.find(path);
    return it == registry.end() ? nullptr : it->second.get();
}

bool Resources::Exists(std::string_view path) {
    return Load(path) != nullptr;
}

void Resources::Unregister(std::string_view path) {
    auto& registry = Registry();
    if (auto it = registry.find(path); it != registry.end()) registry.erase(it);
}

namespace {
GameObject* Build(const Prefab& prefab, GameObject* parent, const Vector2* worldPosition,
                  bool active = true) {
    Engine& engine = Engine::Get();
    engine.BeginConstruction();
    GameObject* root = engine.CreateGameObject(prefab.name, parent);
    // Set after parenting and before the builder runs, so the builder already sees the root at its
    // world position.
    if (worldPosition) root->transform().SetPosition(*worldPosition);
    if (prefab.builder) prefab.builder(*root);
    // Has to come before EndConstruction, because components wake once the whole copy is built and
    // those of an inactive root must not.
    if (!active) root->SetActive(false);
    engine.EndConstruction();
    return root;
}
}  // namespace

GameObject* Instantiate(const Prefab& prefab, GameObject* parent) {
    return Build(prefab, parent, nullptr);
}

GameObject* Instantiate(const Prefab& prefab, Vector2 position, GameObject* parent) {
    return Build(prefab, parent, &position);
}

GameObject* InstantiateInactive(const Prefab& prefab, GameObject* parent) {
    return Build(prefab, parent, nullptr, false);
}

}  // namespace tikkel
