/*
 * Keeps provider pointers by key in a short list searched from the front; it does not own them.
 */
#include "framework/save/SaveGameDictionary.h"

#include <algorithm>

namespace tikkel {

void SaveGameDictionary::Set(const std::string& key, ISaveData* data) {
    for (Entry& entry : entries_) {
        if (entry.first == key) {
            entry.second = data;
            return;
        }
    }
    entries_.emplace_back(key, data);
}

void SaveGameDictionary::Remove(const ISaveData* data) {
    // A provider registered under several keys loses all of them.
    std::erase_if(entries_, [&](const Entry& entry) { return entry.second == data; });
}

}  // namespace tikkel
