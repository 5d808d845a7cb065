/*
 * Builds the UI, Ads and layer containers on the scene's canvas, and moves menus between the cache
 * and the per-layer stacks. Push takes a sleeping copy from the cache, which TryCacheUI fills from
 * a prefab when it is empty, wakes it and puts it at the back of its layer's list; PopSelf takes
 * it off again. The back of a list is that layer's current menu. The references can go null when a
 * scene dies, so the queries call Prune before they dereference. Update hands navigation and the
 * back key to the current menu.
 */
#include "framework/ui/CanvasManager.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/input/AppLifecycle.h"
#include "engine/input/Input.h"
#include "engine/system/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/PopupAnimatorController.h"

namespace tikkel {
namespace {

// The new object stretches with its parent, so shortening the UI root for a banner also shortens
// the layer containers below it.
RectTransform& AddStretchedRect(std::string name, GameObject& parent) {
    GameObject* o = CreateGameObject(std::move(name), &parent);
    RectTransform* rt = o->AddComponent<RectTransform>();
    rt->Stretch();
    return *rt;
}

}  // namespace

void CanvasManager::Awake() {
    if (!instance_) instance_ = this;
    GameObject& root = gameObject();
    if (!root.GetComponent<RectTransform>()) root.AddComponent<RectTransform>();
    Canvas* canvas = root.GetComponent<Canvas>();
    if (!canvas) canvas = root.AddComponent<Canvas>();
    _UICanvas = canvas;

    RectTransform& ui = AddStretchedRect("UI", root);
    _UIRectTrans = &ui;
    RectTransform& ads = AddStretchedRect("Ads", root);
    Image* strip = ads.gameObject().AddComponent<Image>();
    strip->SetColor(Color::Clear());
    strip->raycastTarget = false;
    ads.SetSizeDelta({0.0f, 0.0f});
    ads.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    _AdsRectTrans = &ads;
    for (int i = 0; i < kUILayerCount; ++i)
        layerRects_[static_cast<size_t>(i)] =
            &AddStretchedRect(std::string(kUILayerNames[static_cast<size_t>(i)]), ui.gameObject());

    // A reservation outlives its scene, so an earlier banner is drawn into the strip just created.
    // This has to follow the assignment of _AdsRectTrans, which DrawBanner checks.
    DrawBanner();

    const Vector2 pixels = Canvas::ScreenSize();
    const float scale = canvas->scaleFactor();
    // The canvas height in its own units, relative to 1080. For example, 2160 pixels at a scale
    // factor of 1.5 give 1440 units and a ScreenScale of about 1.33.
    ScreenScale = scale > 0.0f ? pixels.y / scale / 1080.0f : 1.0f;

    // Both branches end in the popup's Resume, so an interrupted open or close clip is restarted
    // on losing focus as well as on regaining it.
    focusListener_ = AppLifecycle::AddFocusListener([](bool gained) {
        for (PopupAnimatorController* popup : Engine::Get().FindObjectsOfType<PopupAnimatorController>())
            gained ? popup->OnApplicationFocus(true) : popup->OnApplicationPause(true);
    });
}

void CanvasManager::OnDestroy() {
    AppLifecycle::RemoveListener(focusListener_);
    if (instance_ == this) instance_.Reset();
}

void CanvasManager::Update() {
    if (BaseUIMenu* top = GetCurrentMenuByLayer(eUILayer::Menu))
        top->UpdateActiveTime(Time::unscaledDeltaTime());
    // Keys and pads work the top menu unless it is played with the stick; a cover (its close button)
    // is always worked by keys.
    if (EventSystem* events = EventSystem::TryGet()) {
        HoldSelectionUnderCover(*events);
        const BaseUIMenu* top = GetCurrentMenu(eUILayer::AlwaysOnTop);
        const bool covered = IsCovered();
        events->SetNavigationEnabled(covered || (top && top->UsesNavigation()));
        // Under a cover the menu's start object is withheld, otherwise the keys could begin on a
        // control beneath it.
        events->SetNavigationStart(top && !covered ? top->NavigationStart() : nullptr);
    }

    const Input* input = Input::TryGet();
    if (IsSystemLoadingScreenShowing() || IsCovered() || !AppLifecycle::focused() || !input ||
        !input->backHeld())
        return;
    const double now = Time::unscaledTime();
    // While the key is held this is reached every frame, so the gate turns a hold into repeats:
    // handled at 10.00 s, it is next handled after 10.15 s.
    if (now <= mLastBackeyTime) return;
    mLastBackeyTime = now + kBackKeyRepeat;
    if (BaseUIMenu* top = GetCurrentMenu(eUILayer::AlwaysOnTop)) top->HandleSafeChoice();
}

// Acts only when the covered state changes. Update can therefore call it every frame, and a second
// cover does not overwrite the held selection with the null set for the first.
void CanvasManager::HoldSelectionUnderCover(EventSystem& events) {
    const bool covered = IsCovered();
    if (covered == selectionHeld_) return;
    selectionHeld_ = covered;
    if (covered) {
        // What the keys had selected waits under the cover, so confirm cannot reach it.
        heldSelection_ = events.selected();
        heldSelectionShown_ = events.selectionShown();
        events.SetSelected(nullptr);
    } else if (GameObject* held = heldSelection_.Get(); held && held->activeInHierarchy()) {
        events.SetSelected(held, heldSelectionShown_);
    }
    if (!covered) heldSelection_.Reset();
}

void CanvasManager::AddCover(Component& cover) {
    covers_.emplace_back(&cover);
    // At once, so nothing in the next frame's input can select or reach what lies beneath.
    if (EventSystem* events = EventSystem::TryGet()) HoldSelectionUnderCover(*events);
}

// The held selection is not given back here; the next Update does that if no other cover is up.
void CanvasManager::RemoveCover(Component& cover) {
    std::erase_if(covers_, [&cover](const Ref<Component>& c) { return !c || c.Get() == &cover; });
}

// Dead references go first because the check dereferences each one that is left. An inactive cover
// stays in the list and counts again once its object is active.
bool CanvasManager::IsCovered() {
    std::erase_if(covers_, [](const Ref<Component>& c) { return !c; });
    return std::any_of(covers_.begin(), covers_.end(),
                       [](const Ref<Component>& c) { return c->gameObject().activeInHierarchy(); });
}

void CanvasManager::Prune() {
    for (MenuList& list : OpenedUIStack) std::erase_if(list, [](const Ref<BaseUIMenu>& m) { return !m; });
    for (auto& [id, cached] : UICached) std::erase_if(cached, [](const Ref<BaseUIMenu>& m) { return !m; });
}

GameObject* CanvasManager::LayerContainer(eUILayer layer) {
    I();  // the scene's canvas makes the containers when it wakes
    RectTransform* rt = layerRects_[static_cast<size_t>(layer)].Get();
    return rt ? &rt->gameObject() : nullptr;
}

BaseUIMenu* CanvasManager::Init(std::string dataPath, std::string_view defaultMenuIdentifier,
                                const MenuParams& initParams) {
    DefaultDataPath = std::move(dataPath);
    return Push(defaultMenuIdentifier, initParams);
}

// Returns null both when a copy is already cached and when loading fails. Push therefore ignores
// the result and looks in the cache, and GetMenu calls this only after finding no cached copy.
BaseUIMenu* CanvasManager::TryCacheUI(std::string_view identifier) {
    Prune();
    MenuList& cached = UICached[std::string(identifier)];
    if (!cached.empty()) return nullptr;
    // Joined with no separator added: "UI/" and "Popup/WinPopup" give "UI/Popup/WinPopup", so the
    // data path has to bring its own slash.
    const std::string path = DefaultDataPath + std::string(identifier);
    const Prefab* prefab = Resources::Load(path);
    if (!prefab) {
        Log::Error("CanvasManager: there is no menu at " + path);
        return nullptr;
    }
    // The layer comes from the template, so build the copy first and move it under its layer. It stays
    // asleep until it is pushed: a menu's opening work runs once per opening, not also when it is cached.
    GameObject* copy = InstantiateInactive(*prefab);
    BaseUIMenu* menu = copy->GetComponent<BaseUIMenu>();
    if (!menu) {
        Log::Error("CanvasManager: " + path + " has no menu component");
        Destroy(copy);
        return nullptr;
    }
    if (GameObject* container = LayerContainer(menu->UILayer()))
        copy->transform().SetParent(&container->transform(), false);
    menu->SetUIIdentifier(std::string(identifier));
    cached.push_back(menu);
    return menu;
}

// If the identifier is already open and no copy is cached, this builds and opens a second one.
BaseUIMenu* CanvasManager::Push(std::string_view identifier, const MenuParams& initParams) {
    TryCacheUI(identifier);
    MenuList& cached = UICached[std::string(identifier)];
    if (cached.empty()) return nullptr;
    BaseUIMenu* menu = cached.back().Get();
    cached.pop_back();

    // A new screen on the Menu layer closes the popups first, so none is left over from the screen
    // below.
    if (menu->UILayer() == eUILayer::Menu && IsPopupShow()) PopAllLayer(eUILayer::Popup);

    menu->gameObject().SetActive(true);
    Layer(menu->UILayer()).push_back(menu);
    // Init runs with the menu active and already on its stack, so a query made from it finds this
    // menu as the current one of its layer. Listeners are told last, once it is set up.
    menu->Init(initParams);
    menu->ResetActiveTime();
    menu->transform().SetAsLastSibling();
    if (EventOnMenuPushed) EventOnMenuPushed(*menu);
    return menu;
}

// True also means there was nothing to close: a null menu or an empty layer. False comes back only
// when the layer has open menus and this is not among them.
bool CanvasManager::PopSelf(BaseUIMenu* menu, bool destroy) {
    if (!menu) return true;
    Prune();
    MenuList& list = Layer(menu->UILayer());
    if (list.empty()) return true;
    const auto it =
        std::find_if(list.begin(), list.end(), [&](const Ref<BaseUIMenu>& m) { return m.Get() == menu; });
    if (it == list.end()) return false;
    // Off the stack before it is put to sleep, so whatever runs on disable already sees the layer
    // without it.
    list.erase(it);
    if (destroy) {
        Destroy(&menu->gameObject());
    } else {
        menu->gameObject().SetActive(false);
        UICached[menu->UIIdentifier()].push_back(menu);
    }
    if (EventOnMenuPopped) EventOnMenuPopped(*menu);
    return true;
}

bool CanvasManager::Pop(std::string_view identifier) {
    Prune();
    // Highest layer first, and within a layer the one opened earliest. The loop returns straight
    // after PopSelf, because that erases from the list being walked.
    for (int layer = kUILayerCount - 1; layer >= 0; --layer)
        for (const Ref<BaseUIMenu>& m : OpenedUIStack[static_cast<size_t>(layer)])
            if (m->UIIdentifier() == identifier) return PopSelf(m.Get(), false);
    return false;
}

void CanvasManager::PopTop(eUILayer layer) {
    if (BaseUIMenu* top = GetCurrentMenuByLayer(layer)) top->Pop();
}

void CanvasManager::PopAllLayer(eUILayer layer) {
    Prune();
    // Closing a menu edits the layer's list, so the walk goes over a copy, newest first. The null
    // check covers a menu destroyed by the closing of an earlier one.
    const MenuList copy = Layer(layer);
    for (auto it = copy.rbegin(); it != copy.rend(); ++it)
        if (BaseUIMenu* menu = it->Get()) menu->Pop();
}

void CanvasManager::ClearAllUI() {
    PopAllLayer(eUILayer::Popup);
    PopAllLayer(eUILayer::Menu);
    UICached.clear();
}

void CanvasManager::ClearAllCacheUI() {
    UICached.clear();
}

// A cached copy is preferred to an open one. With autoCreated set, a missing menu is built into
// the cache but stays inactive; Push is what opens it.
BaseUIMenu* CanvasManager::GetMenu(std::string_view identifier, bool autoCreated) {
    Prune();
    if (auto it = UICached.find(std::string(identifier)); it != UICached.end() && !it->second.empty())
        return it->second.back().Get();
    for (const MenuList& list : OpenedUIStack)
        for (const Ref<BaseUIMenu>& m : list)
            if (m->UIIdentifier() == identifier) return m.Get();
    if (!autoCreated) return nullptr;
    return TryCacheUI(identifier);
}

void CanvasManager::AddUIToCache(BaseUIMenu* menu) {
    if (menu) UICached[menu->UIIdentifier()].push_back(menu);
}

bool CanvasManager::IsPopupShow() {
    return GetUIStackCount(eUILayer::Popup) > 0;
}

bool CanvasManager::IsPopupShow(std::string_view identifier) {
    Prune();
    const MenuList& popups = Layer(eUILayer::Popup);
    return std::any_of(popups.begin(), popups.end(),
                       [&](const Ref<BaseUIMenu>& m) { return m->UIIdentifier() == identifier; });
}

bool CanvasManager::IsSpecificUIShown(std::string_view identifier) {
    Prune();
    for (const MenuList& list : OpenedUIStack)
        for (const Ref<BaseUIMenu>& m : list)
            if (m->UIIdentifier() == identifier) return true;
    return false;
}

// Goes down from topLayer past empty layers, so a popup is found before the menu under it.
BaseUIMenu* CanvasManager::GetCurrentMenu(eUILayer topLayer) {
    for (int layer = LayerIndex(topLayer); layer >= 0; --layer)
        if (BaseUIMenu* top = GetCurrentMenuByLayer(static_cast<eUILayer>(layer))) return top;
    return nullptr;
}

BaseUIMenu* CanvasManager::GetCurrentMenuByLayer(eUILayer layer) {
    Prune();
    const MenuList& list = Layer(layer);
    return list.empty() ? nullptr : list.back().Get();
}

int CanvasManager::GetUIStackCount(eUILayer layer) {
    Prune();
    return static_cast<int>(Layer(layer).size());
}

std::vector<BaseUIMenu*> CanvasManager::GetAllOpenedUI() {
    Prune();
    std::vector<BaseUIMenu*> all;
    for (const MenuList& list : OpenedUIStack)
        for (const Ref<BaseUIMenu>& m : list) all.push_back(m.Get());
    return all;
}

// Takes the strip from one edge. With height 100 at the top, the size delta makes the rect 100
// shorter and the offset moves it down by 50, so with a centred pivot the bottom edge stays put
// and the top edge drops by 100.
void CanvasManager::ApplyBannerStrip(RectTransform& shortened, bool top, float height) {
    shortened.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    shortened.SetSizeDelta({0.0f, -height});
    shortened.SetAnchoredPosition({0.0f, top ? -height * 0.5f : height * 0.5f});
    if (RectTransform* ads = _AdsRectTrans.Get()) {
        const float edge = top ? 1.0f : 0.0f;
        ads->SetAnchors({0.0f, edge}, {1.0f, edge});
        ads->SetPivot({0.5f, edge});
        ads->SetSizeDelta({0.0f, height});
        ads->SetAnchoredPosition({0.0f, 0.0f});
    }
}

void CanvasManager::SetAdsBannerSize(bool top, float height) {
    if (RectTransform* ui = _UIRectTrans.Get()) ApplyBannerStrip(*ui, top, height);
}

void CanvasManager::SetAdsBannerSize(bool top, float height, eUILayer layer) {
    if (RectTransform* rt = layerRects_[static_cast<size_t>(layer)].Get()) ApplyBannerStrip(*rt, top, height);
}

void CanvasManager::SetAdsBannerSizeByRatio(bool top, float ratioByWidth) {
    // Rounded up so the strip is not smaller than the ratio asks: a width of 1080 at 0.155 is
    // 167.4, which becomes 168.
    if (RectTransform* ui = _UIRectTrans.Get()) SetAdsBannerSize(top, std::ceil(ui->size().x * ratioByWidth));
}

void CanvasManager::ReserveBanner(BannerStrip banner) {
    banner_ = std::move(banner);
    DrawBanner();
}

void CanvasManager::ReleaseBanner() {
    // Forgotten first, so the next scene's Awake reserves no room.
    banner_.reset();
    if (RectTransform* ui = _UIRectTrans.Get()) {
        ui->Stretch();
        ui->SetAnchoredPosition({0.0f, 0.0f});
    }
    if (RectTransform* ads = _AdsRectTrans.Get()) {
        for (GameObject* child : std::vector<GameObject*>(ads->transform().children())) Destroy(child);
        ads->SetSizeDelta({0.0f, 0.0f});
    }
}

void CanvasManager::DrawBanner() {
    RectTransform* ads = _AdsRectTrans.Get();
    // Without a strip the reservation just waits; Awake calls this again once the strip exists.
    if (!banner_ || !ads) return;
    SetAdsBannerSize(banner_->top, banner_->height);
    for (GameObject* child : std::vector<GameObject*>(ads->transform().children())) Destroy(child);
    if (banner_->draw) banner_->draw(*ads);
}

void CanvasManager::SetBannerBackgroundColor(Color input) {
    if (RectTransform* ads = _AdsRectTrans.Get())
        if (Image* strip = ads->GetComponent<Image>()) strip->SetColor(input);
}

void CanvasManager::SetBannerBackgroundSprite(std::string input) {
    if (RectTransform* ads = _AdsRectTrans.Get())
        if (Image* strip = ads->GetComponent<Image>()) strip->sprite = std::move(input);
}

void CanvasManager::ShowSystemLoadingPopup(bool show) {
    // The overlay sits on the scene's canvas, so its reference can go null with the scene, and the
    // next show builds it again. Hiding one that was never built does nothing.
    if (!sSystemLoadingPopup) {
        if (!show) return;
        GameObject& canvas = I().gameObject();
        RectTransform& rt = AddStretchedRect("SystemLoadingPopup", canvas);
        Image* blocker = rt.gameObject().AddComponent<Image>();
        blocker->SetColor(Color::FromHex(0x100c26, 0.6f));
        Text& label = *CreateGameObject("Label", &rt.gameObject())->AddComponent<Text>();
        label.gameObject().AddComponent<RectTransform>()->Stretch();
        label.text = "...";
        label.fontSize = 96.0f;
        sSystemLoadingPopup = &rt.gameObject();
    }
    sSystemLoadingPopup->SetActive(show);
    if (show) sSystemLoadingPopup->transform().SetAsLastSibling();
}

bool CanvasManager::IsSystemLoadingScreenShowing() {
    return sSystemLoadingPopup && sSystemLoadingPopup->activeSelf();
}

void CanvasManager::DestroyAllUICanDestroy() {
    Prune();
    for (auto& [id, cached] : UICached) {
        for (const Ref<BaseUIMenu>& m : cached)
            if (m->CanDestroy()) Destroy(&m->gameObject());
        std::erase_if(cached, [](const Ref<BaseUIMenu>& m) { return m->CanDestroy(); });
    }
}

// These are statics and would otherwise carry references and callbacks from one engine into the
// next.
void CanvasManager::ResetForTests() {
    UICached.clear();
    for (MenuList& list : OpenedUIStack) list.clear();
    EventOnMenuPushed = nullptr;
    EventOnMenuPopped = nullptr;
    sSystemLoadingPopup.Reset();
    covers_.clear();
    heldSelection_.Reset();
    selectionHeld_ = false;
    banner_.reset();
    DefaultDataPath.clear();
}

}  // namespace tikkel
