#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/RegionAttachment.h"

namespace tikkel {

// A named set of attachments, looked up by slot index and attachment name. A skeleton's look is
// one skin, often a mix made by adding several skins in order.
class Skin {
public:
    explicit Skin(std::string name = {}) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    void SetAttachment(int slot, RegionAttachment attachment);
    const RegionAttachment* GetAttachment(int slot, std::string_view name) const;
    // Copies every attachment of `other`; where both have one for the same slot and name, other's wins.
    void AddSkin(const Skin& other);
    size_t attachmentCount() const;
    void ForEach(const std::function<void(int slot, const RegionAttachment&)>& fn) const;

private:
    std::string name_;
    std::vector<std::map<std::string, RegionAttachment, std::less<>>> bySlot_;
};

}  // namespace tikkel
