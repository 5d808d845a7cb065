/*
 * Stores attachments in one map per slot, in a vector that grows to the highest slot used. Adding
 * a skin goes through SetAttachment for each entry, which is how later skins replace earlier ones.
 */
#include "engine/animation/Skin.h"

#include <cassert>

namespace tikkel {

void Skin::SetAttachment(int slot, RegionAttachment attachment) {
    assert(slot >= 0);
    if (static_cast<size_t>(slot) >= bySlot_.size()) bySlot_.resize(slot + 1);
    auto& entries = bySlot_[slot];
    // The name is copied first because the attachment holding it is moved in the same call.
    std::string key = attachment.name;
    entries.insert_or_assign(std::move(key), std::move(attachment));
}

const RegionAttachment* Skin::GetAttachment(int slot, std::string_view name) const {
    // Slots past the end never received an attachment, so they count as empty.
    if (slot < 0 || static_cast<size_t>(slot) >= bySlot_.size()) return nullptr;
    const auto& entries = bySlot_[slot];
    const auto it = entries.find(name);
    // The pointer leads into this skin's own map, so it must not outlive the skin.
    return it == entries.end() ? nullptr : &it->second;
}

void Skin::AddSkin(const Skin& other) {
    other.ForEach([this](int slot, const RegionAttachment& attachment) { SetAttachment(slot, attachment); });
}

size_t Skin::attachmentCount() const {
    size_t count = 0;
    for (const auto& entries : bySlot_) count += entries.size();
    return count;
}

void Skin::ForEach(const std::function<void(int slot, const RegionAttachment&)>& fn) const {
    for (size_t slot = 0; slot < bySlot_.size(); ++slot)
        for (const auto& [name, attachment] : bySlot_[slot]) fn(static_cast<int>(slot), attachment);
}

}  // namespace tikkel
