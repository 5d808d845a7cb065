/*
 * Poses one instance of a shared rig. Bones and slots are parallel to the lists in SkeletonData
 * and point back into it, so an index means the same in both. Each slot keeps an attachment name
 * and a pointer resolved from it, and the pointer is looked up again whenever the name or the skin
 * changes. Changes to local poses reach the world matrices only when UpdateWorldTransform runs.
 */
#include "engine/animation/Skeleton.h"

#include <cassert>
#include <cmath>
#include <numeric>

namespace tikkel {

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    assert(data_);
    bones_.resize(data_->bones.size());
    for (size_t i = 0; i < bones_.size(); ++i) bones_[i].data = &data_->bones[i];
    slots_.resize(data_->slots.size());
    for (size_t i = 0; i < slots_.size(); ++i) slots_[i].data = &data_->slots[i];
    // Chosen before the set-up pose, which resolves the slots' attachments through skin_. It is
    // null if the rig has no default skin.
    skin_ = data_->defaultSkin();
    SetToSetupPose();
    UpdateWorldTransform();
}

// Only the length is compared: any size other than the slot count, not just zero, gives 0, 1, 2
// and so on. The indices themselves are taken as they come.
void Skeleton::SetDrawOrder(const std::vector<int>& order) {
    if (order.size() == slots_.size()) {
        drawOrder_ = order;
        return;
    }
    drawOrder_.resize(slots_.size());
    std::iota(drawOrder_.begin(), drawOrder_.end(), 0);
}

Bone* Skeleton::FindBone(std::string_view name) {
    const int i = data_->FindBone(name);
    return i < 0 ? nullptr : &bones_[i];
}

Slot* Skeleton::FindSlot(std::string_view name) {
    const int i = data_->FindSlot(name);
    return i < 0 ? nullptr : &slots_[i];
}

bool Skeleton::SetSkin(std::string_view skinName) {
    const Skin* found = data_->FindSkin(skinName);
    if (!found) return false;
    skin_ = found;
    // Slots are pointed into the new skin before the owned mix is released, as their old
    // attachments may live in that mix.
    for (size_t i = 0; i < slots_.size(); ++i) Resolve(slots_[i], static_cast<int>(i));
    ownedSkin_.reset();
    return true;
}

void Skeleton::SetSkin(Skin skin) {
    // The old mix stays alive until every slot points into the new one.
    auto next = std::make_unique<Skin>(std::move(skin));
    skin_ = next.get();
    for (size_t i = 0; i < slots_.size(); ++i) Resolve(slots_[i], static_cast<int>(i));
    // Moving the unique_ptr leaves the Skin at the same address, so skin_ and the slots' pointers
    // stay valid.
    ownedSkin_ = std::move(next);
}

const RegionAttachment* Skeleton::GetAttachment(int slot, std::string_view name) const {
    if (name.empty()) return nullptr;
    if (skin_)
        if (const RegionAttachment* found = skin_->GetAttachment(slot, name)) return found;
    if (const Skin* fallback = data_->defaultSkin(); fallback && fallback != skin_)
        return fallback->GetAttachment(slot, name);
    return nullptr;
}

bool Skeleton::SetAttachment(std::string_view slotName, std::string_view attachmentName) {
    const int i = data_->FindSlot(slotName);
    if (i < 0) return false;
    SetAttachment(i, attachmentName);
    return true;
}

// The index must be in range. The name is kept even if no skin has it, so a later SetSkin can
// still find it.
void Skeleton::SetAttachment(int slot, std::string_view attachmentName) {
    Slot& s = slots_[slot];
    s.attachmentName = attachmentName;
    Resolve(s, slot);
}

void Skeleton::Resolve(Slot& slot, int index) {
    slot.attachment = GetAttachment(index, slot.attachmentName);
}

void Skeleton::SetToSetupPose() {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
}

// Leaves visible as it is, as well as the world matrix.
void Skeleton::SetBonesToSetupPose() {
    for (Bone& bone : bones_) {
        const BoneData& d = *bone.data;
        bone.x = d.x;
        bone.y = d.y;
        bone.rotation = d.rotation;
        bone.scaleX = d.scaleX;
        bone.scaleY = d.scaleY;
    }
}

void Skeleton::SetSlotsToSetupPose() {
    for (size_t i = 0; i < slots_.size(); ++i) SetSlotToSetupPose(static_cast<int>(i));
    SetDrawOrder({});
}

void Skeleton::SetSlotToSetupPose(int slot) {
    Slot& s = slots_[slot];
    s.color = s.data->color;
    s.attachmentName = s.data->attachment;
    Resolve(s, slot);
}

// One pass is enough because parents precede children in the list; a child placed earlier would
// read its parent's old matrix.
void Skeleton::UpdateWorldTransform() {
    for (Bone& bone : bones_) {
        const float r = bone.rotation * 0.017453292519943295f;
        const float cs = std::cos(r), sn = std::sin(r);
        // Rotation times scale: at 90 degrees and scale 1 this is [0 -1; 1 0], which turns (1, 0)
        // into (0, 1).
        const float la = cs * bone.scaleX, lb = -sn * bone.scaleY, lc = sn * bone.scaleX,
                    ld = cs * bone.scaleY;
        const int parent = bone.data->parent;
        if (parent < 0) {
            // The skeleton's scale enters at the roots only and reaches children through the
            // parent matrix. With scaleX -1, a root at x = 10 lands at -10.
            bone.a = la * scaleX;
            bone.b = lb * scaleX;
            bone.c = lc * scaleY;
            bone.d = ld * scaleY;
            bone.worldX = bone.x * scaleX;
            bone.worldY = bone.y * scaleY;
            bone.worldVisible = bone.visible;
            continue;
        }
        const Bone& p = bones_[parent];
        bone.a = p.a * la + p.b * lc;
        bone.b = p.a * lb + p.b * ld;
        bone.c = p.c * la + p.d * lc;
        bone.d = p.c * lb + p.d * ld;
        // The parent's matrix carries the local offset: under a parent at (100, 0) turned by 90
        // degrees, a bone at (5, 0) ends up at (100, 5).
        bone.worldX = p.a * bone.x + p.b * bone.y + p.worldX;
        bone.worldY = p.c * bone.x + p.d * bone.y + p.worldY;
        bone.worldVisible = bone.visible && p.worldVisible;
    }
}

}  // namespace tikkel
