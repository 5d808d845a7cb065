#pragma once

#include "framework/singletons/ManualSingletonMono.h"

namespace tikkel {

// App-open ads: the start-up ad over the splash and the resume ad. The splash flow reads and sets
// splAdsShowed; it goes from false to true once per run and never back.
class AppOpenAdManager : public ManualSingletonMono<AppOpenAdManager> {
public:
    bool splAdsShowed = false;
};

}  // namespace tikkel
