/*
 * Leads the player through a fixed chain: open the door, put the clothes in, close the door, then
 * choose water, time and start. In listButtonOff, true means that a step is unlocked, whatever the
 * name suggests; each handler checks its own entry and unlocks the next. clothesOutside joins the
 * two halves: the clothes handlers clear it, and PressDoor unlocks the water button only once it
 * is false.
 */
#include "minitasks/puzzles/WashingMachineManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetBinding.h"
#include "framework/ui/Palette.h"
#include "minitasks/MiniTaskTemplate.h"

namespace tikkel {

void WashingMachineManager::BuildTemplate(GameObject& root) {
    auto& popup = BuildMiniTask<WashingMachineManager>(root, kLayout, MissionIngameName::WashingMachine);
    // The order matters: ShowDoor takes entry 0 as the open door and entry 1 as the closed one.
    popup.buttonManager = {BoundObject(root, "DoorOpen"), BoundObject(root, "DoorClosed")};
    popup.waterLevelText = BoundWidget<Text>(root, "waterLevelText");
    popup.timeSetText = BoundWidget<Text>(root, "timeSetText");
    popup.notifyText = BoundWidget<Text>(root, "notifyText");
    popup.zoneGameObject = BoundObject(root, "Zone");
    popup.btnDoor = BoundWidget<Button>(root, "btnDoor");
    popup.btnWater = BoundWidget<Button>(root, "btnWater");
    popup.btnTime = BoundWidget<Button>(root, "btnTime");
    popup.btnStart = BoundWidget<Button>(root, "btnStart");
    if (GameObject* clothes = UiFactory::FindChild(root, "clothesRct"))
        popup.clothesRct = clothes->AddComponent<ClothesItem>();
}

void WashingMachineManager::Awake() {
    MiniTaskPopup::Awake();
    if (Button* b = btnDoor.Get()) b->onClick.AddListener([this] { PressDoor(); });
    if (Button* b = btnWater.Get()) b->onClick.AddListener([this] { PressWater(); });
    if (Button* b = btnTime.Get()) b->onClick.AddListener([this] { PressTime(); });
    if (Button* b = btnStart.Get()) b->onClick.AddListener([this] { PressStart(); });
    if (ClothesItem* clothes = clothesRct.Get()) {
        // The resting place is read once here, so ResetTask can bring the clothes back after a
        // drag.
        clothesRest_ = clothes->position();
        clothes->onMove = [this] { ClothesMoved(); };
        if (auto* press = clothes->gameObject().GetComponent<Button>())
            press->onClick.AddListener([this] {
                // A drag let go over the clothes ends in a click too: only where they lie counts then.
                if (clothesRct->held()) return;
                // A plain click puts the clothes in as well as a drag does, but only while the
                // zone is active, which PressDoor arranges when the door opens.
                if (zoneGameObject && zoneGameObject->activeSelf()) {
                    clothesOutside = false;
                    clothesRct->gameObject().SetActive(false);
                }
            });
    }
}

void WashingMachineManager::ResetTask() {
    openOrClose = false;
    // With every entry false, water, time and start ignore presses until the step before them is
    // done.
    listButtonOff.assign(5, false);
    clothesOutside = true;
    if (ClothesItem* clothes = clothesRct.Get()) {
        clothes->ResetDrag();
        clothes->SetPosition(clothesRest_);
        // Putting the clothes in hides them, so they have to be shown again for a new opening.
        clothes->gameObject().SetActive(true);
    }
    if (zoneGameObject) zoneGameObject->SetActive(false);
    if (waterLevelText) waterLevelText->text = "----";
    if (timeSetText) timeSetText->text = "--:--";
    for (Button* b : {btnWater.Get(), btnTime.Get(), btnStart.Get()}) ShowPressed(b, false);
    ShowDoor();
    Notify("Open the door washing machine");
}

void WashingMachineManager::ShowDoor() {
    if (buttonManager.size() < 2) return;
    if (buttonManager[0]) buttonManager[0]->SetActive(openOrClose);
    if (buttonManager[1]) buttonManager[1]->SetActive(!openOrClose);
}

void WashingMachineManager::Notify(const char* text) {
    if (notifyText) notifyText->text = text;
}

void WashingMachineManager::ShowPressed(Button* button, bool pressed) {
    if (auto* image = button ? button->gameObject().GetComponent<Image>() : nullptr)
        image->SetColor(pressed ? palette::kTikkelGreen : palette::kPanelLight);
}

// Finds the point of the clothes' rectangle nearest the drum's centre and compares its distance
// with the radius. For a drum from (0, 0) to (200, 200) the centre is (100, 100) and the radius
// 100. Clothes whose lower left corner is at (180, 180) are about 113 away and miss, though they
// overlap the square; at (150, 150) they are about 71 away and count.
bool WashingMachineManager::ClothesTouchDrum() const {
    const auto* clothes = clothesRct ? clothesRct->gameObject().GetComponent<RectTransform>() : nullptr;
    const auto* zone = zoneGameObject ? zoneGameObject->GetComponent<RectTransform>() : nullptr;
    if (!clothes || !zone) return false;
    // The drum is round: the clothes' rectangle against the circle the zone's square holds.
    const auto piece = clothes->GetWorldCorners();
    const auto drum = zone->GetWorldCorners();
    const Vector2 centre = (drum[0] + drum[2]) * 0.5f;
    const float radius = 0.5f * std::min(std::abs(drum[2].x - drum[0].x), std::abs(drum[2].y - drum[0].y));
    // Sorting the two opposite corners keeps low at or below high, which std::clamp requires.
    const Vector2 low{std::min(piece[0].x, piece[2].x), std::min(piece[0].y, piece[2].y)};
    const Vector2 high{std::max(piece[0].x, piece[2].x), std::max(piece[0].y, piece[2].y)};
    const Vector2 nearest{std::clamp(centre.x, low.x, high.x), std::clamp(centre.y, low.y, high.y)};
    return Vector2::Distance(nearest, centre) < radius;
}

// Called as the clothes move, so they go in as soon as they touch the drum, without waiting for
// the release. While the zone is hidden they can be dragged across it with no effect.
void WashingMachineManager::ClothesMoved() {
    if (!zoneGameObject || !zoneGameObject->activeSelf() || !ClothesTouchDrum()) return;
    clothesOutside = false;
    clothesRct->ResetDrag();
    clothesRct->gameObject().SetActive(false);
}

// The first press opens the door and shows the zone. With the clothes in, the next press closes it
// and unlocks the water button. Closing it with the clothes still outside only brings a warning,
// and another press opens it again.
void WashingMachineManager::PressDoor() {
    // Tested before the entry is set below, so the press that closes the door on the clothes still
    // toggles it. Later presses find it set and leave the door shut.
    if (!listButtonOff[kWater]) {
        openOrClose = !openOrClose;
        ShowDoor();
    }
    if (!clothesOutside) {
        listButtonOff[kWater] = true;
        Notify("Select water level");
        ShowDoor();
    }
    if (openOrClose) {
        if (zoneGameObject) zoneGameObject->SetActive(true);
        Notify("Put clothes in the washing machine");
    } else {
        if (zoneGameObject) zoneGameObject->SetActive(false);
        // Without this test the warning would replace the water message that the same press has
        // just shown.
        if (!listButtonOff[kWater]) Notify("Don't close the door");
    }
}

void WashingMachineManager::PressWater() {
    // Locked until the door has been closed on the clothes. Pressing again later just sets the
    // same text and unlocks the same step.
    if (!listButtonOff[kWater]) return;
    ShowPressed(btnWater.Get(), true);
    if (waterLevelText) waterLevelText->text = "1200ML";
    listButtonOff[kTime] = true;
    Notify("Choose time");
}

void WashingMachineManager::PressTime() {
    if (!listButtonOff[kTime]) return;
    ShowPressed(btnTime.Get(), true);
    if (timeSetText) timeSetText->text = "05:00";
    // Unlocks the last step; until then PressStart returns without closing the popup.
    listButtonOff[kStart] = true;
    Notify("Choose Start and Complete Task!!");
}

void WashingMachineManager::PressStart() {
    if (!listButtonOff[kStart]) return;
    ShowPressed(btnStart.Get(), true);
    Close();
}

}  // namespace tikkel
