#pragma once

#include "engine/core/Component.h"

namespace tikkel {

// The home scene's start: opens the home menu, fades the music in, shows the banner, and opens at most
// one automatic popup (the first profile, else the daily reward).
class HomeSceneManager : public Component {
public:
    static constexpr int kLastDailyIndex = 6;

    bool isShowFirstProfile = false;
    bool isShowDaily = false;
    bool isShowMoreDiamond = false;

    // The daily-reward rule: `today` is the local day of the year (1..366).
    static bool ShouldShowDaily(int firstDay, int dayClamReward, int indexOfDayDaily, int countGamePlay,
                                int today);
    static int Today();

    void CheckShowPopup();
    void CheckShowOnlyPopup();
    void ShowFirstProfile();
    void ShowDaily();

    void Awake() override;
    void Start() override;
};

}  // namespace tikkel
