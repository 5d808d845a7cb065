#pragma once

#include <string_view>

namespace tikkel {

// Where a banner request comes from, as ad reports name it.
enum class BannerPlaceID { None = 0, PausePanel = 1, HomePanel = 2 };

std::string_view ToString(BannerPlaceID id);

}  // namespace tikkel
