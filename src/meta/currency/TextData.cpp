/*
 * Writes one value of the game data into a text label. Awake finds the text and subscribes to data
 * updates, OnEnable and those updates both end in Refresh, and OnDestroy unsubscribes.
 */
#include "meta/currency/TextData.h"

#include <any>

#include "data/AbbrevationUtility.h"
#include "data/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/system/Format.h"
#include "engine/ui/Text.h"
#include "framework/events/EventDispatcher.h"

namespace tikkel {

void TextData::Awake() {
    if (!txtOut) txtOut = GetComponent<Text>();
    // Kept until the label is destroyed; a hidden label catches up when it is enabled again.
    EventDispatcher::RegisterListener(EventID::UpdateData, {this, &TextData::OnUpdateData});
}

void TextData::OnUpdateData(Component*, const std::any&) {
    if (isActiveAndEnabled()) Refresh();
}

void TextData::OnEnable() {
    Refresh();
}

void TextData::OnDestroy() {
    // Takes the same object and method as the registration in Awake; a listener left behind would
    // call into a destroyed label.
    EventDispatcher::RemoveListener(EventID::UpdateData, {this, &TextData::OnUpdateData});
}

void TextData::Refresh() {
    Text* out = txtOut.Get();
    const GameData* data = GameData::I();
    // Without a text or game data the label keeps what it shows.
    if (!out || !data) return;
    switch (textType) {
        case TextType::Coin:
            out->text = AbbrevationUtility::AbbreviateNumber(data->CoinFake());
            break;
        case TextType::Diamond:
            out->text = AbbrevationUtility::AbbreviateNumber(data->DiamondFake());
            break;
        case TextType::Level:
            // The stored level counts from 0, so level 0 reads "Level: 1".
            out->text = Format("Level: {0}", data->CurrentLevel() + 1);
            break;
    }
}

}  // namespace tikkel
