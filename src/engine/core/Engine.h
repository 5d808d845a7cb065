#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/routine/RoutineScheduler.h"

namespace tikkel {

struct EngineConfig {
    bool headless = true;
    // The headless clock advances by this much every frame, whatever the wall clock says.
    double headlessFrameSeconds = 1.0 / 60.0;
};

// Owns every object, component, routine, scene and system, and runs the frame:
// frame start → scene changes → Start → FixedUpdate (0.02 s steps) + physics → Update → routines
// → after-update systems → LateUpdate → render → end-of-frame routines → destroyed objects removed.
class Engine {
public:
    static constexpr int kKeptScene = -1;

    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Get();
    static Engine* TryGet() { return current_; }

    // Runs one frame; in a headless run the elapsed time is the fixed headless frame.
    void Step(double realDeltaSeconds);
    void StepHeadless() { Step(config_.headlessFrameSeconds); }

    void Quit(int exitCode = 0);
    bool quitRequested() const { return quitRequested_; }
    int exitCode() const { return exitCode_; }
    const EngineConfig& config() const { return config_; }

    GameObject* CreateGameObject(std::string name, GameObject* parent = nullptr);
    void Destroy(GameObject* object);
    void Destroy(Component* component);
    void DontDestroyOnLoad(GameObject* object);

    // Objects built inside a construction scope wake only when the outermost scope ends, so a
    // template's components can all find each other in Awake.
    void BeginConstruction() { ++constructionDepth_; }
    void EndConstruction();

    template <class T>
    T* AddSystem(std::unique_ptr<T> system) {
        T* raw = system.get();
        systems_.push_back(std::move(system));
        return raw;
    }
    template <class T>
    T* GetSystem() const {
        for (const auto& s : systems_)
            if (auto* typed = dynamic_cast<T*>(s.get())) return typed;
        return nullptr;
    }

    RoutineScheduler& routines() { return routines_; }
    SceneManager& scenes() { return scenes_; }
    // Every live object in creation order (destroyed ones drop out at the end of the frame).
    template <class Fn>
    void ForEachObject(Fn&& fn) const {
        for (size_t i = 0; i < objects_.size(); ++i)
            if (GameObject* o = objects_[i]) fn(*o);
    }
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (GameObject* o : objects_)
            if (o && !o->destroying_ && (includeInactive || o->activeInHierarchy()))
                if (T* found = o->GetComponent<T>()) return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> found;
        for (GameObject* o : objects_)
            if (o && !o->destroying_ && (includeInactive || o->activeInHierarchy()))
                for (T* c : o->GetComponents<T>()) found.push_back(c);
        return found;
    }
    size_t componentCount() const { return components_.size(); }
    int sceneSerialForNewObjects() const;

private:
    friend class GameObject;
    friend class Component;
    friend class SceneManager;

    void Register(GameObject& object);
    void Unregister(GameObject& object);
    void Register(Component& component);
    void Unregister(Component& component);
    // Brings a component's callbacks in line with its enabled flag and its object's activation.
    void RefreshComponent(Component& component);
    // By index: a hook may add a system (one made on first use), which joins the pass.
    void ForEachSystem(void (EngineSystem::*hook)()) {
        for (size_t i = 0; i < systems_.size(); ++i) (systems_[i].get()->*hook)();
    }
    void RunStarts();
    void RunFixedSteps();
    void ProcessDestroyQueue();
    void DestroyNow(GameObject& object);
    void CompactLists();
    void DestroyScene(int serial);

    static inline Engine* current_ = nullptr;

    EngineConfig config_;
    std::vector<GameObject*> objects_;
    std::vector<Component*> components_;
    std::vector<Ref<Component>> startQueue_;
    std::vector<Ref<Component>> wakeQueue_;
    std::vector<Ref<GameObject>> destroyObjects_;
    std::vector<Ref<Component>> destroyComponents_;
    std::vector<std::unique_ptr<EngineSystem>> systems_;
    RoutineScheduler routines_;
    SceneManager scenes_{*this};
    int constructionDepth_ = 0;
    int buildingSceneSerial_ = 0;
    bool listsDirty_ = false;
    bool quitRequested_ = false;
    int exitCode_ = 0;
};

// Shorthands for game code.
inline GameObject* CreateGameObject(std::string name, GameObject* parent = nullptr) {
    return Engine::Get().CreateGameObject(std::move(name), parent);
}
inline void Destroy(GameObject* object) {
    Engine::Get().Destroy(object);
}
inline void Destroy(Component* component) {
    Engine::Get().Destroy(component);
}
inline void DontDestroyOnLoad(GameObject* object) {
    Engine::Get().DontDestroyOnLoad(object);
}
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    return Engine::Get().FindObjectOfType<T>(includeInactive);
}

}  // namespace tikkel
