/*
 * Gives banner requests their choice of screen spot.
 */
#pragma once

namespace tikkel {

enum class BannerPosition {
    Top = 0,
    // AdsManager's starting value; zero-initialising gives Top instead.
    Bottom = 1,
    TopLeft = 2,
    TopRight = 3,
    BottomLeft = 4,
    BottomRight = 5,
    Center = 6
};

}  // namespace tikkel
