/*
 * Opens the settings popup and the first profile popup on a fresh save and checks what their
 * buttons, switches and name fields write to it. Popups are pushed by identifier, given time to
 * open, then driven through their widgets, and results are read from the save, the recorded
 * events, the list of home requests and a counter of name announcements. Templates, listeners and
 * scene loaders are global, so SetUp installs them and TearDown takes them away.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/GameData.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFactory.h"
#include "framework/events/EventDispatcher.h"
#include "framework/scene/SceneRequests.h"
#include "framework/ui/CanvasManager.h"
#include "meta/settings/FirstEditProfilePopup.h"
#include "meta/settings/SettingPopup.h"
#include "services/analytics/TrackingManager.h"
#include "tests/services/analytics/RecordingAnalytic.h"
#include "tests/support/ScopedDataDir.h"

namespace tikkel {
namespace {

// A global, because the listener is a plain function with no fixture to write to. It is shared by
// all tests here, so SetUp sets it back to 0.
int namesAnnounced = 0;
void CountName(Component*, const std::any&) {
    ++namesAnnounced;
}

// A fresh player's save, the UI stack with both popups' templates, recorded analytics, and a home screen
// that only notes being asked for.
class SettingPopupTest : public ::testing::Test {
protected:
    test::ScopedDataDir dataDir;
    Engine engine;
    GameData* data = nullptr;
    std::vector<test::RecordingAnalytic::Event> events;
    std::vector<bool> homeLoads;

    void SetUp() override {
        CanvasManager::ResetForTests();
        // Registered under the prefix that DefaultDataPath gets below; the two must match for a
        // push by identifier to find the template.
        Resources::Register(std::string("Prefabs/UI/") + SettingPopup::kIdentifier,
                            SettingPopup::BuildTemplate);
        Resources::Register(std::string("Prefabs/UI/") + FirstEditProfilePopup::kIdentifier,
                            FirstEditProfilePopup::BuildTemplate);
        data = CreateGameObject("GameData")->AddComponent<GameData>();
        TrackingManager* tracking = CreateGameObject("TrackingManager")->AddComponent<TrackingManager>();
        // Leaves the recorder as the one tracker, so Count sees the events and nothing is sent
        // elsewhere.
        tracking->Analytics.clear();
        tracking->Analytics.push_back(std::make_unique<test::RecordingAnalytic>(events));
        UiFactory::CreateCanvas("Canvas").gameObject().AddComponent<CanvasManager>();
        CanvasManager::DefaultDataPath = "Prefabs/UI/";
        // The home loader notes its flag in place of loading a scene; the second loader does
        // nothing.
        SceneRequests::SetLoaders([this](bool useLoading) { homeLoads.push_back(useLoading); }, [] {});
        namesAnnounced = 0;
        EventDispatcher::RegisterListener(EventID::UpdatePlayerInfo, EventCallback(&CountName));
    }
    // The home loader captures this fixture, so it must be gone before the fixture is.
    void TearDown() override {
        EventDispatcher::ClearAllListener();
        SceneRequests::SetLoaders({}, {});
        Resources::Unregister(std::string("Prefabs/UI/") + SettingPopup::kIdentifier);
        Resources::Unregister(std::string("Prefabs/UI/") + FirstEditProfilePopup::kIdentifier);
        CanvasManager::ResetForTests();
    }

    template <class T>
    T& Open(const char* identifier, const MenuParams& params = {}) {
        auto* popup = dynamic_cast<T*>(CanvasManager::Push(identifier, params));
        EXPECT_NE(popup, nullptr) << identifier;
        Advance(0.5);  // the opening animation
        return *popup;
    }
    void Advance(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60.0) engine.StepHeadless();
    }
    static bool Shown(const Ref<Button>& button) {
        return button && button->gameObject().activeInHierarchy();
    }
    // Adds the text to what the field already holds, so calls build up a name letter by letter;
    // clear the field first to start from nothing.
    static void Type(InputField& field, const std::string& text) {
        PointerEventData press;  // a tap on the field starts the edit
        field.OnPointerClick(press);
        field.OnTextInput(text);
    }
    int Count(const std::string& name) const {
        int n = 0;
        for (const auto& event : events) n += event.name == name;
        return n;
    }
};

TEST_F(SettingPopupTest, HomeOffersCloseAndRestoreANightOffersResumeAndHome) {
    struct Case {
        bool fromHome;
        bool homeAndResume;
    };
    // The two button pairs exclude each other: from home the popup shows close and restore, in a
    // night home and resume.
    for (const Case c : {Case{true, false}, Case{false, true}}) {
        SettingPopup& popup = Open<SettingPopup>(SettingPopup::kIdentifier, {c.fromHome});
        EXPECT_EQ(Shown(popup.homeButton), c.homeAndResume);
        EXPECT_EQ(Shown(popup.resumeButton), c.homeAndResume);
        EXPECT_EQ(Shown(popup.closeBtn), !c.homeAndResume);
        EXPECT_EQ(Shown(popup.restoreIAPBtn), !c.homeAndResume);
        // Invoked directly rather than through a check that it is shown, because in the night case
        // this button is hidden.
        popup.restoreIAPBtn->onClick.Invoke();  // nothing to restore: it changes nothing
        EXPECT_TRUE(CanvasManager::IsPopupShow(SettingPopup::kIdentifier));
        popup.Close();
        Advance(0.5);
        EXPECT_FALSE(CanvasManager::IsPopupShow(SettingPopup::kIdentifier));
    }
    // Closing the popup, whichever way it was opened, must not ask for the home screen.
    EXPECT_TRUE(homeLoads.empty());
}

TEST_F(SettingPopupTest, SwitchesAreSavedAndShowTheirOffMark) {
    SettingPopup& popup = Open<SettingPopup>(SettingPopup::kIdentifier, {true});
    EXPECT_EQ(popup.versionText->text, std::string("V ") + TIKKEL_VERSION);
    auto offMark = [](const Ref<Toggle>& toggle) {
        return UiFactory::FindChild(toggle->gameObject(), "offMark")->activeSelf();
    };
    for (const Ref<Toggle>& toggle : {popup.soundToggle, popup.musicToggle, popup.vibrateToggle}) {
        EXPECT_TRUE(toggle->isOn());
        EXPECT_FALSE(offMark(toggle));
    }
    // Music is left on as the control: it shows that a switch writes its own setting and mark and
    // no other.
    popup.soundToggle->SetIsOn(false);
    popup.vibrateToggle->SetIsOn(false);
    EXPECT_FALSE(data->SoundFX());
    EXPECT_TRUE(data->Music());
    EXPECT_FALSE(data->Vibrate());
    EXPECT_TRUE(offMark(popup.soundToggle));
    EXPECT_FALSE(offMark(popup.musicToggle));

    // Opened again, it shows what was saved.
    popup.Close();
    Advance(0.5);
    // Opened as from a night this time, so the saved switches are shown to hold in both forms of
    // the popup.
    SettingPopup& again = Open<SettingPopup>(SettingPopup::kIdentifier, {false});
    EXPECT_FALSE(again.soundToggle->isOn());
    EXPECT_TRUE(again.musicToggle->isOn());
    EXPECT_TRUE(offMark(again.vibrateToggle));
}

TEST_F(SettingPopupTest, EveryNonEmptyNameTypedIsSavedAndAnEmptyFieldKeepsTheLast) {
    SettingPopup& popup = Open<SettingPopup>(SettingPopup::kIdentifier, {true});
    InputField& field = *popup.inputField;
    field.SetText("");
    EXPECT_EQ(data->PlayerName(), "Player 0") << "clearing the field keeps the name";
    // Starts the count after the clearing above, so the 4 below stands for the four letters alone.
    namesAnnounced = 0;
    for (const char* letter : {"N", "o", "r", "i"}) Type(field, letter);
    EXPECT_EQ(data->PlayerName(), "Nori");
    EXPECT_EQ(namesAnnounced, 4);
    field.SetText("");
    EXPECT_EQ(data->PlayerName(), "Nori");
    EXPECT_EQ(namesAnnounced, 4);
}

TEST_F(SettingPopupTest, ANameKeepsItsLengthInCharactersWhateverTheirBytes) {
    SettingPopup& popup = Open<SettingPopup>(SettingPopup::kIdentifier, {true});
    std::string longName;
    // Three times the allowed length, so the name has to be cut. A limit counted in bytes would
    // keep only a third of the expected characters.
    for (int i = 0; i < 3 * static_cast<int>(GameData::kPlayerNameLength); ++i)
        longName += "夜";  // three bytes each
    // Clears the name already in the field, which would otherwise take up part of the allowed
    // length.
    popup.inputField->SetText("");
    Type(*popup.inputField, longName);
    std::string expected;
    for (int i = 0; i < static_cast<int>(GameData::kPlayerNameLength); ++i) expected += "夜";
    EXPECT_EQ(data->PlayerName(), expected);
}

TEST_F(SettingPopupTest, HomeFromANightIsTrackedAndTheFirstQuitOnlyOnce) {
    // Night3 appears as 2 in the event names, as nights are counted from 0 there.
    data->SetCurrentNight(ModeGameType::Night3);
    // The same night is left twice: the plain quit event is recorded both times, the F_ event
    // once. FirstQuitNights in the night's saved data is then set.
    for (int time = 0; time < 2; ++time) {
        SettingPopup& popup = Open<SettingPopup>(SettingPopup::kIdentifier, {false});
        popup.homeButton->onClick.Invoke();
        Advance(0.1);
        EXPECT_FALSE(CanvasManager::IsPopupShow(SettingPopup::kIdentifier));
    }
    // Both requests carry false, the flag for using the loading screen.
    EXPECT_EQ(homeLoads, (std::vector<bool>{false, false}));
    EXPECT_EQ(Count("Quit_Mode_2"), 2);
    EXPECT_EQ(Count("F_Quit_Mode_2"), 1);
    EXPECT_TRUE(data->GetNightGamePlayData(ModeGameType::Night3).FirstQuitNights);
}

TEST_F(SettingPopupTest, TheFirstProfileMarksTheFirstDayOnceAndNeverSavesAnEmptyName) {
    FirstEditProfilePopup& first = Open<FirstEditProfilePopup>(FirstEditProfilePopup::kIdentifier);
    EXPECT_TRUE(data->FirstPlay());
    const int firstDay = data->FirstDay();
    EXPECT_GT(firstDay, 0);
    EXPECT_EQ(first.inputField->text(), "") << "no name chosen yet: the field shows what to type";
    // Ending the edit on an empty field must leave it empty, so the default name of the save does
    // not slip in as if it had been typed.
    first.inputField->SetText("");
    first.OnEndEditInputField();
    EXPECT_EQ(first.inputField->text(), "") << "never refilled with a name nobody chose";
    first.inputField->SetText("Wren");
    first.okButton->onClick.Invoke();
    Advance(0.5);
    EXPECT_EQ(data->PlayerName(), "Wren");
    EXPECT_FALSE(CanvasManager::IsPopupShow(FirstEditProfilePopup::kIdentifier));

    // Moves the mark by three days so that a rewrite would show: marking again would bring back
    // the real day, firstDay, instead of firstDay + 3.
    data->SetFirstDay(firstDay + 3);  // a later day, as seen by the next start
    Open<FirstEditProfilePopup>(FirstEditProfilePopup::kIdentifier);
    EXPECT_EQ(data->FirstDay(), firstDay + 3) << "only the very first opening marks the day";
}

TEST_F(SettingPopupTest, AFirstNameLeftEmptyBecomesTheGamesWordForAPlayerNeverPlayer0) {
    FirstEditProfilePopup& first = Open<FirstEditProfilePopup>(FirstEditProfilePopup::kIdentifier);
    ASSERT_EQ(first.inputField->text(), "");
    // Confirmed without typing, so the popup must supply a name itself. It saves the constant
    // below, and the save then counts the name as chosen.
    first.okButton->onClick.Invoke();
    Advance(0.5);
    EXPECT_EQ(data->PlayerName(), GameData::kUnnamedPlayer);
    EXPECT_TRUE(data->HasChosenName());
    // The settings field shows that stored word like any chosen name, unlike the first popup,
    // whose field starts empty.
    SettingPopup& settings = Open<SettingPopup>(SettingPopup::kIdentifier, {true});
    EXPECT_EQ(settings.inputField->text(), GameData::kUnnamedPlayer);
}

}  // namespace
}  // namespace tikkel
