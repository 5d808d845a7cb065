/*
 * Drives the frame and the life cycle of objects and components. Step advances the clock, runs
 * systems, scenes, starts, fixed steps, updates and routines in a set order, and ends by emptying
 * the destroy queues. RefreshComponent turns a component's flags into Awake, OnEnable and
 * OnDisable, and fills the start queue that RunStarts empties. Destroy only marks and queues;
 * deletion comes at the end of the frame. Unregistering leaves a null slot, so index loops and
 * stored indices hold until CompactLists renumbers them.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cassert>

#include "engine/core/ClockHold.h"
#include "engine/core/Time.h"

namespace tikkel {

Engine::Engine(EngineConfig config) : config_(config) {
    assert(!current_ && "only one engine at a time");
    current_ = this;
    Time::state_ = TimeState{};
}

Engine::~Engine() {
    // Objects go first, with their OnDisable/OnDestroy, while routines and systems still exist.
    for (GameObject* o : objects_)
        if (o && !o->transform().parent()) Destroy(o);
    ProcessDestroyQueue();
    routines_.StopEverything();
    systems_.clear();
    current_ = nullptr;
}

Engine& Engine::Get() {
    assert(current_ && "no engine is running");
    return *current_;
}

void Engine::Quit(int exitCode) {
    quitRequested_ = true;
    exitCode_ = exitCode;
}

int Engine::sceneSerialForNewObjects() const {
    return buildingSceneSerial_ != 0 ? buildingSceneSerial_ : scenes_.activeScene().serial;
}

GameObject* Engine::CreateGameObject(std::string name, GameObject* parent) {
    auto* object = new GameObject(std::move(name));
    object->sceneSerial_ = sceneSerialForNewObjects();
    Register(*object);
    if (parent) object->transform().SetParent(&parent->transform(), false);
    return object;
}

void Engine::Register(GameObject& object) {
    object.engineIndex_ = static_cast<uint32_t>(objects_.size());
    objects_.push_back(&object);
}

void Engine::Unregister(GameObject& object) {
    objects_[object.engineIndex_] = nullptr;
    listsDirty_ = true;
}

void Engine::Register(Component& component) {
    component.engineIndex_ = static_cast<uint32_t>(components_.size());
    components_.push_back(&component);
    RefreshComponent(component);
}

void Engine::Unregister(Component& component) {
    routines_.StopAll(component);
    components_[component.engineIndex_] = nullptr;
    listsDirty_ = true;
}

void Engine::RefreshComponent(Component& c) {
    // Inside a construction scope an unwoken component only queues. It may queue twice, say
    // through SetEnabled; the second refresh then finds nothing to change.
    if (constructionDepth_ > 0 && !c.awoken_) {
        wakeQueue_.emplace_back(&c);
        return;
    }
    GameObject& owner = *c.gameObject_;
    const bool objectActive = owner.activeInHierarchy_ && !c.destroying_;
    if (objectActive && !c.awoken_) {
        // Set before the call, so a refresh from inside Awake, such as SetEnabled, does not wake
        // it again.
        c.awoken_ = true;
        c.Awake();
    }
    // Worked out after Awake, which may have disabled the component or deactivated its object. A
    // disabled component on an active object still wakes, but gets no OnEnable.
    const bool shouldLive = c.awoken_ && c.enabled_ && owner.activeInHierarchy_ && !c.destroying_;
    if (shouldLive == c.live_) return;
    c.live_ = shouldLive;
    ++SceneChanges::liveness;
    if (shouldLive) {
        c.OnEnable();
        // Keeps Start to one call: a component switched off and on again before its turn is
        // already queued.
        if (!c.started_ && !c.startQueued_) {
            c.startQueued_ = true;
            startQueue_.emplace_back(&c);
        }
    } else {
        // Routines stop with their object, not when only the component is switched off.
        if (!owner.activeInHierarchy_ || c.destroying_) routines_.StopAll(c);
        c.OnDisable();
    }
}

void Engine::EndConstruction() {
    assert(constructionDepth_ > 0);
    if (--constructionDepth_ > 0) return;
    // Awake may build further objects; those join the queue and wake in this same pass.
    for (size_t i = 0; i < wakeQueue_.size(); ++i)
        if (Component* c = wakeQueue_[i].Get()) RefreshComponent(*c);
    wakeQueue_.clear();
}

// Marks the whole subtree at once, so its components get no more updates this frame, but queues
// only the root, since DestroyNow gathers the children again.
void Engine::Destroy(GameObject* object) {
    if (!object || object->destroying_) return;
    std::vector<GameObject*> stack{object};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        o->destroying_ = true;
        for (auto& c : o->components_) c->destroying_ = true;
        ++SceneChanges::liveness;
        for (GameObject* child : o->transform().children()) stack.push_back(child);
    }
    destroyObjects_.emplace_back(object);
}

void Engine::Destroy(Component* component) {
    if (!component || component->destroying_) return;
    component->destroying_ = true;
    ++SceneChanges::liveness;
    destroyComponents_.emplace_back(component);
}

void Engine::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    GameObject* root = object;
    while (root->transform().parent()) root = &root->transform().parent()->gameObject();
    root->sceneSerial_ = kKeptScene;
}

// Works in passes over the subtree, parents first: with destroying_ set, the refresh gives live
// components their OnDisable, then those that ever woke get OnDestroy, and only then is the root
// deleted. The Refs are checked in each pass because a hook may delete objects.
void Engine::DestroyNow(GameObject& root) {
    std::vector<GameObject*> subtree{&root};
    for (size_t i = 0; i < subtree.size(); ++i)
        for (GameObject* child : subtree[i]->transform().children()) subtree.push_back(child);
    std::vector<Ref<GameObject>> refs(subtree.begin(), subtree.end());
    for (auto& ref : refs)
        if (GameObject* o = ref.Get())
            for (size_t i = 0; i < o->components_.size(); ++i) RefreshComponent(*o->components_[i]);
    for (auto& ref : refs)
        if (GameObject* o = ref.Get())
            for (size_t i = 0; i < o->components_.size(); ++i)
                if (o->components_[i]->awoken_) o->components_[i]->OnDestroy();
    if (GameObject* r = refs.front().Get()) delete r;  // children are deleted by their parent
}

void Engine::ProcessDestroyQueue() {
    // Callbacks may destroy more; keep going until both queues are empty.
    while (!destroyComponents_.empty() || !destroyObjects_.empty()) {
        auto components = std::move(destroyComponents_);
        destroyComponents_.clear();
        for (auto& ref : components) {
            Component* c = ref.Get();
            if (!c) continue;
            RefreshComponent(*c);
            if (c->awoken_) c->OnDestroy();
            // Looked up again, as OnDestroy may have removed it; Detach drops the owning pointer,
            // which deletes the component.
            if (Component* still = ref.Get()) still->gameObject_->Detach(*still);
        }
        auto objects = std::move(destroyObjects_);
        destroyObjects_.clear();
        for (auto& ref : objects)
            if (GameObject* o = ref.Get()) DestroyNow(*o);
    }
}

void Engine::CompactLists() {
    if (!listsDirty_) return;
    listsDirty_ = false;
    // Order is kept: with slots A, null, B, B moves from index 2 to 1, and its engineIndex_ must
    // follow or Unregister would clear the wrong slot.
    std::erase(objects_, nullptr);
    for (size_t i = 0; i < objects_.size(); ++i) objects_[i]->engineIndex_ = static_cast<uint32_t>(i);
    std::erase(components_, nullptr);
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->engineIndex_ = static_cast<uint32_t>(i);
}

// Compares roots only; children go with their root whatever serial they carry themselves.
void Engine::DestroyScene(int serial) {
    for (GameObject* o : objects_)
        if (o && !o->transform().parent() && o->sceneSerial_ == serial) Destroy(o);
}

void Engine::RunStarts() {
    if (startQueue_.empty()) return;
    auto queue = std::move(startQueue_);
    startQueue_.clear();
    for (auto& ref : queue) {
        Component* c = ref.Get();
        if (!c) continue;
        // Cleared even when Start is skipped, so a component disabled by now can queue again when
        // next enabled.
        c->startQueued_ = false;
        if (c->live_ && !c->started_ && !c->destroying_) {
            c->started_ = true;
            c->Start();
        }
    }
}

void Engine::RunFixedSteps() {
    auto& t = Time::state_;
    t.fixedAccumulator += t.frameAdvance;
    const double step = t.fixedDeltaTime;
    // Leftover time carries over to the next frame. At 0.02 s a step, six frames of 1/60 s make
    // 0.1 s and five steps, none of them in the first frame; the 1e-9 lets a step run when
    // rounding leaves the sum just short.
    while (t.fixedAccumulator + 1e-9 >= step) {
        t.fixedAccumulator -= step;
        t.fixedTime += step;
        t.inFixedStep = true;
        // The count is taken up front, so components added during the pass wait for a later one;
        // indexing still works if the list grows.
        for (size_t i = 0, n = components_.size(); i < n; ++i) {
            Component* c = components_[i];
            if (c && c->live_ && c->started_ && !c->destroying_) c->FixedUpdate();
        }
        ForEachSystem(&EngineSystem::OnFixedStep);
        t.inFixedStep = false;
    }
}

void Engine::Step(double realDeltaSeconds) {
    auto& t = Time::state_;
    const double frameSeconds =
        std::max(0.0, config_.headless ? config_.headlessFrameSeconds : realDeltaSeconds);
    // The cap and the time scale touch game time only; unscaledDeltaTime keeps the full frame.
    // While the clock is held this is 0, yet Update and LateUpdate still run.
    const double scaledSeconds = std::min(frameSeconds, static_cast<double>(Time::kMaximumDeltaTime)) *
                                 (ClockHold::held() ? 0.0f : t.timeScale);
    t.unscaledDeltaTime = static_cast<float>(frameSeconds);
    t.unscaledTime += frameSeconds;
    t.deltaTime = static_cast<float>(scaledSeconds);
    t.time += scaledSeconds;
    t.frameAdvance = scaledSeconds;
    ++t.frameCount;

    ForEachSystem(&EngineSystem::OnFrameStart);
    scenes_.ProcessFrame();
    RunStarts();
    RunFixedSteps();
    // Picks up components that went live during the first starts or the fixed steps, so they start
    // before this frame's Update.
    RunStarts();
    for (size_t i = 0, n = components_.size(); i < n; ++i) {
        Component* c = components_[i];
        if (c && c->live_ && c->started_ && !c->destroying_) c->Update();
    }
    routines_.TickFrame();
    ForEachSystem(&EngineSystem::OnAfterUpdate);
    for (size_t i = 0, n = components_.size(); i < n; ++i) {
        Component* c = components_[i];
        if (c && c->live_ && c->started_ && !c->destroying_) c->LateUpdate();
    }
    ForEachSystem(&EngineSystem::OnRender);
    routines_.TickEndOfFrame();
    ForEachSystem(&EngineSystem::OnFrameEnd);
    ProcessDestroyQueue();
    CompactLists();
}

}  // namespace tikkel
