#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

namespace tikkel {

// Position of the first item with that name, or -1: rig and controller parts are looked up by name.
template <class T>
int IndexByName(const std::vector<T>& items, std::string_view name) {
    const auto it =
        std::find_if(items.begin(), items.end(), [name](const T& item) { return item.name == name; });
    return it == items.end() ? -1 : static_cast<int>(it - items.begin());
}

}  // namespace tikkel
