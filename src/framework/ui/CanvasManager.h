#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "framework/singletons/SingletonMono.h"
#include "framework/ui/BaseUIMenu.h"

namespace tikkel {

class Canvas;
class EventSystem;
class GameObject;
class RectTransform;

// The UI stack: menus and popups opened by identifier (their resource path below DefaultDataPath) on four
// layers, each an ordered stack. Closed menus wait, inactive, in a cache and are reused. Sits on the UI
// canvas of each scene; the stacks and the cache are shared by the whole process.
class CanvasManager : public SingletonMono<CanvasManager> {
public:
    using MenuList = std::vector<Ref<BaseUIMenu>>;
    using MenuCallback = std::function<void(BaseUIMenu&)>;

    static inline Ref<Canvas> _UICanvas;
    static inline float ScreenScale = 1.0f;
    static inline Ref<RectTransform> _UIRectTrans;
    static inline Ref<RectTransform> _AdsRectTrans;
    static inline std::string DefaultDataPath;
    // Ordered, so cached menus are destroyed in the same order on every run.
    static inline std::map<std::string, MenuList, std::less<>> UICached;
    static inline std::array<MenuList, kUILayerCount> OpenedUIStack;
    static inline MenuCallback EventOnMenuPushed;
    static inline MenuCallback EventOnMenuPopped;
    static inline Ref<GameObject> sSystemLoadingPopup;
    static inline std::vector<Ref<Component>> covers_;

    // Real time before which the back key is ignored.
    double mLastBackeyTime = -1.0;
    static constexpr double kBackKeyRepeat = 0.15;

    static BaseUIMenu* Init(std::string dataPath, std::string_view defaultMenuIdentifier,
                            const MenuParams& initParams = {});
    // The opened menu, or null when the identifier has no resource behind it.
    static BaseUIMenu* Push(std::string_view identifier, const MenuParams& initParams = {});
    static bool Pop(std::string_view identifier);
    static bool PopSelf(BaseUIMenu* menu, bool destroy = false);
    static void PopTop(eUILayer layer);
    static void PopAllLayer(eUILayer layer);
    static void ClearAllUI();
    static void ClearAllCacheUI();
    static BaseUIMenu* TryCacheUI(std::string_view identifier);
    static BaseUIMenu* GetMenu(std::string_view identifier, bool autoCreated);
    static void AddUIToCache(BaseUIMenu* menu);

    static bool IsPopupShow();
    static bool IsPopupShow(std::string_view identifier);
    static bool IsSpecificUIShown(std::string_view identifier);
    static BaseUIMenu* GetCurrentMenu(eUILayer topLayer = eUILayer::AlwaysOnTop);
    static BaseUIMenu* GetCurrentMenuByLayer(eUILayer layer);
    static int GetUIStackCount(eUILayer layer);
    static std::vector<BaseUIMenu*> GetAllOpenedUI();

    // The strip a banner covers: the UI root (or one layer) gives up `height` at the top or the bottom.
    static void SetAdsBannerSize(bool top, float height);
    static void SetAdsBannerSize(bool top, float height, eUILayer layer);
    static void SetAdsBannerSizeByRatio(bool top, float ratioByWidth);
    // A banner a backend draws in the "Ads" strip: the room stays reserved, and the banner is drawn again
    // in every scene's strip, until it is released.
    struct BannerStrip {
        bool top = false;
        float height = 0.0f;
        std::function<void(RectTransform& strip)> draw;
    };
    static void ReserveBanner(BannerStrip banner);
    static void ReleaseBanner();
    static void SetBannerBackgroundColor(Color input);
    static void SetBannerBackgroundSprite(std::string input);

    // Full-screen covers drawn outside the stack (an ad card, its loading overlay): while one is up the
    // back key reaches no menu. A cover counts while its object is active, and stops counting for good
    // once it is destroyed.
    static void AddCover(Component& cover);
    static void RemoveCover(Component& cover);
    static bool IsCovered();

    static void ShowSystemLoadingPopup(bool show);
    static bool IsSystemLoadingScreenShowing();
    static void DestroyAllUICanDestroy();

    // Forgets the stacks and the cache (a test starting over with a fresh engine).
    static void ResetForTests();
    // The "ui" part of state dumps and the "ui" condition of scripted runs.
    static void RegisterAutomation();

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    static MenuList& Layer(eUILayer layer) { return OpenedUIStack[static_cast<size_t>(layer)]; }
    // Drops menus whose objects went with their scene (a load that did not clear the stack first).
    static void Prune();
    static GameObject* LayerContainer(eUILayer layer);
    static void ApplyBannerStrip(RectTransform& shortened, bool top, float height);

    // The key selection waits under a cover and comes back where it was when the cover goes.
    static void HoldSelectionUnderCover(EventSystem& events);

    static void DrawBanner();

    static inline std::array<Ref<RectTransform>, kUILayerCount> layerRects_;
    static inline std::optional<BannerStrip> banner_;
    static inline Ref<GameObject> heldSelection_;
    static inline bool heldSelectionShown_ = false;
    static inline bool selectionHeld_ = false;
    int focusListener_ = 0;
};

}  // namespace tikkel
