/*
 * Works out world placement from local values by walking up the parent chain, and keeps the tree's
 * links. No world value is stored, so a moved parent affects its descendants at once and each
 * world query costs one step per ancestor. World setters convert to local values and go through
 * the local setters, which count moves. A link is held on both sides, parent_ here and children_
 * in the parent, and SetParent changes the two together.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/core/GameObject.h"

namespace tikkel {
namespace {
float SafeDivide(float a, float b) {
    // A scale near zero cannot be undone, so the result is 0 instead of infinity or NaN.
    return std::fabs(b) > 1e-8f ? a / b : 0.0f;
}
}  // namespace

Transform* Transform::parent() const {
    return parent_ ? &parent_->transform() : nullptr;
}

Vector2 Transform::TransformPoint(Vector2 local) const {
    Vector2 p = local;
    // Each level scales, then rotates, then offsets. Local (1, 0) with scale (2, 2), rotation 90
    // and position (3, 0) becomes (2, 0), then (0, 2), then (3, 2).
    for (const Transform* t = this; t; t = t->parent())
        p = t->localPosition_ + Vector2::Scale(p, t->localScale_).Rotated(t->localRotation_);
    return p;
}

Vector2 Transform::InverseTransformPoint(Vector2 world) const {
    // The reverse of TransformPoint: the outermost ancestor is undone first, through the
    // recursion, then this level's offset, rotation and scale in that order.
    Vector2 p = parent_ ? parent()->InverseTransformPoint(world) : world;
    p = (p - localPosition_).Rotated(-localRotation_);
    return {SafeDivide(p.x, localScale_.x), SafeDivide(p.y, localScale_.y)};
}

void Transform::SetPosition(Vector2 world) {
    SetLocalPosition(parent_ ? parent()->InverseTransformPoint(world) : world);
}

float Transform::rotation() const {
    float r = 0.0f;
    // A plain sum that is not wrapped: 270 under a parent at 180 gives 450.
    for (const Transform* t = this; t; t = t->parent()) r += t->localRotation_;
    return r;
}

void Transform::SetRotation(float worldDegrees) {
    SetLocalRotation(worldDegrees - (parent_ ? parent()->rotation() : 0.0f));
}

Vector2 Transform::lossyScale() const {
    // Multiplies scales per axis and ignores rotation, so under a rotated parent with unequal axes
    // this is only an approximation of the world scale.
    Vector2 s = Vector2::One();
    for (const Transform* t = this; t; t = t->parent()) s = Vector2::Scale(s, t->localScale_);
    return s;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    GameObject* newOwner = newParent ? &newParent->gameObject() : nullptr;
    if (newOwner == parent_) return;
    assert(!(newParent && newParent->IsChildOf(*this)) && "an object cannot become its own descendant");
    // Read before the link changes, because all three walk up through parent_ and would otherwise
    // use the new parent.
    const Vector2 worldPosition = position();
    const float worldRotation = rotation();
    const Vector2 worldScale = lossyScale();
    if (parent_) std::erase(parent_->transform().children_, &owner_);
    parent_ = newOwner;
    ++SceneChanges::parents;
    if (newParent) newParent->children_.push_back(&owner_);
    if (worldPositionStays) {
        // These now convert against the new parent. An object at world (12, 0) put under an
        // unrotated, unscaled parent at (10, 0) gets local (2, 0).
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        const Vector2 parentScale = newParent ? newParent->lossyScale() : Vector2::One();
        SetLocalScale({SafeDivide(worldScale.x, parentScale.x), SafeDivide(worldScale.y, parentScale.y)});
    }
    // Comes after relinking, since whether the object is active in the hierarchy depends on its
    // new ancestors.
    owner_.RefreshActiveInHierarchy();
}

Transform& Transform::GetChild(int index) const {
    assert(index >= 0 && index < childCount());
    return children_[static_cast<size_t>(index)]->transform();
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty() && current) {
        const size_t slash = path.find('/');
        const std::string_view head = path.substr(0, slash);
        const Transform* next = nullptr;
        // Each path segment is compared with direct children only, and the first match is taken
        // without trying later children of the same name.
        for (GameObject* child : current->children_)
            if (child->name() == head) {
                next = &child->transform();
                break;
            }
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    // An empty path leaves current at this, which counts as not found.
    return const_cast<Transform*>(current == this ? nullptr : current);
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->transform().children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), &owner_) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->transform().children_;
    // The index counts positions with this object already taken out. In A, B, C, moving A to 2
    // leaves B, C and then gives B, C, A.
    std::erase(siblings, &owner_);
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, &owner_);
}

void Transform::SetAsLastSibling() {
    // The size still includes this object, so it is one too large after the erase, and
    // SetSiblingIndex clamps it to the end.
    SetSiblingIndex(static_cast<int>(parent_ ? parent_->transform().children_.size() : 0));
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    // Starts at this transform, so an object counts as a child of itself; SetParent's assert
    // relies on that to reject self-parenting.
    for (const Transform* t = this; t; t = t->parent())
        if (t == &ancestor) return true;
    return false;
}

}  // namespace tikkel
