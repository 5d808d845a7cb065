#pragma once

#include <vector>

namespace tikkel {

// The catalogues' lookup: the first entry whose key equals `key`, or null.
template <class Record, class Key>
const Record* FindFirst(const std::vector<Record>& records, Key Record::*member, const Key& key) {
    for (const Record& record : records)
        if (record.*member == key) return &record;
    return nullptr;
}

}  // namespace tikkel
