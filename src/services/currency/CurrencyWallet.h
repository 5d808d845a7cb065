#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "data/types/CurrencyType.h"
#include "engine/math/Vector2.h"

namespace tikkel {

class RectTransform;

// The one place coins and diamonds are granted and spent. Every change is saved at once, reported to
// analytics under its placement and announced with EventID::UpdateData; the counters show the display
// balance, which a fly-in moves as its icons land.
namespace CurrencyWallet {

// The not-enough popup a spend opens when the balance falls short (its first parameter: the coin page).
inline constexpr const char* kNotEnoughPopup = "Popup/NotEnoughCoinPopup";

// A grant whose display part a scene's fly-in animates: from `from` (screen pixels, bottom-left origin)
// into the counter, adding to the display balance as each icon lands, then `done`.
struct FlyIn {
    CurrencyType type = CurrencyType::None;
    int32_t amount = 0;
    Vector2 from;
    std::function<void()> done;
};
// Plays a fly-in; false when it cannot (no header in this scene), and then the grant shows at once.
using FlyInPlayer = std::function<bool(const FlyIn&)>;

int32_t Balance(CurrencyType type);
bool CanAfford(CurrencyType type, int32_t price);

// Adds to the saved and the display balance (up to the largest the save holds). An amount of 0 or less,
// or a kind that is no currency, changes nothing and answers false.
bool Grant(CurrencyType type, int32_t amount, std::string_view placement);
// The same, with the display balance left to a fly-in from `from` when the scene has one and the player
// has not turned motion off. `done` runs once the counter shows the new balance (at once without one).
bool GrantWithEffect(CurrencyType type, int32_t amount, std::string_view placement, Vector2 from,
                     std::function<void()> done = nullptr);
// The saved part of a grant whose display part a fly-in moves icon by icon (ShowLanded).
bool GrantShownLater(CurrencyType type, int32_t amount, std::string_view placement);
// Takes `price` from both balances when the saved balance covers it. Otherwise nothing changes and the
// not-enough popup opens on that currency's page. A negative price is refused.
bool Spend(CurrencyType type, int32_t price, std::string_view placement);
// A fly-in icon landed: the display balance catches up by `amount` (never saved).
void ShowLanded(CurrencyType type, int32_t amount);

// The scene's fly-in (the currency header installs one); null removes it.
void SetFlyInPlayer(FlyInPlayer player);

}  // namespace CurrencyWallet

}  // namespace tikkel
