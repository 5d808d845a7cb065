#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/SkeletonData.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace tikkel {

// A bone's current local pose and, after UpdateWorldTransform, its placement in skeleton space as
// the matrix [a b; c d] and the origin (worldX, worldY).
struct Bone {
    const BoneData* data = nullptr;
    float x = 0.0f, y = 0.0f, rotation = 0.0f, scaleX = 1.0f, scaleY = 1.0f;
    bool visible = true;  // hidden bones hide their slots and their children's slots
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, worldX = 0.0f, worldY = 0.0f;
    bool worldVisible = true;

    Vector2 LocalToWorld(Vector2 local) const {
        return {a * local.x + b * local.y + worldX, c * local.x + d * local.y + worldY};
    }
    Vector2 worldPosition() const { return {worldX, worldY}; }
};

struct Slot {
    const SlotData* data = nullptr;
    Color color = Color::White();
    std::string attachmentName;
    const RegionAttachment* attachment = nullptr;
};

// One posable instance of a rig: bones, slots showing attachments of its skin, a drawing order,
// a tint for the whole skeleton and a scale (x = −1 mirrors it).
class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& data() const { return *data_; }
    const std::shared_ptr<const SkeletonData>& dataPointer() const { return data_; }
    std::vector<Bone>& bones() { return bones_; }
    const std::vector<Bone>& bones() const { return bones_; }
    std::vector<Slot>& slots() { return slots_; }
    const std::vector<Slot>& slots() const { return slots_; }
    const std::vector<int>& drawOrder() const { return drawOrder_; }
    // An empty order restores the set-up order.
    void SetDrawOrder(const std::vector<int>& order);

    Bone* FindBone(std::string_view name);
    Slot* FindSlot(std::string_view name);

    // Shows a skin of the rig; false (and nothing changes) when the rig has no skin of that name.
    bool SetSkin(std::string_view skinName);
    // Shows a skin made at run time (a mix); the skeleton keeps it.
    void SetSkin(Skin skin);
    const Skin* skin() const { return skin_; }
    // The attachment of that name for a slot: from the current skin, else from the default skin.
    const RegionAttachment* GetAttachment(int slot, std::string_view name) const;
    // Shows an attachment in a slot (empty name: nothing). False when the slot is unknown.
    bool SetAttachment(std::string_view slotName, std::string_view attachmentName);
    void SetAttachment(int slot, std::string_view attachmentName);

    void SetToSetupPose();
    void SetBonesToSetupPose();
    void SetSlotsToSetupPose();
    void SetSlotToSetupPose(int slot);
    // Computes every bone's skeleton-space matrix from the local poses, parents first.
    void UpdateWorldTransform();

    Color color = Color::White();
    float scaleX = 1.0f;
    float scaleY = 1.0f;

private:
    void Resolve(Slot& slot, int index);

    std::shared_ptr<const SkeletonData> data_;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
    std::vector<int> drawOrder_;
    std::unique_ptr<Skin> ownedSkin_;
    const Skin* skin_ = nullptr;
};

}  // namespace tikkel
