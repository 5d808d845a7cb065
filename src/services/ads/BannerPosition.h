#pragma once

namespace tikkel {

enum class BannerPosition { Top, Bottom };

}  // namespace tikkel
