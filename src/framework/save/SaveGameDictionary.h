#pragma once

#include <string>
#include <utility>
#include <vector>

#include "framework/save/ISaveData.h"

namespace tikkel {

// Save providers by key, in the order they were first registered (the order of the file's keys).
class SaveGameDictionary {
public:
    using Entry = std::pair<std::string, ISaveData*>;

    // Puts the provider under the key, replacing one already there (which keeps its place).
    void Set(const std::string& key, ISaveData* data);
    void Remove(const ISaveData* data);
    void Clear() { entries_.clear(); }
    bool empty() const { return entries_.empty(); }
    const std::vector<Entry>& entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
};

}  // namespace tikkel
