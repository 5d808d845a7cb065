/*
 * Plays out a lost night as one of two scenes, chosen in OnEnable by the side the player was on,
 * and records the loss. For a caught Tikkel whose catcher has a fright rig, the Fright routine
 * first hides the card, and EndFright brings it back with the losing sound; otherwise the card
 * shows at once. Leaving runs from ContinueClick through an interstitial, when ads are present, to
 * the closing animation, and OnCloseEnded then pops the popup and loads the home scene.
 */
#include "match/ui/results/LosePopup.h"

#include <algorithm>

#include "data/GameData.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/SkeletonGraphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetBinding.h"
#include "framework/audio/AudioManager.h"
#include "framework/ui/PopupAnimatorController.h"
#include "framework/ui/PopupTemplate.h"
#include "match/BossType.h"
#include "match/GameController.h"
#include "match/MatchUi.h"
#include "match/actors/CharacterControl.h"
#include "match/animation/CharSkinPath.h"
#include "match/animation/SkeletonAnimHelper.h"
#include "services/ads/API.h"
#include "services/analytics/AnalyticEvents.h"
#include "services/analytics/TrackingManager.h"

namespace tikkel {
namespace {

constexpr float kTikkelScale = 200.0f;  // canvas units per rig unit: a big Tikkel in the middle of the card
constexpr float kMonsterScale = 80.0f;  // the monsters stand twice as tall
constexpr Color kDimmed = {0.0f, 0.0f, 0.0f, 200.0f / 255.0f};
constexpr Color kClear = {0.0f, 0.0f, 0.0f, 0.0f};

// Gives an empty Ref when the layout has no child of that name, so the scenes check each rig
// before touching it. No skeleton data is loaded here: which rig file goes in depends on the
// player's side and the catcher, known when the popup shows.
Ref<SkeletonAnimation> BoundRig(GameObject& root, std::string_view name, float scale) {
    GameObject* child = UiFactory::FindChild(root, name);
    if (!child) return {};
    auto* rig = child->AddComponent<SkeletonAnimation>();
    child->AddComponent<SkeletonGraphic>()->unitsPerRigUnit = scale;
    return rig;
}

// Does nothing without an audio manager, so the scenes need no check of their own.
void Shot(const char* clip) {
    if (AudioManager::Exists()) AudioManager::Instance().Shot(clip);
}

}  // namespace

void LosePopup::BuildTemplate(GameObject& root) {
    PopupAnimatorController& animator = BuildPopupTemplate(root, kLayout);
    LosePopup* popup = root.AddComponent<LosePopup>();
    popup->_UILayer = eUILayer::Popup;
    popup->popupAnimatorController = &animator;
    popup->continueButton = BoundWidget<Button>(root, "continueButton");
    popup->loseTitle = BoundWidget<Text>(root, "loseTitle");
    popup->bgImage = BoundWidget<Image>(root, "bgImage");
    popup->contentObj = BoundObject(root, "contentObj");
    popup->currencyObj = BoundObject(root, "currencyObj");
    popup->characterSkeleton = BoundRig(root, "characterSkeleton", kTikkelScale);
    popup->bossSkeleton = BoundRig(root, "bossSkeleton", kMonsterScale);
    popup->fearBossSkeleton = BoundRig(root, "fearBossSkeleton", kMonsterScale);
}

void LosePopup::Awake() {
    const bool monsterPlayer =
        GameController::Exists() && IsMonsterSide(GameController::Instance().typeCharacter);
    if (Text* title = loseTitle.Get()) title->text = monsterPlayer ? loseBoss : loseTikkel;
    if (Button* button = continueButton.Get()) button->onClick.AddListener([this] { ContinueClick(); });
    // ContinueClick does no more than start the closing animation; popping and going home wait for
    // this callback at its end.
    if (PopupAnimatorController* animator = popupAnimatorController.Get())
        animator->SetEventEndAnimClosePopup([this] { OnCloseEnded(); });
}

void LosePopup::OnEnable() {
    // Cleared on each showing, or a popup shown again would ignore Continue.
    continuing_ = false;
    if (API* ads = API::I()) ads->ShowBanner(BannerPosition::Bottom, BannerPlaceID::None);
    // Hidden before either scene is set up, since Fright alone turns it on: a monster player or an
    // unlisted catcher must not leave it standing there.
    if (GameObject* fear = fearBossSkeleton ? &fearBossSkeleton->gameObject() : nullptr)
        fear->SetActive(false);
    const bool monsterPlayer =
        GameController::Exists() && IsMonsterSide(GameController::Instance().typeCharacter);
    if (monsterPlayer)
        ShowPlayerMonster();
    else
        ShowPlayerCharacter();
    CountLoss();
}

void LosePopup::ShowPlayerCharacter() {
    if (SkeletonAnimation* boss = bossSkeleton.Get()) boss->gameObject().SetActive(false);
    if (SkeletonAnimation* character = characterSkeleton.Get()) {
        character->gameObject().SetActive(true);
        // The skin and the clip belong to loaded data, so both are skipped when the load fails.
        // The skin name is the path prefix followed by the selected number; without GameData the
        // number is 0.
        if (character->LoadSkeletonData(characterSkeletonData)) {
            const int skin = GameData::I() ? GameData::I()->SkinSelectedID() : 0;
            SkeletonAnimHelper::MixSkin(
                *character, {std::string(CharSkinPath::CharacterControlPath) + std::to_string(skin)});
            SkeletonAnimHelper::PlayAnim(*character, 0, "lose", true, 1.0f);
        }
    }
    const CharacterControl* player =
        GameController::Exists() ? GameController::Instance().charControl.Get() : nullptr;
    // With no controller or no player the catcher counts as None. None and any type not listed
    // below have no fright rig, so the losing sound plays straight away; with a fright it is left
    // to EndFright, which keeps it from playing twice.
    const BossType caughtBy = player ? player->deadByBossType : BossType::None;
    const std::string* fright = caughtBy == BossType::Plushor       ? &bossPlushorFearSkeletonData
                                : caughtBy == BossType::SpindlaLimb ? &bossSpindlaFearSkeletonData
                                : caughtBy == BossType::CrattoWisp  ? &bossCrattoFearSkeletonData
                                                                    : nullptr;
    if (!fright) {
        Shot("Lose");
        return;
    }
    StartRoutine(Fright(*fright));
}

void LosePopup::ShowPlayerMonster() {
    if (SkeletonAnimation* character = characterSkeleton.Get()) character->gameObject().SetActive(false);
    // Instance is used unchecked because OnEnable comes here only after Exists has held. Any side
    // other than Plushor and Spindla falls through to the Cratto rig.
    const TypeCharacter side = GameController::Instance().typeCharacter;
    const std::string& rig = side == TypeCharacter::PlushorMonster   ? bossPlushorSkeletonData
                             : side == TypeCharacter::SpindlaMonster ? bossSpindlaSkeletonData
                                                                     : bossCrattoSkeletonData;
    if (SkeletonAnimation* boss = bossSkeleton.Get()) {
        boss->gameObject().SetActive(true);
        if (boss->LoadSkeletonData(rig, "default"))
            SkeletonAnimHelper::PlayAnim(*boss, 0, "lose", side == TypeCharacter::SpindlaMonster, 1.0f);
    }
    Shot("Lose");
}

// Clears the view, waits, then lets the monster jump out. The background, the content and the
// currency bar hidden here are the same three that EndFright restores, so every way out of this
// routine has to end in EndFright. The path is taken by value so that the coroutine owns its copy.
Routine LosePopup::Fright(std::string rig) {
    if (Image* background = bgImage.Get()) background->SetColor(kClear);
    if (GameObject* content = contentObj.Get()) content->SetActive(false);
    if (GameObject* currency = currencyObj.Get()) currency->SetActive(false);
    SkeletonAnimation* fear = fearBossSkeleton.Get();
    // Without a usable rig there is nothing to wait for, so the card comes back at once.
    if (!fear || !fear->LoadSkeletonData(rig, "default")) {
        EndFright();
        co_return;
    }
    co_await WaitForSeconds{kFrightDelay};
    // The rig was loaded before the wait but stays inactive until now, so nothing of it shows
    // during the 0.3 seconds.
    fear->gameObject().SetActive(true);
    Shot("FearBoss");
    // The clip may end after the popup is gone; the callback tests this Ref first and then does
    // nothing.
    const Ref<LosePopup> self = this;
    // If the clip cannot be started its end callback will not come, so EndFright is called
    // directly; otherwise the card would stay hidden.
    if (!SkeletonAnimHelper::PlayAnim(*fear, 0, kFrightAnimation, false, 1.0f, [self](TrackEntry&) {
            if (self) self->EndFright();
        }))
        EndFright();
}

// Common end of the fright, whether the clip ran out, failed to start or had no rig. The losing
// sound is held back to this point so that it follows the monster's own.
void LosePopup::EndFright() {
    if (Image* background = bgImage.Get()) background->SetColor(kDimmed);
    if (GameObject* content = contentObj.Get()) content->SetActive(true);
    if (GameObject* currency = currencyObj.Get()) currency->SetActive(true);
    if (SkeletonAnimation* fear = fearBossSkeleton.Get()) fear->gameObject().SetActive(false);
    Shot("Lose");
}

void LosePopup::CountLoss() {
    const ModeGameType night = GameController::Night();
    if (TrackingManager::Exists())
        TrackingManager::Instance().TrackEvent(AnalyticEvent::LoseMode(static_cast<int>(night)));
    if (GameData* data = GameData::I()) {
        // The record is changed in place through the reference and then handed back to be stored.
        // Its count of losses has no cap, unlike the shared one below.
        NightGamePlayData& record = data->GetNightGamePlayData(night);
        record.CountLoseNights += 1;
        data->SetNightGamePlayData(record);
    }
    // One counter for all nights together, raised even when there is no GameData instance. It
    // stops at 3: starting from 0, four losses in a row give 1, 2, 3, 3.
    GameData::CountLoseMode = std::min(GameData::CountLoseMode + 1, kMaxCountLoseMode);
}

void LosePopup::ContinueClick() {
    if (continuing_) return;  // one interstitial, one way home
    continuing_ = true;
    // The result passed in is ignored: whatever came of the interstitial, the popup closes and the
    // player gets home.
    const auto close = [self = Ref<LosePopup>(this)](bool) {
        if (self)
            if (PopupAnimatorController* animator = self->popupAnimatorController.Get())
                animator->CloseAnimator();
    };
    if (API* ads = API::I())
        ads->ShowFull(close, InterPlaceID::Lose);
    else
        close(false);
}

void LosePopup::OnCloseEnded() {
    Pop();
    MatchUi::LoadHomeScene(true);
}

}  // namespace tikkel
