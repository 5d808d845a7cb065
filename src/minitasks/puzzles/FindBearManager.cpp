/*
 * Runs a search through cabinets that ends at the first bear found. ResetTask shuts the cabinets
 * and draws new hiding places, and PressCabinet then opens one and shuts the one open before it.
 * The two flag lists run parallel to listButton and get their size in ResetTask, so a reset has to
 * come before the first press.
 */
#include "minitasks/puzzles/FindBearManager.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/system/Log.h"
#include "engine/system/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "minitasks/MiniTaskTemplate.h"
#include "minitasks/TaskButtons.h"

namespace tikkel {

void FindBearManager::BuildTemplate(GameObject& root) {
    auto& popup = BuildMiniTask<FindBearManager>(root, kLayout, MissionIngameName::FindBear);
    popup.listButton = TaskButtons::Under(UiFactory::FindChild(root, "cabinetHolder"));
    if (popup.listButton.size() < kBears)
        Log::Error(std::string(kLayout) + ": \"cabinetHolder\" holds " +
                   std::to_string(popup.listButton.size()) + " cabinets; the bears need at least eight");
}

void FindBearManager::Awake() {
    MiniTaskPopup::Awake();
    TaskButtons::WireClicks(listButton, [this](int index) { PressCabinet(index); });
}

// Every opening shuts the cabinets and hides the bears again, so a second search is a search.
void FindBearManager::ResetTask() {
    listButtonOnOrOff.assign(listButton.size(), false);
    for (int i = 0; i < static_cast<int>(listButton.size()); ++i) Show(i, buttonOff, kClosedSize);
    HideBears();
}

// Draws from a shrinking list of free cabinet numbers, so no cabinet is picked twice. With fewer
// cabinets than bears the loop stops when the list runs out, and all of them hold a bear.
void FindBearManager::HideBears() {
    std::vector<int> cabinets(listButton.size());
    std::iota(cabinets.begin(), cabinets.end(), 0);
    listButtonHaveBear.assign(listButton.size(), false);
    // Eight distinct cabinets, each drawn from those still free.
    for (int bear = 0; bear < kBears && !cabinets.empty(); ++bear) {
        const int pick = GetRandom(cabinets);
        listButtonHaveBear[static_cast<size_t>(pick)] = true;
        // `pick` is a cabinet number, not a place in the list: with 0, 2 and 3 left, a pick of 2
        // sits at place 1.
        cabinets.erase(std::find(cabinets.begin(), cabinets.end(), pick));
    }
}

void FindBearManager::Show(int index, const std::string& sprite, Vector2 size) {
    const Ref<Button>& cabinet = listButton[static_cast<size_t>(index)];
    TaskButtons::ShowSprite(cabinet, sprite);
    // The open pictures are taller than the shut one, so the size has to change along with the
    // sprite.
    if (auto* rect = cabinet ? cabinet->gameObject().GetComponent<RectTransform>() : nullptr)
        rect->SetSizeDelta(size);
}

void FindBearManager::PressCabinet(int index) {
    ShowTut(false);
    TaskButtons::Shot("OpenMinitaskCabinet");
    const auto i = static_cast<size_t>(index);
    // A press on the open cabinet still sounds but changes nothing.
    if (listButtonOnOrOff[i]) return;
    const bool bear = listButtonHaveBear[i];
    Show(index, bear ? cabinetHaveBear : cabinetDontHaveBear, bear ? kBearSize : kEmptySize);
    for (size_t other = 0; other < listButton.size(); ++other)
        if (other != i && listButtonOnOrOff[other]) {
            Show(static_cast<int>(other), buttonOff, kClosedSize);
            listButtonOnOrOff[other] = false;
        }
    listButtonOnOrOff[i] = true;
    if (bear) Close();
}

}  // namespace tikkel
