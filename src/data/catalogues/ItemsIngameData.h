#pragma once

#include <string>
#include <vector>

namespace tikkel {

// One key-item picture set: the item pictures by item number, their white versions and the
// delivery point's victory icon (asset paths).
struct ItemsIngame {
    std::vector<std::string> items;
    std::vector<std::string> itemsWhite;
    std::string iconWin;
};

struct ItemsIngameData {
    std::vector<ItemsIngame> listItemIngame;
};

}  // namespace tikkel
