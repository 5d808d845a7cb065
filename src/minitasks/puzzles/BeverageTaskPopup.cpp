/*
 * Runs a card-swipe puzzle that ends with a bottle falling out of the machine. The card's release
 * callback drives it: CardReleased judges the swipe, ResetCard sends the card back to the top, and
 * Succeed takes over when checkCount reaches zero. The chosen bottle is moved under another parent
 * for its shake and fall, and the popup closes when the fall ends. PutBack undoes that move,
 * relying on the parent and rest position that the bottle had before.
 */
#include "minitasks/puzzles/BeverageTaskPopup.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/system/Random.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/WidgetBinding.h"
#include "framework/audio/AudioManager.h"
#include "minitasks/MiniTaskTemplate.h"
#include "minitasks/PadDragDriver.h"

namespace tikkel {
namespace {

void Shot(const char* clip) {
    if (AudioManager::Exists()) AudioManager::Instance().Shot(clip);
}

// Heights are local to each marker's own parent, and a missing marker counts as height 0.
float LocalY(const Ref<RectTransform>& rt) {
    return rt ? rt->transform().localPosition().y : 0.0f;
}

}  // namespace

void BeverageTaskPopup::BuildTemplate(GameObject& root) {
    auto& popup = BuildMiniTask<BeverageTaskPopup>(root, kLayout, MissionIngameName::Beverage);
    if (GameObject* handle = UiFactory::FindChild(root, "card"))
        popup.card = handle->AddComponent<BeverageCardItem>();
    popup.cardStartPos = BoundWidget<RectTransform>(root, "cardStartPos");
    popup.cardEndPos = BoundWidget<RectTransform>(root, "cardEndPos");
    popup.notiTxt = BoundWidget<Text>(root, "notiTxt");
    popup.warning = BoundObject(root, "warning");
    popup.bottlePar = BoundObject(root, "bottlePar");
    popup.fakeBottlePos = BoundWidget<RectTransform>(root, "fakeBottlePos");
    popup.bottleFallPos = BoundWidget<RectTransform>(root, "bottleFallPos");
    popup.completeTxt = BoundWidget<RectTransform>(root, "completeTxt");
    auto* pad = root.AddComponent<PadDragDriver>();
    pad->popup = &popup;
    pad->pieces.push_back(popup.card.Get());
}

void BeverageTaskPopup::Awake() {
    MiniTaskPopup::Awake();
    instance_ = this;
    // The bottles are listed once here, so the list stays complete while one of them hangs under
    // fakeBottlePos.
    if (bottlePar)
        for (GameObject* bottle : bottlePar->transform().children()) bottles_.push_back(bottle);
    if (completeTxt) completeTxtRest_ = completeTxt->transform().localPosition();
    if (BeverageCardItem* handle = card.Get()) {
        handle->vertical = true;
        handle->clampBelow = true;
        // The card cannot go below the end marker, so a full swipe comes to rest exactly at this
        // height.
        handle->minY = LocalY(cardEndPos);
        handle->onBegin = [this] { PlayerMoved(true); };
        handle->onRelease = [this] { CardReleased(); };
    }
}

void BeverageTaskPopup::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
    MiniTaskPopup::OnDestroy();
}

void BeverageTaskPopup::ResetTask() {
    ShowTut(false);
    // The upper bound is left out, which gives 1, 2 or 3 swipes.
    checkCount = Random::Range(1, 4);
    bottleRand = nullptr;
    if (warning) warning->SetActive(false);
    if (BeverageCardItem* handle = card.Get()) {
        // A return tween still running would pull the card away from the start position set below.
        tween::Kill(handle->transform());
        handle->ResetDrag();
        handle->canCheck = true;
        handle->SetPosition({handle->position().x, LocalY(cardStartPos)});
    }
    ShowNotice();
}

void BeverageTaskPopup::ShowNotice() {
    if (notiTxt) notiTxt->text = "磁卡 " + std::to_string(checkCount) + "次";
    Shot("SliderCardComplete");
}

// Takes the card out of play, then judges where it was let go. Above the end marker the swipe
// fails and checkCount stays; exactly on the marker it counts. With checkCount at 2, a good swipe
// leaves 1 and returns the card, and the next leaves 0 and goes to Succeed.
void BeverageTaskPopup::CardReleased() {
    BeverageCardItem& handle = *card;
    handle.canCheck = false;
    if (handle.position().y > LocalY(cardEndPos)) return ResetCard(true);
    --checkCount;
    if (checkCount > 0) return ResetCard(false);
    Succeed();
}

void BeverageTaskPopup::ResetCard(bool withWarning) {
    if (warning) warning->SetActive(withWarning);
    if (withWarning) Shot("SliderCardFail");
    ShowNotice();
    tween::LocalMoveY(card->transform(), LocalY(cardStartPos), kCardReturnSeconds)
        .SetEase(Ease::Linear)
        .OnComplete([this] {
            // After the last swipe checkCount is 0, so the card still slides back but stays locked
            // while the bottle falls.
            if (checkCount > 0) card->canCheck = true;
        });
}

void BeverageTaskPopup::Succeed() {
    // ResetCard writes the remaining count, now 0, into notiTxt, so the closing text has to be set
    // after it.
    ResetCard(false);
    if (notiTxt) notiTxt->text = "认可的。谢谢您。";
    // Without a bottle or either marker there is nothing to animate, and the task finishes at
    // once.
    if (bottles_.empty() || !fakeBottlePos || !bottleFallPos) return Close();
    bottleRand = bottles_[Random::Range(0, static_cast<int>(bottles_.size()))];
    Transform& bottle = bottleRand->transform();
    // Read before the change of parent, because PutBack restores it under bottlePar.
    bottleRest_ = bottle.localPosition();
    bottle.SetParent(&fakeBottlePos->transform(), false);
    bottle.SetLocalPosition({});
    // The bottle is now a child of fakeBottlePos, so the landing point is converted from world
    // space into that parent's space.
    const float fallY =
        fakeBottlePos->transform().InverseTransformPoint(bottleFallPos->transform().position()).y;
    auto* rect = bottleRand->GetComponent<RectTransform>();
    tween::ShakeAnchorPos(*rect, 1.0f, {30.0f, 0.0f}, 10, 90.0f, true)
        .SetEase(Ease::Linear)
        .SetDelay(0.5f)
        .OnComplete([this, fallY] {
            // PutBack clears bottleRand, and a bottle that has been put back must not start to
            // fall.
            if (!bottleRand) return;
            // Speed-based, so kFallSpeed is units per second and not a duration: a drop of 350
            // units takes 0.5 s.
            tween::LocalMoveY(bottleRand->transform(), fallY, kFallSpeed)
                .SetSpeedBased()
                .SetEase(Ease::OutQuad)
                .OnComplete([this] { Close(); });
        });
}

// Kills the tweens before restoring anything, so that neither the shake nor the fall can move the
// bottle again. Clearing bottleRand makes a second call leave the bottle alone.
void BeverageTaskPopup::PutBack() {
    if (card) tween::Kill(card->transform());
    if (GameObject* bottle = bottleRand.Get()) {
        tween::Kill(bottle->transform());
        bottle->transform().SetParent(&bottlePar->transform(), false);
        bottle->transform().SetLocalPosition(bottleRest_);
        bottleRand = nullptr;
    }
    if (completeTxt) completeTxt->transform().SetLocalPosition(completeTxtRest_);
}

}  // namespace tikkel
