#include <array>

#include "services/ads/BannerPlaceID.h"
#include "services/ads/InterPlaceID.h"

namespace tikkel {
namespace {

template <size_t N, class Id>
std::string_view NameIn(const std::array<std::string_view, N>& names, Id id) {
    const auto index = static_cast<size_t>(id);
    return index < names.size() ? names[index] : "?";
}

}  // namespace

std::string_view ToString(BannerPlaceID id) {
    static constexpr std::array<std::string_view, 3> kNames = {"None", "PausePanel", "HomePanel"};
    return NameIn(kNames, id);
}

std::string_view ToString(InterPlaceID id) {
    static constexpr std::array<std::string_view, 11> kNames = {"None",
                                                                "SPL",
                                                                "GameOver",
                                                                "Win",
                                                                "BackHome",
                                                                "Lose",
                                                                "Replay",
                                                                "CloseSkillPopup",
                                                                "CloseSkinPopup",
                                                                "CloseHammerPopup",
                                                                "CloseCardTreasurePopup"};
    return NameIn(kNames, id);
}

}  // namespace tikkel
