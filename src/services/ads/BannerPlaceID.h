#pragma once

namespace tikkel {

// Where a banner request comes from, as ad reports name it.
enum class BannerPlaceID { None };

}  // namespace tikkel
