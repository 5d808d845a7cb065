/*
 * Gates ad requests with the switches record, the saved remove-ads flag and network reachability,
 * then hands them to the installed backend. Awake fills the switches from the settings, makes sure
 * there is a backend, builds the loading overlay and hooks into the remote configuration; Start
 * tries to initialise the backend. A full-screen ad comes back here through ShowLoading, which the
 * backend calls before it presents. Rewarded answers pass through CallbackRewardVideo, which adds
 * the bonus before the requester's callback runs.
 */
#include "services/ads/API.h"

#include <utility>

#include "data/GameData.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"
#include "engine/system/Log.h"
#include "engine/system/NetworkReachability.h"
#include "engine/system/Preferences.h"
#include "framework/events/EventDispatcher.h"
#include "framework/logging/FrameworkLog.h"
#include "framework/ui/ToastMgr.h"
#include "services/ads/AdLoadingOverlay.h"
#include "services/analytics/AnalyticEvents.h"
#include "services/analytics/AnalyticID.h"
#include "services/analytics/TrackingManager.h"
#include "services/currency/CurrencyWallet.h"
#include "services/remoteconfig/RemoteConfig.h"
#include "services/remoteconfig/RemoteRecords.h"
#include "services/settings/OrvaneSettings.h"

namespace tikkel {
namespace {

constexpr std::string_view kRewardMessage = "奖励成功";

// The callback is taken by value so that it lives in the coroutine's frame; a reference could
// dangle once the caller has returned.
Routine AfterRealtime(double seconds, std::function<void()> then) {
    co_await WaitForSecondsRealtime{seconds};
    then();
}

// The diamonds every watched video adds on top of its placement's own reward.
int32_t BonusDiamondRewardAds() {
    if (!RemoteConfig::Exists()) return 0;
    const RemoteConfig& remote = RemoteConfig::Instance();
    return RemoteConfig::Read(remote.gameRemote, remote.gameRemoteDF).BonusDiamondRewardAds;
}

}  // namespace

void API::Awake() {
    ManualSingletonMono<API>::Awake();
    const OrvaneSettings& settings = OrvaneSettings::Get();
    ApiInforAndroid.UseGDPR = settings.useGDPR;
    ApiInforAndroid.IsUseBanner = settings.isUseBanner;
    ApiInforAndroid.IsUseInterstitial = settings.isUseInterstitial;
    // Rewarded videos have no setting of their own and are on in the built-in record.
    ApiInforAndroid.IsUseReward = true;
    ApiInforAndroid.InterstitialInterval = settings.interstitialInterval;
    ApiInforAndroid.TimeLoading = settings.timeLoading;
    // The active record starts as a copy. The built-in one stays as it is, so InitDefaultAPI still
    // reports the built-in values after a remote record has replaced the active ones.
    apiInfor = ApiInforAndroid;
    // A backend installed before Awake is kept; otherwise the base one, which has no ads, fills
    // the place so that later calls have a target.
    if (!adsManager_) SetAdsManager(std::make_unique<AdsManager>());
    loadingObj = &BuildAdLoadingOverlay();
    loadingObj->SetActive(false);
    // Static hooks that find the facade of the moment, so a facade made again never leaves one dangling.
    RemoteConfig::OnSetDefault.push_back([](RemoteConfig::Defaults& defaults) {
        if (const API* api = I()) api->InitDefaultAPI(defaults);
    });
    RemoteConfig::OnSetDataCompleted.push_back([] {
        if (API* api = I()) api->InitRemoteConfig();
    });
}

void API::Start() {
    InitAds();
    // The second call does nothing if the first one succeeded, because InitAds returns once
    // finishSetData is set.
    StartRoutine(AfterRealtime(kInitRetrySeconds, [this] { InitAds(); }));
    HandleFirstOpen();
}

void API::OnDestroy() {
    // The overlay is a root of its own that survives scene changes, so it does not go away with
    // this object and has to be destroyed here.
    if (loadingObj) Destroy(loadingObj.Get());
    ManualSingletonMono<API>::OnDestroy();
}

// Runs its body once per saved profile. Without GameData it returns before anything is marked, so
// a later launch can still count as the first.
void API::HandleFirstOpen() {
    if (!GameData::I() || FirstOpen()) return;
    // Saved before the hook and the tracking run, so a call to this method from inside them
    // returns at once.
    SetFirstOpen(true);
    isFirstOpenTime = true;
    if (OnFirstOpen) OnFirstOpen();
    if (TrackingManager::Exists()) {
        TrackingManager& tracking = TrackingManager::Instance();
        tracking.TrackAttributionTokenEvent(AnalyticID::AttributionEventToken::first_open);
        tracking.TrackAttributionEvent(AnalyticEvent::FirstOpen);
    }
}

// Takes ownership of a backend, which must not be null. The previous one is destroyed by the
// assignment: its destructor restores the volume, and its delayed callbacks find it gone and do
// not run.
void API::SetAdsManager(std::unique_ptr<AdsManager> manager) {
    adsManager_ = std::move(manager);
    adsManager_->SetHost(this);
    // A backend installed after the ads were initialised is brought up here, because InitAds will
    // not run its body again. One installed earlier waits for InitAds and so for the consent
    // check.
    if (finishSetData) adsManager_->Init(apiInfor);
}

bool API::IsRemoveAds() {
    const GameData* data = GameData::I();
    return data && data->RemoveAds();
}

// The flag is saved first, so the banner check in ShowBanner already refuses new requests by the
// time the current banner comes down.
void API::SetIsRemoveAds(bool value) {
    if (GameData* data = GameData::I()) data->SetRemoveAds(value);
    // Bought while a banner is up: it goes at once.
    if (API* api = I(); api && value && IsBannerShowing) api->HideBanner();
}

bool API::FirstOpen() {
    const GameData* data = GameData::I();
    return data && data->FirstOpen();
}

void API::SetFirstOpen(bool value) {
    if (GameData* data = GameData::I()) data->SetFirstOpen(value);
}

// Before the facade exists the settings asset answers; afterwards the active record does, which
// the remote configuration may have changed.
bool API::CanShowGDPR() {
    if (const API* api = I()) return api->apiInfor.UseGDPR;
    return OrvaneSettings::Get().useGDPR;
}

bool API::HasTurnOffInternet() {
    return !NetworkReachability::IsReachable();
}

void API::InitAds() {
    const GameData* data = GameData::I();
    // Missing save data counts as not ready, since the consent answer is stored there.
    if (!data || finishSetData) return;
    // With consent asked, nothing starts until it has been answered; the consent panel calls again.
    if (apiInfor.UseGDPR && !data->GDPRShowed()) return;
    adsManager_->Init(apiInfor);
    finishSetData = true;
    Log::Info("Ads initialised");
}

void API::InitDefaultAPI(std::map<std::string, std::string>& defaults) const {
    defaults[apiKey] = RemoteRecordToJson(ApiInforAndroid);
}

void API::InitRemoteConfig() {
    if (!RemoteConfig::Exists()) return;
    const auto text = RemoteConfig::CorrectString(RemoteConfig::Instance().Service().GetValue(apiKey));
    if (!text) return;
    FrameworkLog::Info(*text);
    std::string error;
    // Parsing works on a copy of the active record, so a text that fails halfway leaves the
    // switches in use untouched.
    if (ApiInfor record = apiInfor; ParseRemoteRecord(*text, record, error))
        apiInfor = std::move(record);
    else
        FrameworkLog::Warning(std::string("remote record \"") + apiKey +
                              "\" kept the previous one: " + error);
    if (apiInfor.IsEnableDebug)
        Log::SetMinLevel(LogLevel::Debug);
    else if (Log::MinLevel() == LogLevel::Debug)
        Log::SetMinLevel(LogLevel::Info);
}

// A refused request changes nothing: IsBannerShowing keeps its value and no event is posted, so
// listeners hear only of banners that were passed to the backend.
void API::ShowBanner(BannerPosition position, BannerPlaceID bannerPlaceID) {
    if (!apiInfor.IsUseBanner || IsRemoveAds() || HasTurnOffInternet() || !adsManager_) return;
    IsBannerShowing = true;
    adsManager_->ShowAdsBanner(position, bannerPlaceID);
    EventDispatcher::PostEvent(EventID::BannerShowing, this, true);
}

// Has no conditions, unlike ShowBanner: a banner must still come down when the network is lost or
// remove-ads has just been bought.
void API::HideBanner() {
    IsBannerShowing = false;
    if (adsManager_) adsManager_->HideAdsBanner();
    EventDispatcher::PostEvent(EventID::BannerShowing, this, false);
}

void API::ShowFull(std::function<void(bool)> onClosed, InterPlaceID interPlaceID) {
    if (IsRemoveAds() || !apiInfor.IsUseInterstitial || HasTurnOffInternet() || !adsManager_) {
        if (onClosed) onClosed(false);
        return;
    }
    // The cool-down is read from the active record at each request, so a fetched value applies
    // from the next interstitial on.
    adsManager_->ShowAdsInterstitial(std::move(onClosed), interPlaceID, apiInfor.InterstitialInterval);
}

void API::ShowReward(std::function<void(bool)> callBack, RewardPlaceID rewardPlaceID) {
    if (TrackingManager::Exists())
        TrackingManager::Instance().TrackEvent(AnalyticEvent::RewardVideoAd,
                                               AnalyticParameters{{std::string(AnalyticParam::AdRequest),
                                                                   std::string(ToString(rewardPlaceID))}});
    // Each request keeps its own callback, so a video's answer can only ever reach the request it served.
    adsManager_->ShowAdsReward(
        [this, callBack = std::move(callBack)](bool success) { CallbackRewardVideo(success, callBack); },
        rewardPlaceID);
}

bool API::IsRewardLoaded() const {
    return !HasTurnOffInternet() && adsManager_->IsRewardAdReady();
}

// Real time is used so that the wait also ends while game time is paused. TimeLoading is read when
// the wait starts; a record arriving meanwhile affects only the next one.
void API::ShowLoading(std::function<void()> onClosed) {
    if (loadingObj) loadingObj->SetActive(true);
    StartRoutine(AfterRealtime(apiInfor.TimeLoading, [this, onClosed = std::move(onClosed)] {
        // The overlay is hidden before the callback, which is where the backend presents the ad,
        // so the two do not cover each other.
        if (loadingObj) loadingObj->SetActive(false);
        if (onClosed) onClosed();
    }));
}

// WinCount starts at 0: the first call raises it to 1 and asks nothing, the second finds 1 and
// asks for the review. After a successful request IsRated is 1, so later calls only go on
// counting.
void API::RequestReview() {
    if (Preferences::GetInt(kIsRatedKey) != 1 && Preferences::GetInt(kWinCountKey) == 1) {
        // A failed request leaves both values, so the next win asks again.
        if (reviewFlow.request && reviewFlow.request()) {
            if (reviewFlow.launch) reviewFlow.launch();
            Preferences::SetInt(kIsRatedKey, 1);
        }
        return;
    }
    Preferences::SetInt(kWinCountKey, Preferences::GetInt(kWinCountKey) + 1);
}

void API::CallbackRewardVideo(bool success, const std::function<void(bool)>& callBack) {
    if (loadingObj) loadingObj->SetActive(false);
    if (!success) {
        if (callBack) callBack(false);
        return;
    }
    // Zero or a negative bonus grants nothing. With a bonus of 5, five diamonds are in the wallet
    // before the requester's callback runs, so it already sees the new balance.
    if (const int32_t bonus = BonusDiamondRewardAds(); bonus >= 1)
        CurrencyWallet::Grant(CurrencyType::Diamond, bonus, AnalyticPlacement::RewardAds);
    if (callBack) callBack(true);
    if (ToastMgr::Exists()) ToastMgr::Instance().Show(kRewardMessage);
    // Posted last, so that listeners refreshing their display see both the bonus and whatever the
    // callback granted.
    EventDispatcher::PostEvent(EventID::UpdateData, this);
}

}  // namespace tikkel
