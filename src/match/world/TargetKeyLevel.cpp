/*
 * Receives the keys on the key night and builds the night's picture from them. SetupStart only
 * listens for the HUD's strip; once that event arrives, the picture is chosen, its pieces are
 * hidden and a routine restores those earned in lost nights. After that, a character entering the
 * trigger passes through Deliver, which shows the piece, updates the HUD and reports the goals.
 * `currCollect` ties all of this to one picture, so it must be set before a piece is shown.
 */
#include "match/world/TargetKeyLevel.h"

#include <string>

#include "data/GameData.h"
#include "data/catalogues/ItemsIngameData.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "framework/audio/AudioManager.h"
#include "framework/events/EventDispatcher.h"
#include "framework/events/EventID.h"
#include "match/GameController.h"
#include "match/LevelController.h"
#include "match/actors/CharacterManager.h"
#include "match/ui/GamePlayMenu.h"
#include "match/world/KeyLevel.h"

namespace tikkel {
namespace {

constexpr float kPiecePop = 1.35f;
constexpr float kPiecePopTime = 0.18f;

bool KeyNight() {
    return GameController::Night() == ModeGameType::Night1;
}

}  // namespace

// Compares the whole name, so index 1 finds "piece_1" and not "piece_10". Gives null when the
// picture has no such piece.
GameObject* TargetKeyLevel::Piece(GameObject& picture, int index) {
    const std::string name = "piece_" + std::to_string(index);
    for (GameObject* child : picture.transform().children())
        if (child->name() == name) return child;
    return nullptr;
}

bool TargetKeyLevel::PieceShown(int index) const {
    // The set number comes from the HUD, so it is checked against the list before it is used as an
    // index.
    if (currCollect < 0 || currCollect >= static_cast<int>(listPartPar.size())) return false;
    GameObject* picture = listPartPar[static_cast<size_t>(currCollect)].Get();
    GameObject* piece = picture ? Piece(*picture, index) : nullptr;
    return piece && piece->activeSelf();
}

void TargetKeyLevel::SetupStart() {
    if (!KeyNight()) {
        if (target) target->SetActive(false);
        return;
    }
    if (target) target->SetActive(true);
    EventDispatcher::RegisterListener(EventID::SetupItemIngame, {this, &TargetKeyLevel::OnItemStripReady});
    // Remembers that the listener was added, so OnDestroy removes it only on the nights when it
    // was.
    listening_ = true;
}

void TargetKeyLevel::OnDestroy() {
    if (listening_)
        EventDispatcher::RemoveListener(EventID::SetupItemIngame, {this, &TargetKeyLevel::OnItemStripReady});
}

void TargetKeyLevel::OnItemStripReady(Component*, const std::any&) {
    currCollect = GamePlayMenu::Exists() ? GamePlayMenu::Instance().currentCollect : 0;
    for (size_t i = 0; i < listPartPar.size(); ++i) {
        GameObject* picture = listPartPar[i].Get();
        if (!picture) continue;
        // Pieces are hidden in every picture, not just the chosen one, so each starts empty.
        for (GameObject* child : picture->transform().children())
            if (child->name().starts_with("piece_")) child->SetActive(false);
        picture->SetActive(static_cast<int>(i) == currCollect);
    }
    // Must be zero before the routine starts, because the routine adds the earlier pieces to it.
    delivered = 0;
    StartRoutine(ShowPiecesOfLostNights());
}

// Keys delivered in the nights lost before this one stay delivered.
Routine TargetKeyLevel::ShowPiecesOfLostNights() {
    co_await WaitForSecondsRealtime{kLostPiecesDelay};
    // After two lost nights, pieces 0 and 1 appear, `delivered` becomes 2 and CheckWin is called
    // twice with one goal each.
    for (int i = 0; i < GameData::CountLoseMode; ++i) {
        ShowPiece(i);
        if (GamePlayMenu::Exists()) GamePlayMenu::Instance().UpdateStateItemCollect(i);
        ++delivered;
        if (GameController::Exists()) GameController::Instance().CheckWin(TypeCharacter::Tikkel, 1);
    }
}

void TargetKeyLevel::ShowPiece(int index) {
    if (currCollect < 0 || currCollect >= static_cast<int>(listPartPar.size())) return;
    GameObject* picture = listPartPar[static_cast<size_t>(currCollect)].Get();
    GameObject* piece = picture ? Piece(*picture, index) : nullptr;
    // A piece already on show is left alone, so it does not pop a second time.
    if (!piece || piece->activeSelf()) return;
    piece->SetActive(true);
    tween::Kill(piece->transform(), true);
    // Two yoyo loops grow the piece to 1.35 and bring it back, 0.18 seconds each way.
    tween::Scale(piece->transform(), kPiecePop, kPiecePopTime)
        .SetLoops(2, LoopType::Yoyo)
        .SetEase(Ease::InOutQuad);
}

void TargetKeyLevel::OnTriggerEnter2D(Collider2D& other) {
    GameObject& object = other.gameObject();
    if (!object.CompareTag("Player")) return;
    if (auto* character = object.GetComponent<CharacterManager>()) Deliver(*character);
}

void TargetKeyLevel::Deliver(CharacterManager& who) {
    // Needs a living character that holds a key and has a positive count; anyone else may cross
    // the trigger without effect.
    if (!GameController::Exists() || !KeyNight() || !who.keyDrop || who.currentBox <= 0 || who.IsDead())
        return;
    GameController& rules = GameController::Instance();
    // Once the night is decided, a late arrival changes nothing.
    if (rules.isWin || rules.isLose) return;
    // Key number and count are read before KeyCollect empties the character's hands; the HUD and
    // CheckWin below still need them.
    const int idIcon = who.keyDrop->GetID();
    const int carried = who.currentBox;
    if (collect) collect->Emit();
    ShowPiece(idIcon);
    if (GamePlayMenu::Exists()) {
        GamePlayMenu& hud = GamePlayMenu::Instance();
        hud.UpdateStateItemCollect(idIcon);
        // The count goes in negative because these keys leave the character: carrying 1 passes -1.
        hud.CheckStateAlive(false, who.id_Player, -carried);
    }
    if (AudioManager::Exists()) AudioManager::Instance().Shot("CollectedItem");
    // Only the player's own delivery hides the start point's pointer; a bot's leaves it alone.
    if (who.IsPlayer() && LevelController::Exists())
        if (GameObject* pointer = LevelController::Instance().waystartpoint.Get()) pointer->SetActive(false);
    delivered += carried;
    // Empty-handed before the count: a winning delivery must leave the character dancing, not idle.
    who.KeyCollect();
    rules.CheckWin(TypeCharacter::Tikkel, carried);
}

void TargetKeyLevel::WinVFXStartPoint() {
    winVfxPlayed = true;
    const GameData* data = GameData::I();
    const ItemsIngameData* items = data ? data->itemsIngameData : nullptr;
    // The icon is set before the effect is switched on, so the burst does not open with an old
    // picture.
    if (spr_iconwin && items && currCollect >= 0 &&
        currCollect < static_cast<int>(items->listItemIngame.size()))
        spr_iconwin->sprite = items->listItemIngame[static_cast<size_t>(currCollect)].iconWin;
    if (!vfx_winstartpoint) return;
    vfx_winstartpoint->SetActive(true);
    StartRoutine(ShrinkWinIcon());
}

Routine TargetKeyLevel::ShrinkWinIcon() {
    // The icon holds for 1.7 seconds and then shrinks for 0.6, so it reaches its end scale about
    // 2.3 seconds after the burst starts.
    co_await WaitForSeconds{kWinIconHold};
    if (spr_iconwin)
        tween::Scale(spr_iconwin->transform(), kWinIconEndScale, kWinIconShrinkTime).SetEase(Ease::InOutQuad);
}

}  // namespace tikkel
