/*
 * Runs the settings popup: it loads the saved switches and name into the widgets, writes each
 * change straight back to GameData, and offers the way home from a night or a run. Init picks the
 * set of buttons, Awake wires the listeners, and OnEnable refreshes what is shown each time the
 * popup is enabled. In the run scene OnEnable and OnDisable form a pair that stops and restarts
 * game time. Going home passes through an interstitial when the ads service exists, and then
 * through LeaveForHome.
 */
#include "meta/settings/SettingPopup.h"

#include "data/GameData.h"
#include "data/GameLanguage.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/system/Log.h"
#include "engine/text/StringTable.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/WidgetBinding.h"
#include "framework/audio/AudioManager.h"
#include "framework/events/EventDispatcher.h"
#include "framework/scene/SceneRequests.h"
#include "framework/ui/PopupAnimatorController.h"
#include "framework/ui/PopupTemplate.h"
#include "services/ads/API.h"
#include "services/analytics/AnalyticEvents.h"
#include "services/analytics/TrackingManager.h"

namespace tikkel {
namespace {

// The name field holds the player's own name; until one is chosen it stays empty and shows what to type.
std::string ChosenName(const GameData& data) {
    return data.HasChosenName() ? data.PlayerName() : std::string();
}

// The popup knows the scenes only by name: what it pauses and where it shows a banner.
bool SceneIsLoaded(const char* name) {
    return SceneManager::GetActiveScene().name == name;
}
constexpr const char* kRunModeScene = "RunModeScene";
constexpr const char* kNightScene = "GamePlayMenu";

}  // namespace

void SettingPopup::BuildTemplate(GameObject& root) {
    PopupAnimatorController& animator = BuildPopupTemplate(root, kLayout);
    SettingPopup* popup = root.AddComponent<SettingPopup>();
    popup->_UILayer = eUILayer::Popup;
    popup->popupAnimatorController = &animator;
    popup->resumeButton = BoundWidget<Button>(root, "resumeButton");
    popup->homeButton = BoundWidget<Button>(root, "homeButton");
    popup->restoreIAPBtn = BoundWidget<Button>(root, "restoreIAPBtn");
    popup->closeBtn = BoundWidget<Button>(root, "closeBtn");
    popup->soundToggle = BoundWidget<Toggle>(root, "soundToggle");
    popup->musicToggle = BoundWidget<Toggle>(root, "musicToggle");
    popup->vibrateToggle = BoundWidget<Toggle>(root, "vibrateToggle");
    popup->motionToggle = BoundWidget<Toggle>(root, "motionToggle");
    popup->batteryToggle = BoundWidget<Toggle>(root, "batteryToggle");
    popup->languageButton = BoundWidget<Button>(root, "languageButton");
    popup->languageText = BoundWidget<Text>(root, "languageText");
    popup->inputField = BoundWidget<InputField>(root, "inputField");
    popup->versionText = BoundWidget<Text>(root, "versionText");
    if (InputField* field = popup->inputField.Get())
        field->characterLimit = static_cast<int>(GameData::kPlayerNameLength);
}

void SettingPopup::Init(const MenuParams& initParams) {
    // The pointer form of any_cast gives null instead of throwing when the value is not a bool, so
    // a missing or wrongly typed parameter falls back to true, the home screen's layout. Opened
    // with false, the popup shows the home and resume buttons and hides the restore and close
    // ones.
    const bool* fromHome = initParams.empty() ? nullptr : std::any_cast<bool>(&initParams.front());
    isSelectModeSetting = fromHome ? *fromHome : true;
    ShowBound(homeButton, !isSelectModeSetting);
    ShowBound(resumeButton, !isSelectModeSetting);
    ShowBound(restoreIAPBtn, isSelectModeSetting);
    ShowBound(closeBtn, isSelectModeSetting);
}

void SettingPopup::Awake() {
    for (const Ref<Button>& button : {resumeButton, closeBtn})
        if (Button* b = button.Get()) b->onClick.AddListener([this] { Close(); });
    if (Button* b = homeButton.Get()) b->onClick.AddListener([this] { OnSelectModeClick(); });
    if (Button* b = restoreIAPBtn.Get()) b->onClick.AddListener([] {});  // the store has nothing to restore
    if (Button* b = languageButton.Get()) b->onClick.AddListener([this] { ToggleLanguage(); });
    if (Toggle* t = soundToggle.Get()) t->onValueChanged.AddListener([this](bool on) { ToggleSound(on); });
    if (Toggle* t = musicToggle.Get()) t->onValueChanged.AddListener([this](bool on) { ToggleMusic(on); });
    if (Toggle* t = vibrateToggle.Get())
        t->onValueChanged.AddListener([this](bool on) { ToggleVibrate(on); });
    // Reduce motion and battery saver are static settings of GameData, so these two handlers need
    // no instance, unlike sound, music and vibration.
    if (Toggle* t = motionToggle.Get())
        t->onValueChanged.AddListener([this](bool on) {
            GameData::SetReduceMotion(on);
            ShowOffMark(motionToggle.Get());
        });
    if (Toggle* t = batteryToggle.Get())
        t->onValueChanged.AddListener([this](bool on) {
            GameData::SetBatterySaver(on);
            ShowOffMark(batteryToggle.Get());
        });
    if (InputField* field = inputField.Get()) {
        field->onValueChanged.AddListener([this](const std::string& text) {
            Log::Info("ChangeValue " + text);
            LockInput(text);
        });
        if (const GameData* data = GameData::I()) field->SetText(ChosenName(*data));
    }
    // Close only starts the animation; the menu is popped here, once that animation has ended.
    if (PopupAnimatorController* animator = popupAnimatorController.Get())
        animator->SetEventEndAnimClosePopup([this] { Pop(); });
}

void SettingPopup::OnEnable() {
    // Cleared on each enable, so that a popup shown again can take the home button once more.
    leaving_ = false;
    if (const GameData* data = GameData::I()) {
        const std::pair<Ref<Toggle>, bool> saved[] = {{soundToggle, data->SoundFX()},
                                                      {musicToggle, data->Music()},
                                                      {vibrateToggle, data->Vibrate()},
                                                      {motionToggle, GameData::ReduceMotion()},
                                                      {batteryToggle, GameData::BatterySaver()}};
        for (const auto& [toggle, on] : saved) {
            if (Toggle* t = toggle.Get()) {
                // The off mark is redrawn right here, so it matches the saved value without
                // relying on the toggle's listener.
                t->SetIsOn(on, false);
                ShowOffMark(t);
            }
        }
        if (InputField* field = inputField.Get()) field->SetText(ChosenName(*data));
    }
    if (Text* text = versionText.Get()) text->text = std::string("V ") + TIKKEL_VERSION;
    ShowLanguage();
    scrollDone = false;
    StartRoutine(SetScrollDoneLater());
    // Only the run scene is paused: its clock stops and the PauseGame event goes out. OnDisable
    // makes the same scene check and undoes both, so a change to one side needs the same change to
    // the other.
    if (SceneIsLoaded(kRunModeScene)) {
        Time::SetTimeScale(0.0f);
        EventDispatcher::PostEvent(EventID::PauseGame, this);
    }
    // In the night scene the popup asks for a bottom banner and leaves the time scale as it is.
    if (SceneIsLoaded(kNightScene))
        if (API* ads = API::I()) ads->ShowBanner(BannerPosition::Bottom, BannerPlaceID::None);
}

void SettingPopup::OnDisable() {
    if (SceneIsLoaded(kRunModeScene)) {
        Time::SetTimeScale(1.0f);
        EventDispatcher::PostEvent(EventID::ContinueGame, this);
    }
}

// Raises scrollDone once the delay has passed; OnEnable lowers it again before starting this
// routine.
Routine SettingPopup::SetScrollDoneLater() {
    co_await WaitForSeconds{kScrollDoneDelay};
    scrollDone = true;
}

// The child named "offMark" is active exactly while the toggle is off. A null toggle or a layout
// without that child is passed over.
void SettingPopup::ShowOffMark(Toggle* toggle) {
    if (!toggle) return;
    if (GameObject* mark = UiFactory::FindChild(toggle->gameObject(), "offMark"))
        mark->SetActive(!toggle->isOn());
}

// The choice is saved first and then applied to the audio manager if one exists; without one it
// still stays in GameData. ToggleMusic works the same way.
void SettingPopup::ToggleSound(bool isOn) {
    ShowOffMark(soundToggle.Get());
    if (GameData* data = GameData::I()) data->SetSoundFX(isOn);
    if (AudioManager::Exists()) AudioManager::Instance().SetSoundFX(isOn);
}

void SettingPopup::ToggleMusic(bool isOn) {
    ShowOffMark(musicToggle.Get());
    if (GameData* data = GameData::I()) data->SetMusic(isOn);
    if (AudioManager::Exists()) AudioManager::Instance().SetMusic(isOn);
}

void SettingPopup::ToggleVibrate(bool isOn) {
    if (GameData* data = GameData::I()) data->SetVibrate(isOn);
    ShowOffMark(vibrateToggle.Get());
}

// Runs on every change of the field, so the name is saved as it is typed: entering "Bo" saves "B"
// and then "Bo". The early return means that clearing the field to type anew keeps the last
// non-empty name, and posts no event.
void SettingPopup::LockInput(const std::string& input) {
    if (input.empty()) return;
    if (GameData* data = GameData::I()) data->SetPlayerName(input);
    EventDispatcher::PostEvent(EventID::UpdatePlayerInfo, this);
}

void SettingPopup::ToggleLanguage() {
    // Next is given the current language's code, so repeated clicks step on from whichever
    // language is active. The label is redrawn afterwards, because ShowLanguage reads the language
    // now in use.
    GameLanguage::Set(GameLanguage::Next(StringTable::language()));
    ShowLanguage();
}

// Looks the current code up in the table and shows that language's name; if no entry matches, the
// label keeps its old text.
void SettingPopup::ShowLanguage() {
    Text* text = languageText.Get();
    if (!text) return;
    for (const StringTable::Language& language : StringTable::languages())
        if (language.code == StringTable::language()) text->text = language.name;
}

void SettingPopup::Close() {
    if (PopupAnimatorController* animator = popupAnimatorController.Get()) animator->CloseAnimator();
}

void SettingPopup::OnSelectModeClick() {
    if (leaving_) return;  // one interstitial, one way home
    leaving_ = true;
    // The ad may report back after the popup is gone, so the callback holds a Ref and tests it
    // before use. The bool is ignored: the player goes home whatever the ad's result. Without an
    // ads service the same callback is run directly.
    const auto leave = [self = Ref<SettingPopup>(this)](bool) {
        if (self) self->LeaveForHome();
    };
    if (API* ads = API::I())
        ads->ShowFull(leave, InterPlaceID::BackHome);
    else
        leave(false);
}

void SettingPopup::LeaveForHome() {
    // The steps after this use only locals, singletons and static calls, no member of the popup,
    // so they don't depend on it outliving the Pop.
    Pop();
    GameData* data = GameData::I();
    // Without GameData the quit is still tracked, under Night1.
    const ModeGameType night = data ? data->CurrentNight() : ModeGameType::Night1;
    const int index = static_cast<int>(night);
    TrackingManager* tracking = TrackingManager::Exists() ? &TrackingManager::Instance() : nullptr;
    if (tracking) tracking->TrackEvent(AnalyticEvent::QuitMode(index));
    if (data) {
        NightGamePlayData& record = data->GetNightGamePlayData(night);
        // The first quit of each night is reported once. The flag is stored even when there is no
        // tracking manager, so that first quit isn't reported on a later one.
        if (!record.FirstQuitNights) {
            record.FirstQuitNights = true;
            data->SetNightGamePlayData(record);
            if (tracking) tracking->TrackEvent(AnalyticEvent::FirstQuitMode(index));
        }
    }
    // A paused run starts again at full speed behind the home screen's cover.
    Time::SetTimeScale(1.0f);
    SceneRequests::LoadHome(false);
}

}  // namespace tikkel
