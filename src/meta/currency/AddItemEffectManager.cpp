/*
 * Plays the reward effect: a banner with the amount pops up, and icons fly from it to the matching
 * counter. Bursts come from ShowItemsUI or from the wallet through the player set in OnEnable, and
 * both end in Run. Run takes banner and icons from two pools and sends each icon through Fly to
 * Land, which reports its share to the wallet. The balance is granted apart from what the counter
 * shows, so the shares must add up to the full amount. One manager at a time is the active one.
 */
#include "meta/currency/AddItemEffectManager.h"

#include <algorithm>
#include <utility>

#include "data/AbbrevationUtility.h"
#include "data/GameData.h"
#include "data/catalogues/ItemResourceData.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/system/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "framework/audio/AudioManager.h"
#include "framework/haptics/VibrationManager.h"
#include "framework/ui/Palette.h"

namespace tikkel {
namespace {

Ref<AddItemEffectManager>& Active() {
    static Ref<AddItemEffectManager> active;
    return active;
}

// None marks an item the wallet does not hold; ShowItemsUI then shows it without granting
// anything.
CurrencyType CurrencyOf(ItemResourceType type) {
    if (type == ItemResourceType::Coin) return CurrencyType::Coin;
    if (type == ItemResourceType::Diamond) return CurrencyType::Diamond;
    return CurrencyType::None;
}

ItemResourceType ItemOf(CurrencyType type) {
    return type == CurrencyType::Coin ? ItemResourceType::Coin : ItemResourceType::Diamond;
}

// A spread offset never closer to zero than 0.2, so no icon sits on the banner.
float AwayFromZero(float value) {
    // For example, -0.05 becomes -0.2, 0.05 becomes 0.2 and 0.7 stays as it is.
    if (value < 0.0f && value > -0.2f) return -0.2f;
    if (value >= 0.0f && value < 0.2f) return 0.2f;
    return value;
}

// Puts an object back in its pool, where inactive means free. Tweens are killed first so that none
// can write over the reset values, and white restores the alpha that the fade in Land took from an
// icon.
void Release(GameObject& object) {
    tween::Kill(object.transform());
    if (Image* image = object.GetComponent<Image>()) {
        tween::Kill(*image);
        image->SetColor(Color::White());
    }
    object.transform().SetLocalScale({1.0f, 1.0f});
    object.SetActive(false);
}

}  // namespace

AddItemEffectManager* AddItemEffectManager::Current() {
    return Active().Get();
}

void AddItemEffectManager::OnEnable() {
    // The icons fly over the whole canvas the effect's screen is drawn on.
    if (!canvasUI)
        if (const RectTransform* own = GetComponent<RectTransform>())
            if (Canvas* canvas = own->canvas()) canvasUI = canvas->GetComponent<RectTransform>();
    Active() = this;
    // Captures nothing and looks up the active manager on each call, so it holds no pointer to
    // this one. It answers false when no enabled manager can play the burst.
    CurrencyWallet::SetFlyInPlayer([](const CurrencyWallet::FlyIn& flyIn) {
        AddItemEffectManager* current = Current();
        return current && current->isActiveAndEnabled() && current->Play(flyIn);
    });
}

void AddItemEffectManager::OnDisable() {
    // If another manager has been enabled since, it owns the registration and this one must not
    // clear it.
    if (Active().Get() != this) return;
    Active().Reset();
    CurrencyWallet::SetFlyInPlayer(nullptr);
    // Icons still in flight land at once, so the counters never stay behind the balance.
    StopAllRoutines();
    if (GameData* data = GameData::I()) data->UpdateDataFake();
    // Comes after the routines have stopped, since a running one could take objects out of the
    // pools again.
    for (const auto* pool : {&icons_, &banners_})
        for (const Ref<GameObject>& object : *pool)
            if (object && object->activeSelf()) Release(*object.Get());
}

std::string AddItemEffectManager::SpriteItem(ItemResourceType type) const {
    const ItemResourceInfo* info = itemResourceData ? itemResourceData->GetItemResourceInfo(type) : nullptr;
    return info ? info->icon : std::string();
}

bool AddItemEffectManager::ToLocal(Vector2 screen, Vector2& local) const {
    return canvasUI && canvasUI->ScreenPointToLocal(screen, local);
}

// Falls back to the canvas's local origin when the item has no counter or its counter cannot be
// placed on the screen.
Vector2 AddItemEffectManager::TargetOf(ItemResourceType type) const {
    const RectTransform* at = type == ItemResourceType::Coin      ? posCoinUI.Get()
                              : type == ItemResourceType::Diamond ? posDiamondUI.Get()
                                                                  : nullptr;
    Vector2 screen, local;
    if (at && at->CenterOnScreen(screen) && ToLocal(screen, local)) return local;
    return {};
}

void AddItemEffectManager::ShowItemsUI(ItemResourceType itemType, int32_t valueReward,
                                       std::string_view placement, const Style& style,
                                       std::function<void()> callBackOne, std::function<void()> callBack) {
    if (valueReward <= 0) return;
    const CurrencyType currency = CurrencyOf(itemType);
    Vector2 screen;
    // The start point is left empty here and filled in by ToLocal just below.
    Burst burst{
        itemType,           valueReward, {}, style, currency != CurrencyType::None, std::move(callBackOne),
        std::move(callBack)};
    const bool shown = posRewardUI && posRewardUI->CenterOnScreen(screen) && ToLocal(screen, burst.from);
    if (currency != CurrencyType::None) {
        // Without the effect the counter changes at once and the caller goes on.
        if (!shown || GameData::ReduceMotion()) {
            CurrencyWallet::Grant(currency, valueReward, placement);
            if (burst.callBack) burst.callBack();
            return;
        }
        // The grant is made before the icons start; Land later reports each arriving share through
        // ShowLanded.
        CurrencyWallet::GrantShownLater(currency, valueReward, placement);
    }
    if (shown) StartRoutine(Run(std::move(burst)));
}

bool AddItemEffectManager::Play(const CurrencyWallet::FlyIn& flyIn) {
    Burst burst{ItemOf(flyIn.type), flyIn.amount, {}, Style{}, true, nullptr, flyIn.done};
    // Checked before the routine starts, so false means that nothing has been shown.
    if (!ToLocal(flyIn.from, burst.from)) return false;
    StartRoutine(Run(std::move(burst)));
    return true;
}

GameObject& AddItemEffectManager::Take(std::vector<Ref<GameObject>>& pool, bool banner) {
    // Objects that no longer exist are dropped first, because the loop below dereferences each
    // entry without a test.
    std::erase_if(pool, [](const Ref<GameObject>& o) { return !o; });
    for (const Ref<GameObject>& object : pool)
        if (!object->activeSelf()) {
            // Switching it on is what marks it as taken; the next call would otherwise hand out
            // the same object.
            object->SetActive(true);
            object->transform().SetAsLastSibling();
            return *object.Get();
        }
    // Needs canvasUI. Both ways into Run have passed ToLocal, which fails without it.
    GameObject& parent = canvasUI->gameObject();
    Image& image = UiFactory::CreatePanel(banner ? "ItemRewardUIShow" : "ItemShowUIPrefab", parent,
                                          banner ? Vector2{260.0f, 110.0f} : Vector2{kIconSize, kIconSize},
                                          Color::White());
    // Lets touches through to the controls the icons fly over.
    image.raycastTarget = false;
    image.preserveAspect = true;
    if (banner) {
        image.SetColor(palette::kPanel);
        image.cornerRadius = 55.0f;
        Image& icon = UiFactory::CreatePanel("Icon", image.gameObject(), {80.0f, 80.0f}, Color::White());
        icon.raycastTarget = false;
        icon.preserveAspect = true;
        icon.rectTransform().SetAnchoredPosition({-75.0f, 0.0f});
        Text& amount = UiFactory::CreateText("Amount", image.gameObject(), {150.0f, 90.0f}, "", 56.0f);
        amount.SetColor(palette::kCream);
        amount.effect = TextEffect::Outline;
        amount.rectTransform().SetAnchoredPosition({45.0f, 0.0f});
    }
    pool.emplace_back(&image.gameObject());
    return image.gameObject();
}

// Takes the burst by value because the routine outlives the call that started it. Across waits it
// holds the banner through a Ref, as the object may disappear in the meantime.
Routine AddItemEffectManager::Run(Burst burst) {
    const Ref<AddItemEffectManager> self(this);
    const std::string sprite = SpriteItem(burst.type);
    GameObject& banner = Take(banners_, true);
    Ref<GameObject> bannerRef(&banner);
    if (GameObject* icon = UiFactory::FindChild(banner, "Icon")) icon->GetComponent<Image>()->sprite = sprite;
    if (GameObject* amount = UiFactory::FindChild(banner, "Amount"))
        amount->GetComponent<Text>()->text = AbbrevationUtility::AbbreviateNumber(burst.value);
    banner.transform().SetLocalPosition(burst.from);
    banner.transform().SetLocalScale({0.0f, 0.0f});
    // Unscaled tweens and real-time waits keep the effect running while game time is paused.
    tween::Scale(banner.transform(), 1.0f, 0.2f).SetEase(Ease::OutQuad).SetUnscaled();
    co_await WaitForSecondsRealtime{0.2};

    // There are never more icons than units: a value of 3 with 10 icons asked for gives 3. Below
    // 1, only the banner is shown.
    const int n = std::min<int32_t>(burst.style.amountItem, burst.value);
    if (n < 1) {
        co_await WaitForSecondsRealtime{1.0};
    } else {
        const int32_t each = burst.value / n;
        const int32_t remainder = burst.value % n;
        const Vector2 target = TargetOf(burst.type);
        for (int i = 0; i < n; ++i) {
            GameObject& icon = Take(icons_, false);
            icon.GetComponent<Image>()->sprite = sprite;
            icon.transform().SetLocalPosition(burst.from);
            icon.transform().SetLocalScale({burst.style.startScale, burst.style.startScale});
            // The last icon also carries the remainder: 23 over 5 icons gives 4, 4, 4, 4 and 7,
            // which adds up to 23 again.
            const int32_t carried = each + (i == n - 1 ? remainder : 0);
            Fly(icon, burst, target, [self, iconRef = Ref<GameObject>(&icon), burst, carried] {
                if (self && iconRef) self->Land(*iconRef.Get(), burst, carried);
            });
            co_await WaitForSecondsRealtime{burst.style.timeBetween};
        }
        // The end is timed, not tied to the landings: `callBack` runs about 1.2 seconds after the
        // last launch interval, even if a slow icon is still in the air.
        co_await WaitForSecondsRealtime{1.0};
    }
    if (bannerRef) tween::Scale(bannerRef->transform(), 0.0f, 0.2f).SetEase(Ease::InOutBack).SetUnscaled();
    co_await WaitForSecondsRealtime{0.2};
    if (bannerRef) Release(*bannerRef.Get());
    if (burst.callBack) burst.callBack();
}

void AddItemEffectManager::Fly(GameObject& icon, const Burst& burst, Vector2 target,
                               std::function<void()> landed) {
    Transform& t = icon.transform();
    // Scaling takes a fixed second, whatever flight time the style sets.
    tween::Scale(t, burst.style.endScale, 1.0f).SetEase(Ease::Linear).SetUnscaled();
    if (burst.style.typeEffect == TypeEffect::Type2) {
        const Vector2 spread{AwayFromZero(Random::Range(-1.0f, 1.0f)),
                             AwayFromZero(Random::Range(-0.5f, 0.5f))};
        const float timeMove = burst.style.timeMove;
        // This type flies in two legs, half a second out to the spread point and then timeMove to
        // the target, so `landed` runs only after both.
        tween::LocalMove(t, burst.from + spread * kSpreadUnit, 0.5f)
            .SetEase(Ease::OutBack)
            .SetUnscaled()
            .OnComplete([iconRef = Ref<GameObject>(&icon), target, timeMove, landed = std::move(landed)] {
                if (!iconRef) return;
                tween::LocalMove(iconRef->transform(), target, timeMove)
                    .SetEase(Ease::InBack)
                    .SetUnscaled()
                    .OnComplete(landed);
            });
        return;
    }
    // The bend lifts the path by up to 0.3 of the climb: from y 100 to y 400 that is 0 to 90. A
    // target below the start gives 0, which keeps the range from turning negative.
    const Vector2 bend{Random::Range(-2.0f, 2.0f) * kSpreadUnit,
                       Random::Range(0.0f, 0.3f * std::max(0.0f, target.y - burst.from.y))};
    tween::LocalPath(t, {burst.from + bend, target}, burst.style.timeMove)
        .SetEase(burst.style.easeMove)
        .SetUnscaled()
        .OnComplete(std::move(landed));
}

void AddItemEffectManager::Land(GameObject& icon, const Burst& burst, int32_t carried) {
    // moveDisplay is false for items outside the wallet, so None is not reported as a currency.
    if (burst.moveDisplay) CurrencyWallet::ShowLanded(CurrencyOf(burst.type), carried);
    if (burst.callBackOne) burst.callBackOne();
    // The icon stays active during the half-second fade, so Take cannot hand it out again before
    // Release.
    if (burst.style.effectItemDone) {
        tween::Scale(icon.transform(), 1.2f, 0.5f).SetEase(Ease::Linear).SetUnscaled();
        if (Image* image = icon.GetComponent<Image>())
            tween::Fade(*image, 0.0f, 0.5f)
                .SetEase(Ease::Linear)
                .SetUnscaled()
                .OnComplete([iconRef = Ref<GameObject>(&icon)] {
                    if (iconRef) Release(*iconRef.Get());
                });
    } else {
        Release(icon);
    }
    const char* sound = burst.type == ItemResourceType::Coin      ? "CollectCoin"
                        : burst.type == ItemResourceType::Diamond ? "CollectDiamond"
                                                                  : "PopCollect";
    if (AudioManager::Exists()) AudioManager::Instance().Shot(sound);
    if (VibrationManager::Exists()) VibrationManager::Instance().Vibrate(HapticType::MediumImpact);
}

}  // namespace tikkel
