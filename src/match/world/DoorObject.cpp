/*
 * Runs a door as one routine that waits, opens, holds and shuts, once per switch hit or in a loop
 * for a timed door. Start launches the loop, ActivatedDoor the single pass, and the handle in
 * cycle_ keeps a second one from starting over a switch door's pass. Open and Shut move the leaf
 * with tweens, while SetBlocking changes the solid shape and then has the grid refreshed. The flag
 * opened reads the other way round: true means shut.
 */
#include "match/world/DoorObject.h"

#include <algorithm>
#include <string>

#include "data/GameData.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/system/Format.h"
#include "engine/text/WorldText.h"
#include "engine/tween/Tweens.h"
#include "framework/audio/AudioManager.h"
#include "match/GameController.h"
#include "match/LevelController.h"

namespace tikkel {
namespace {

const Color kSwitchUsable = Color::White();
const Color kSwitchSpent = Color::FromHex(0xff5a5a);

}  // namespace

void DoorObject::Start() {
    // Kept because a vertical leaf shrinks to width 0, and Shut needs the full scale to grow it
    // back.
    if (door) leafScale_ = door->transform().localScale();
    if (line) line->SetAlpha(0.0f);
    if (timeOpenTxt) timeOpenTxt->text.clear();
    if (doorModeRun) cycle_ = StartRoutine(Cycle());
}

void DoorObject::ActivatedDoor() {
    // The check of cycle_ also covers the times when opened is true but a pass is under way:
    // before the match starts and while the leaf is still closing.
    if (doorModeRun || !opened || cycle_) return;
    cycle_ = StartRoutine(Cycle());
}

Routine DoorObject::Cycle() {
    do {
        if (GameController::Exists())
            co_await WaitUntil{
                // Ends as well when the controller goes away, so the door does not wait for ever
                // on a match that no longer exists.
                [] { return !GameController::Exists() || GameController::Instance().startGame; }};
        opened = true;
        currTimeOpen = delayDoorOpenModeRun;
        // With 5 s shut and 5 s open, a timed round is 5 s of countdown, 3 s open, 2 s of warning
        // and 0.3 s for the leaf to move, 10.3 s in all. The first round adds delayOnStart in
        // front.
        if (doorModeRun) {
            if (!firstTimeOpen) {
                firstTimeOpen = true;
                co_await WaitForSeconds{delayOnStart};
            }
            countdown_ = StartRoutine(Countdown());
            co_await WaitForSeconds{delayDoorOpenModeRun};
        }
        Open();
        if (doorModeRun) {
            // An open time below the warning's 2 s is clamped here to no wait, so the door still
            // stays open for the whole warning.
            co_await WaitForSeconds{std::max(0.0f, delayDoorCloseModeRun - kWarningSeconds)};
            FlashLine();
            co_await WaitForSeconds{kWarningSeconds};
        } else {
            co_await GameData::DelayOpenDoor();
        }
        Shut();
        co_await WaitForSeconds{kMoveSeconds};
    } while (doorModeRun);
    // Reached by a switch door only; emptying the handle lets the next hit start a pass.
    cycle_ = {};
}

// Has no end of its own: Open stops it through countdown_.
Routine DoorObject::Countdown() {
    while (true) {
        // "0" and the seconds: 5 shows as "05".
        if (timeOpenTxt) timeOpenTxt->text = Format("0{0}", static_cast<int>(currTimeOpen));
        co_await WaitForSeconds{1.0};
        currTimeOpen -= 1.0f;
    }
}

void DoorObject::Open() {
    if (door) {
        Transform& leaf = door->transform();
        tween::Kill(leaf);
        if (isVertical) {
            tween::ScaleX(leaf, 0.0f, kMoveSeconds).OnComplete([self = Ref<DoorObject>(this)] {
                if (self) self->SetBlocking(false);
            });
        } else {
            // A sliding switch door lets people through at once, a timed one only when its leaf
            // has slid away after 0.3 s.
            if (!doorModeRun) SetBlocking(false);
            tween::LocalMove(leaf, point2, kMoveSeconds).OnComplete([self = Ref<DoorObject>(this)] {
                if (!self) return;
                self->SetBlocking(false);
                if (self->door) self->door->SetActive(false);
            });
        }
    } else {
        SetBlocking(false);
    }
    if (AudioManager::Exists()) AudioManager::Instance().Shot(openClip);
    SetSwitches(false);
    opened = false;
    // Stopped before the text is cleared, or the next tick would write a number over the open
    // door.
    StopRoutine(countdown_);
    countdown_ = {};
    if (timeOpenTxt) timeOpenTxt->text.clear();
}

// The counterpart of Open. The moment the way is blocked depends on the door: at once for a
// missing leaf, a vertical leaf or a timed door, and after the slide for a sliding switch door.
void DoorObject::Shut() {
    SetSwitches(true);
    opened = true;
    if (!door) {
        SetBlocking(true);
        return;
    }
    Transform& leaf = door->transform();
    tween::Kill(leaf);
    if (isVertical) {
        SetBlocking(true);
        tween::Scale(leaf, leafScale_, kMoveSeconds);
        return;
    }
    // Open switched the leaf off at the end of its slide, so it has to be on again before it
    // slides back.
    door->SetActive(true);
    if (doorModeRun) SetBlocking(true);
    tween::LocalMove(leaf, point1, kMoveSeconds).OnComplete([self = Ref<DoorObject>(this)] {
        if (self) self->SetBlocking(true);
    });
}

void DoorObject::FlashLine() {
    lineWarningCount = 0;
    Flash();
}

// Calls itself when each fade-out ends, until the count reaches 6. One flash takes 0.2 s in and
// 0.1 s out, so the six take 1.8 s and fit into the 2 s warning.
void DoorObject::Flash() {
    if (!line) return;
    ++lineWarningCount;
    SpriteRenderer& warning = *line;
    tween::Kill(warning);
    tween::Fade(warning, 1.0f, 0.2f).OnComplete([self = Ref<DoorObject>(this)] {
        if (!self || !self->line) return;
        tween::Fade(*self->line, 0.0f, 0.1f).OnComplete([self] {
            if (self && self->lineWarningCount < kWarningFlashes) self->Flash();
        });
    });
}

// Moves dynamic bodies out along the thin side of the door and leaves their other coordinate
// alone. For a block 1 wide and 3 high centred on x = 0, a circle of radius 0.3 at x = -0.2 gets a
// reach of 0.5 + 0.3 + 0.05 and lands at x = -0.85. A body exactly on the centre line goes to the
// positive side.
void DoorObject::ClearDoorway() {
    const Vector2 centre = transform().position();
    const bool acrossX = blockSize.x < blockSize.y;  // the leaf runs up and down: step out sideways
    const float half = (acrossX ? blockSize.x : blockSize.y) * 0.5f;
    for (Collider2D* shape :
         Physics2D::OverlapBoxAll(centre, blockSize, 0.0f, Physics2D::kAllLayers, QueryTriggers::Ignore)) {
        Rigidbody2D* body = shape->attachedRigidbody();
        if (!body || body->bodyType() != RigidbodyType2D::Dynamic || shape == myBox.Get()) continue;
        const auto* circle = dynamic_cast<const CircleCollider2D*>(shape);
        const float reach = half + (circle ? circle->radius() : 0.5f) + kDoorwayGap;
        Vector2 at = body->position();
        // Out on the side it stands nearer to.
        if (acrossX)
            at.x = centre.x + (at.x < centre.x ? -reach : reach);
        else
            at.y = centre.y + (at.y < centre.y ? -reach : reach);
        body->SetPosition(at);
    }
}

void DoorObject::SetBlocking(bool blocking) {
    // Several paths ask for the same state, as when a timed door blocks at the start of its slide
    // and again at the end. The repeat stops here, with no second push and no grid refresh.
    if (!myBox || myBox->enabled() == blocking) return;
    // A door shutting on someone in the doorway sets them down on the nearer side, not inside the leaf.
    if (blocking) ClearDoorway();
    myBox->SetEnabled(blocking);
    if (LevelController::Exists()) LevelController::Instance().RefreshGrid(transform().position(), blockSize);
}

// The tag is what a switch checks when it is hit, so an untagged lever ignores hits while the door
// is open.
void DoorObject::SetSwitches(bool usable) {
    for (const Ref<SpriteRenderer>& lever : switchDoor) {
        if (!lever) continue;
        lever->gameObject().SetTag(usable ? "ItemActivated" : "Untagged");
        lever->SetColor(usable ? kSwitchUsable : kSwitchSpent);
    }
}

}  // namespace tikkel
