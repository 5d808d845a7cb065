/*
 * Puts the house ads backend behind the ads facade that AdsFixture creates, and closes its cards
 * through their real button. A test installs the backend first, then advances frames until an ad
 * has loaded.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/ui/Button.h"
#include "engine/ui/UiFactory.h"
#include "services/backends/HouseAdCard.h"
#include "services/backends/HouseAdsManager.h"
#include "services/backends/HouseAdsSettings.h"
#include "tests/services/ads/AdsFixture.h"

namespace tikkel::test {

// The ads facade with the desktop's own house ads behind it.
class HouseAdsFixture : public AdsFixture {
protected:
    HouseAdsManager& Install(HouseAdsSettings settings) {
        auto made = std::make_unique<HouseAdsManager>(settings);
        // The reference is taken before the move; ownership passes to the facade, but the object
        // stays where it is.
        HouseAdsManager& house = *made;
        api->SetAdsManager(std::move(made));
        house.Init(api->apiInfor);
        return house;
    }
    static HouseAdsSettings Quick() {
        HouseAdsSettings settings;
        // At 50 ms a frame, a load takes about 20 frames.
        settings.loadSeconds = 1.0;
        settings.countdownSeconds = 5.0;
        return settings;
    }
    // The close button as a tap reaches it.
    static void TapClose(HouseAdCard& card) {
        // A failed ASSERT here leaves only this helper, and the calling test carries on.
        GameObject* button = UiFactory::FindChild(card.gameObject(), HouseAdCard::kCloseButtonName);
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->activeInHierarchy());
        button->GetComponent<Button>()->onClick.Invoke();
    }
};

}  // namespace tikkel::test
