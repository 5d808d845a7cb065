#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/types/ItemResourceType.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Ease.h"
#include "services/currency/CurrencyWallet.h"

namespace tikkel {

class GameObject;
class RectTransform;
struct ItemResourceData;

// How a burst flies; the defaults are what every screen of the game uses.
struct ItemEffectStyle {
    enum class TypeEffect { Type1 = 0, Type2 = 1 };  // an arc; a burst, then a dive
    int amountItem = 10;
    float startScale = 1.0f;
    float endScale = 1.0f;
    float timeBetween = 0.1f;  // real seconds between two icons
    float timeMove = 1.0f;
    Ease easeMove = Ease::InOutQuad;
    TypeEffect typeEffect = TypeEffect::Type2;
    bool effectItemDone = true;
};

// The reward fly-in of a screen with a currency header: a banner with the amount pops up where the
// reward is shown, a burst of coin or diamond icons flies from it into the header's counter, and the
// counter counts up as each icon lands. Every tween runs on real time, so a paused game still shows it.
// The enabled one is the fly-in the currency grants of its scene use.
class AddItemEffectManager : public Component {
public:
    using Style = ItemEffectStyle;
    using TypeEffect = ItemEffectStyle::TypeEffect;

    // Canvas units one step of the burst's spread stands for.
    static constexpr float kSpreadUnit = 110.0f;
    static constexpr float kIconSize = 84.0f;

    const ItemResourceData* itemResourceData = nullptr;
    Ref<RectTransform> canvasUI;      // the icons fly over everything in it
    Ref<RectTransform> posRewardUI;   // where the banner of ShowItemsUI appears
    Ref<RectTransform> posCoinUI;     // where coins land: the coin counter
    Ref<RectTransform> posDiamondUI;  // where diamonds land

    // The fly-in of the scene, if one is enabled.
    static AddItemEffectManager* Current();

    // Grants `valueReward` with the effect from the banner's place: the saved balance at once, the shown
    // one icon by icon. 0 or less does nothing, no callback either. A kind that is no currency only
    // animates. `callBackOne` runs as each icon lands, `callBack` when the effect has ended.
    void ShowItemsUI(ItemResourceType itemType, int32_t valueReward, std::string_view placement,
                     const Style& style = {}, std::function<void()> callBackOne = nullptr,
                     std::function<void()> callBack = nullptr);
    // The effect alone for a grant already saved (the currency wallet's fly-in): false without a canvas.
    bool Play(const CurrencyWallet::FlyIn& flyIn);
    // The catalogue picture of a kind, or none.
    std::string SpriteItem(ItemResourceType type) const;

    void OnEnable() override;
    void OnDisable() override;

    // Icons and banners made so far (they are reused, never made per icon once there are enough).
    size_t pooledCount() const { return icons_.size() + banners_.size(); }

private:
    struct Burst {
        ItemResourceType type = ItemResourceType::None;
        int32_t value = 0;
        Vector2 from;  // in canvasUI's local space
        Style style;
        bool moveDisplay = false;
        std::function<void()> callBackOne, callBack;
    };
    Routine Run(Burst burst);
    void Fly(GameObject& icon, const Burst& burst, Vector2 target, std::function<void()> landed);
    void Land(GameObject& icon, const Burst& burst, int32_t carried);
    Vector2 TargetOf(ItemResourceType type) const;
    bool ToLocal(Vector2 screen, Vector2& local) const;
    GameObject& Take(std::vector<Ref<GameObject>>& pool, bool banner);

    std::vector<Ref<GameObject>> icons_, banners_;
};

}  // namespace tikkel
