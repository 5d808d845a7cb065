/*
 * Holds one record of plain integers that stay 0 until a JSON text names them. A number outside
 * the int32_t range makes the parser refuse the whole text, not just that member.
 */
#pragma once

#include <cstdint>

namespace tikkel {

// The seven-day gift calendar (remote key "DailyRewardConfig").
struct DailyRewardConfig {
    int32_t FirstDailyRewardLevel = 0;
    int32_t DailySkinDay3 = 0;
    int32_t DailySkinDay5 = 0;
    int32_t DailySkinDay7 = 0;
    int32_t DailyGiftDay1 = 0;
    int32_t DailyGiftDay2 = 0;
    int32_t DailyGiftDay3 = 0;
    int32_t DailyGiftDay4 = 0;
    int32_t DailyGiftDay5 = 0;
    int32_t DailyGiftDay6 = 0;
    int32_t DailyGiftDay7 = 0;
    int32_t DiamonDay7 = 0;
    int32_t DailyGiftDay7HadSkin = 0;
    int32_t DiamonDay7HadSkin = 0;
};

}  // namespace tikkel
