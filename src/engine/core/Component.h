#pragma once

#include <cstdint>

#include "engine/core/ComponentCast.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace tikkel {

class GameObject;
class Transform;
class Collider2D;
struct Collision2D;

// Behaviour attached to a game object. The engine calls the lifecycle hooks in this order:
// Awake, OnEnable, Start, then FixedUpdate / Update / LateUpdate every frame, OnDisable, OnDestroy.
class Component : public Object {
public:
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    // True while the component is enabled on an object active in the hierarchy (and not destroyed).
    bool isActiveAndEnabled() const { return live_; }

    template <class T>
    T* GetComponent() const;
    // This component as T, or null; see ComponentAs.
    template <class T>
    T* As() {
        return ComponentAs<T>(this, typeIndex_);
    }

    // Starts a routine owned by this component: it runs at once until its first wait, and is stopped
    // when the object is deactivated or the component destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Physics messages, delivered after each physics step.
    virtual void OnTriggerEnter2D(Collider2D&) {}
    virtual void OnTriggerStay2D(Collider2D&) {}
    virtual void OnTriggerExit2D(Collider2D&) {}
    virtual void OnCollisionEnter2D(const Collision2D&) {}
    virtual void OnCollisionStay2D(const Collision2D&) {}
    virtual void OnCollisionExit2D(const Collision2D&) {}

private:
    friend class GameObject;
    friend class Engine;
    friend class RoutineScheduler;

    GameObject* gameObject_ = nullptr;
    uint32_t engineIndex_ = 0;  // slot in the engine's update list
    uint32_t routineCount_ = 0;
    uint32_t typeIndex_ = 0;  // of its concrete type, for ComponentAs  // routines this component owns, so
                              // stopping them can be skipped when zero
    bool enabled_ = true;
    bool live_ = false;  // enabled, active in hierarchy, awake: receives updates
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool destroying_ = false;
};

}  // namespace tikkel

// Component::GetComponent is defined at the end of GameObject.h, once GameObject is complete.
#include "engine/core/GameObject.h"
