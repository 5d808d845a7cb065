/*
 * Keeps one node of the object tree: it owns its components, deletes its children with itself, and
 * passes activation down. An object is active in the hierarchy when its own flag is set and its
 * parent, if it has one, is active there too; a change walks down the subtree and has the engine
 * refresh the components on the way. The finders search the engine's list in creation order and
 * skip inactive objects and those being destroyed.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace tikkel {

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() {
    // A child's destructor takes itself out of this list.
    while (!transform_.children_.empty()) delete transform_.children_.back();
    // Cleared by hand so that component destructors run while the object's other members and its
    // engine slot still exist.
    components_.clear();
    if (GameObject* parent = transform_.parent_) {
        std::erase(parent->transform_.children_, this);
        ++SceneChanges::parents;
    }
    if (Engine* engine = Engine::TryGet()) engine->Unregister(*this);
}

// Only the root's serial counts, so a child moved under another root changes scene with it.
int GameObject::sceneSerial() const {
    const GameObject* root = this;
    while (root->transform_.parent_) root = root->transform_.parent_;
    return root->sceneSerial_;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    // Owner, type index and destroying_ must be set, and the component stored, before Register,
    // which may call Awake at once. Copying destroying_ keeps a component added to a dying object
    // from waking.
    c.gameObject_ = this;
    c.typeIndex_ = component_types::IndexOf(typeid(c));
    c.destroying_ = destroying_;
    components_.push_back(std::move(component));
    Engine::Get().Register(c);
}

void GameObject::Detach(Component& component) {
    auto it = std::find_if(components_.begin(), components_.end(),
                           [&](const auto& c) { return c.get() == &component; });
    if (it != components_.end()) components_.erase(it);
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy() {
    const GameObject* parent = transform_.parent_;
    const bool should = activeSelf_ && (!parent || parent->activeInHierarchy_);
    // No change here means the children's state, which depends on this one, needs no visit either.
    if (should == activeInHierarchy_) return;
    activeInHierarchy_ = should;
    ++SceneChanges::liveness;
    Engine& engine = Engine::Get();
    // Callbacks may add components or children; indices and handles keep this safe.
    for (size_t i = 0; i < components_.size(); ++i) engine.RefreshComponent(*components_[i]);
    std::vector<Ref<GameObject>> children(transform_.children_.begin(), transform_.children_.end());
    for (auto& child : children)
        if (GameObject* c = child.Get()) c->RefreshActiveInHierarchy();
}

std::string GameObject::Path() const {
    std::string path = name_;
    for (const GameObject* p = transform_.parent_; p; p = p->transform_.parent_) path = p->name_ + "/" + path;
    return path;
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
    const bool isPath = nameOrPath.find('/') != std::string_view::npos;
    GameObject* found = nullptr;
    Engine::Get().ForEachObject([&](GameObject& o) {
        if (found || o.destroying_ || !o.activeInHierarchy_) return;
        if (!isPath) {
            if (o.name_ == nameOrPath) found = &o;
            return;
        }
        if (o.name_ != nameOrPath.substr(nameOrPath.rfind('/') + 1)) return;
        const std::string path = o.Path();
        // A partial path must begin at a whole name: "A/B" finds "Root/A/B", where the character
        // before the match is a slash, but not "RootA/B".
        if (path == nameOrPath || (path.size() > nameOrPath.size() && path.ends_with(nameOrPath) &&
                                   path[path.size() - nameOrPath.size() - 1] == '/'))
            found = &o;
    });
    return found;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    GameObject* found = nullptr;
    Engine::Get().ForEachObject([&](GameObject& o) {
        if (!found && !o.destroying_ && o.activeInHierarchy_ && o.tag_ == tag) found = &o;
    });
    return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> found;
    Engine::Get().ForEachObject([&](GameObject& o) {
        if (!o.destroying_ && o.activeInHierarchy_ && o.tag_ == tag) found.push_back(&o);
    });
    return found;
}

}  // namespace tikkel
