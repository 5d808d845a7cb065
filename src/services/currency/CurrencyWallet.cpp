/*
 * Changes coins and diamonds, each kept in GameData as a saved and a display balance. Grants pass
 * through Add, which raises the saved balance and, unless a fly-in will do it, the display one;
 * ShowLanded makes up the difference later. Spend lowers both. Grants and spends are reported when
 * a TrackingManager exists, and changes are announced with UpdateData.
 */
#include "services/currency/CurrencyWallet.h"

#include <string>
#include <utility>

#include "data/GameData.h"
#include "engine/system/Log.h"
#include "framework/events/EventDispatcher.h"
#include "framework/ui/CanvasManager.h"
#include "services/analytics/TrackingManager.h"

namespace tikkel::CurrencyWallet {
namespace {

// Built on first use, so the order in which static objects start does not matter. It is empty, and
// so tests false, until SetFlyInPlayer installs a player.
FlyInPlayer& Player() {
    static FlyInPlayer player;
    return player;
}

bool IsCurrency(CurrencyType type) {
    return type == CurrencyType::Coin || type == CurrencyType::Diamond;
}

void Report(CurrencyType type, bool earn, int32_t value, std::string_view placement) {
    if (!TrackingManager::Exists()) return;
    TrackingManager& tracking = TrackingManager::Instance();
    if (type == CurrencyType::Coin)
        earn ? tracking.TrackCoinEarn(value, placement) : tracking.TrackCoinSpend(value, placement);
    else
        earn ? tracking.TrackDiamondEarn(value, placement) : tracking.TrackDiamondSpend(value, placement);
}

// The saved balance rises at once; the display one with it unless a fly-in will move it. What is
// reported is what reached the balance (a grant past the largest balance stops there).
bool Add(CurrencyType type, int32_t amount, std::string_view placement, bool display) {
    GameData* data = GameData::I();
    if (!data || !IsCurrency(type) || amount <= 0) return false;
    const bool coin = type == CurrencyType::Coin;
    // Read before the grant so the report can use the difference: if the largest balance were
    // 1000, granting 100 at 950 would report 50.
    const int32_t before = Balance(type);
    coin ? data->AddCoin(amount) : data->AddDiamond(amount);
    if (display) coin ? data->AddCoinFake(amount) : data->AddDiamondFake(amount);
    Report(type, true, Balance(type) - before, placement);
    EventDispatcher::PostEvent(EventID::UpdateData, nullptr);
    return true;
}

}  // namespace

int32_t Balance(CurrencyType type) {
    const GameData* data = GameData::I();
    if (!data) return 0;
    if (type == CurrencyType::Coin) return data->Coin();
    if (type == CurrencyType::Diamond) return data->Diamond();
    return 0;
}

bool CanAfford(CurrencyType type, int32_t price) {
    return IsCurrency(type) && price >= 0 && Balance(type) >= price;
}

bool Grant(CurrencyType type, int32_t amount, std::string_view placement) {
    return Add(type, amount, placement, true);
}

// The caller owes ShowLanded calls that add up to the amount; until then the display balance
// trails the saved one.
bool GrantShownLater(CurrencyType type, int32_t amount, std::string_view placement) {
    return Add(type, amount, placement, false);
}

bool GrantWithEffect(CurrencyType type, int32_t amount, std::string_view placement, Vector2 from,
                     std::function<void()> done) {
    const GameData* data = GameData::I();
    // Decided before Add, which has to know whether to leave the display balance alone.
    const bool animate = Player() && data && !data->ReduceMotion();
    if (!Add(type, amount, placement, !animate)) return false;
    // A player that answers true takes over both the display part and `done`, so neither may run
    // here as well. `done` is copied into the FlyIn because it is still needed when the answer is
    // false.
    if (animate && Player()(FlyIn{type, amount, from, done})) return true;
    if (animate) ShowLanded(type, amount);  // the scene has no counter to fly to
    if (done) done();
    return true;
}

bool Spend(CurrencyType type, int32_t price, std::string_view placement) {
    GameData* data = GameData::I();
    if (!data || !IsCurrency(type) || price < 0) {
        Log::Error("CurrencyWallet: refused a spend of " + std::to_string(price));
        return false;
    }
    // Only the saved balance is tested, so coins still flying to the counter can already be spent.
    if (!CanAfford(type, price)) {
        CanvasManager::Push(kNotEnoughPopup, {type == CurrencyType::Coin});
        return false;
    }
    if (type == CurrencyType::Coin) {
        // Lowered by the price rather than set to the saved balance, which keeps a running fly-in
        // right: saved 100, display 70 and price 20 give 80 and 50, and the 30 still in flight
        // bring the display to 80.
        data->SetCoinFake(data->CoinFake() - price);
        data->SetCoin(data->Coin() - price);
    } else {
        data->SetDiamondFake(data->DiamondFake() - price);
        data->SetDiamond(data->Diamond() - price);
    }
    Report(type, false, price, placement);
    EventDispatcher::PostEvent(EventID::UpdateData, nullptr);
    return true;
}

// Serves single icons and whole grants alike. It leaves the saved balance and the analytics alone,
// since Add has already dealt with both.
void ShowLanded(CurrencyType type, int32_t amount) {
    GameData* data = GameData::I();
    if (!data || amount <= 0) return;
    if (type == CurrencyType::Coin) data->AddCoinFake(amount);
    if (type == CurrencyType::Diamond) data->AddDiamondFake(amount);
    EventDispatcher::PostEvent(EventID::UpdateData, nullptr);
}

void SetFlyInPlayer(FlyInPlayer player) {
    Player() = std::move(player);
}

}  // namespace tikkel::CurrencyWallet
