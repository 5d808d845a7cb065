#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace tikkel {

// A named object in a scene with a transform, a tag, a layer and components.
// Create with CreateGameObject or Instantiate; remove with Destroy (takes effect at the end of the frame).
class GameObject final : public Object {
public:
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string value) { name_ = std::move(value); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string value) { tag_ = std::move(value); }
    bool CompareTag(std::string_view value) const { return tag_ == value; }
    int layer() const { return layer_; }
    void SetLayer(int value) { layer_ = value; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);
    bool IsDestroying() const { return destroying_; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    // Scene serial the object belongs to (its root's); kept objects use Engine::kKeptScene.
    int sceneSerial() const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (c->destroying_) continue;
            if (auto* typed = c->As<T>()) return typed;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        ForEachComponent<T>([&](T& typed) { found.push_back(&typed); });
        return found;
    }
    // fn(T&) for each component GetComponents would list, without making the list (the UI's passes
    // run this for every element every frame). fn must not add or remove components of this object.
    template <class T, class Fn>
    void ForEachComponent(Fn&& fn) const {
        for (const auto& c : components_)
            if (!c->destroying_)
                if (auto* typed = c->As<T>()) fn(*typed);
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Object path from the root, "Canvas/HomeMenu/PlayButton".
    std::string Path() const;

    // First active object of that name, or whose path ends with that path.
    static GameObject* Find(std::string_view nameOrPath);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

private:
    friend class Engine;
    friend class Transform;
    explicit GameObject(std::string name);
    void Attach(std::unique_ptr<Component> component);
    void Detach(Component& component);
    void RefreshActiveInHierarchy();

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    int sceneSerial_ = 0;
    uint32_t engineIndex_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroying_ = false;
    Transform transform_{*this};
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (GameObject* child : transform_.children())
        if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    if (!includeInactive && !activeInHierarchy_) return found;
    for (T* own : GetComponents<T>()) found.push_back(own);
    for (GameObject* child : transform_.children())
        for (T* c : child->GetComponentsInChildren<T>(includeInactive)) found.push_back(c);
    return found;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* o = this; o;
         o = o->transform_.parent() ? &o->transform_.parent()->gameObject() : nullptr)
        if (T* found = o->GetComponent<T>()) return found;
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

}  // namespace tikkel
