#pragma once

#include <cstdint>

namespace tikkel {

// The night index, stored as CurrentNight; nights 1 to 4 have their own rules. Stored in the save as its
// number.
enum class ModeGameType : int32_t {
    Night1 = 0,
    Night2 = 1,
    Night3 = 2,
    Night4 = 3,
    Night5 = 4,
    Night6 = 5,
    Night7 = 6,
    Night8 = 7,
    Night9 = 8,
    Night10 = 9,
};

}  // namespace tikkel
