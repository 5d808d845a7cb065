#pragma once

#include "services/ads/API.h"

namespace tikkel {

// The desktop has no store: the review flow is a thank-you toast, and it can only be asked for online.
API::ReviewFlow DesktopReviewFlow();

}  // namespace tikkel
