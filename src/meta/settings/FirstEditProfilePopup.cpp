/*
 * Asks for the player's name and stores it when the closing animation ends. The OK button and the
 * back key only start that animation; its end event calls EventEndAnimClosePopup, which saves the
 * name and pops the menu. Awake also records the starting day, guarded by the FirstPlay flag.
 */
#include "meta/settings/FirstEditProfilePopup.h"

#include <string>

#include "data/GameData.h"
#include "engine/system/Log.h"
#include "engine/system/WallClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/WidgetBinding.h"
#include "framework/ui/PopupAnimatorController.h"
#include "framework/ui/PopupTemplate.h"

namespace tikkel {

void FirstEditProfilePopup::BuildTemplate(GameObject& root) {
    PopupAnimatorController& animator = BuildPopupTemplate(root, kLayout);
    FirstEditProfilePopup* popup = root.AddComponent<FirstEditProfilePopup>();
    popup->_UILayer = eUILayer::Popup;
    popup->popupAnimatorController = &animator;
    popup->inputField = BoundWidget<InputField>(root, "inputField");
    popup->okButton = BoundWidget<Button>(root, "okButton");
    if (InputField* field = popup->inputField.Get())
        field->characterLimit = static_cast<int>(GameData::kPlayerNameLength);
}

void FirstEditProfilePopup::Awake() {
    PopupAnimatorController* animator = popupAnimatorController.Get();
    if (Button* button = okButton.Get())
        button->onClick.AddListener([animator] {
            if (animator) animator->CloseAnimator();
        });
    if (InputField* field = inputField.Get())
        field->onEndEdit.AddListener([this](const std::string&) { OnEndEditInputField(); });
    GameData* data = GameData::I();
    // The flag is set together with the day, so an Awake that finds it true leaves the stored day
    // alone.
    if (data && !data->FirstPlay()) {
        // tm_yday counts from 0, so adding 1 makes January 1 day 1 and the last day of a leap year
        // day 366.
        const int today = WallClock::Calendar().tm_yday + 1;
        data->SetFirstDay(today);
        Log::Info("firstDay " + std::to_string(today));
        data->SetFirstPlay(true);
    }
    // A name not yet chosen leaves the field empty, showing what to type.
    if (InputField* field = inputField.Get(); field && data && data->HasChosenName())
        field->SetText(data->PlayerName());
    if (animator) animator->SetEventEndAnimClosePopup([this] { EventEndAnimClosePopup(); });
}

void FirstEditProfilePopup::HandleSafeChoice() {
    if (PopupAnimatorController* animator = popupAnimatorController.Get()) animator->CloseAnimator();
}

// Leaving the field empty brings back a name chosen earlier; with none chosen it stays empty, and
// EventEndAnimClosePopup settles the name.
void FirstEditProfilePopup::OnEndEditInputField() {
    InputField* field = inputField.Get();
    if (field && field->text().empty())
        if (const GameData* data = GameData::I(); data && data->HasChosenName())
            field->SetText(data->PlayerName());
}

void FirstEditProfilePopup::EventEndAnimClosePopup() {
    InputField* field = inputField.Get();
    if (GameData* data = GameData::I()) {
        // Typed text wins. An empty field keeps a name already chosen, and writes the shown one
        // only when there is none.
        if (field && !field->text().empty())
            data->SetPlayerName(field->text());
        else if (!data->HasChosenName())
            data->SetPlayerName(data->ShownPlayerName());  // left empty: the game's word for a player
    }
    Pop();
}

}  // namespace tikkel
