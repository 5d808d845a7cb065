#pragma once

#include <string_view>
#include <vector>

#include "engine/core/SceneChanges.h"
#include "engine/math/Vector2.h"

namespace tikkel {

class GameObject;

// Position, rotation (degrees, counter-clockwise) and scale relative to the parent object.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return owner_; }

    Vector2 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector2 p) { Change(localPosition_, p); }
    float localRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees) { Change(localRotation_, degrees); }
    Vector2 localScale() const { return localScale_; }
    void SetLocalScale(Vector2 s) { Change(localScale_, s); }

    Vector2 position() const { return TransformPoint({}); }
    void SetPosition(Vector2 world);
    float rotation() const;
    void SetRotation(float worldDegrees);
    Vector2 lossyScale() const;
    void Translate(Vector2 delta) { SetPosition(position() + delta); }

    // Local point of this transform to world space, and back.
    Vector2 TransformPoint(Vector2 local) const;
    Vector2 InverseTransformPoint(Vector2 world) const;

    Transform* parent() const;
    // Keeps the world placement when worldPositionStays, as moving an object between holders expects.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform& GetChild(int index) const;
    const std::vector<GameObject*>& children() const { return children_; }
    // Finds a descendant by name or by a path of names ("Panel/Button"), inactive ones included.
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    bool IsChildOf(const Transform& ancestor) const;

    // From now on this transform's moves are counted in SceneChanges::moves.
    void CountMoves() { countsMoves_ = true; }

private:
    friend class GameObject;

    // Setting what a value already is moves nothing (layout passes set the same places every frame).
    template <class V>
    void Change(V& field, V value) {
        if (countsMoves_ && !(field == value)) ++SceneChanges::moves;
        field = value;
    }

    GameObject& owner_;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    Vector2 localPosition_;
    float localRotation_ = 0.0f;
    Vector2 localScale_ = Vector2::One();
    bool countsMoves_ = false;
};

}  // namespace tikkel
