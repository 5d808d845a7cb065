/*
 * Runs a listen-and-repeat puzzle on a row of piano keys. Play starts Sequence, which has Note
 * draw, sound and store one random key at a time in listID; after that, PressKey checks each key
 * against listID. progress is the index of the note being dealt and press the index of the note
 * being answered. The tune and the failure routine share the handle running_, so starting one
 * stops the other.
 */
#include "minitasks/puzzles/PianoMemoryManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/system/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/WidgetBinding.h"
#include "framework/ui/Palette.h"
#include "minitasks/ForegroundClock.h"
#include "minitasks/MiniTaskTemplate.h"
#include "minitasks/TaskButtons.h"

namespace tikkel {
namespace {

std::string NoteClip(int key) {
    return "piano" + std::to_string(key);
}

}  // namespace

void PianoMemoryManager::BuildTemplate(GameObject& root) {
    auto& popup = BuildMiniTask<PianoMemoryManager>(root, kLayout, MissionIngameName::PianoMemory);
    popup.listensDoneTut = false;
    popup.listButton = TaskButtons::Under(UiFactory::FindChild(root, "keyHolder"));
    popup.listPianoKeyOff.assign(popup.listButton.size(), "art/minitasks/piano_key.svg");
    popup.listPianoKeyOn.assign(popup.listButton.size(), "art/minitasks/piano_key_down.svg");
    popup.panel = BoundObject(root, "panel");
    popup.randomButtonGameObject = BoundObject(root, "randomButtonGameObject");
}

void PianoMemoryManager::Awake() {
    MiniTaskPopup::Awake();
    TaskButtons::WireClicks(listButton, [this](int key) { PressKey(key); });
    if (GameObject* play = randomButtonGameObject.Get())
        if (auto* button = play->GetComponent<Button>()) button->onClick.AddListener([this] { Play(); });
}

void PianoMemoryManager::ResetTask() {
    if (randomButtonGameObject) randomButtonGameObject->SetActive(true);
    if (panel) panel->SetActive(false);
    for (int key = 0; key < static_cast<int>(listButton.size()); ++key) {
        ShowKey(key, false);
        if (Image* image = TaskButtons::ImageOf(listButton[static_cast<size_t>(key)]))
            image->SetColor(Color::White());
    }
    // Sized to the larger of the key count and the tune length, so both progress and press stay
    // inside it. With maxPianoKeyOn at 3 the tune needs indices 0 to 3, hence the + 1.
    listID.assign(std::max(listButton.size(), static_cast<size_t>(maxPianoKeyOn) + 1), 0);
    progress = 0;
    press = 0;
    dealt_ = false;
}

void PianoMemoryManager::ShowKey(int key, bool down) {
    const auto index = static_cast<size_t>(key);
    const std::vector<std::string>& sprites = down ? listPianoKeyOn : listPianoKeyOff;
    if (index < sprites.size()) TaskButtons::ShowSprite(listButton[index], sprites[index]);
}

void PianoMemoryManager::Play() {
    StopRoutine(running_);
    running_ = StartRoutine(Sequence());
}

void PianoMemoryManager::Note() {
    ShowTut(false);
    if (randomButtonGameObject) randomButtonGameObject->SetActive(false);
    // The upper bound is excluded, so id is a valid key index. Draws are independent, and the same
    // key can come up twice in a row. Sequence returns before reaching this when there are no
    // keys.
    id = Random::Range(0, static_cast<int>(listButton.size()));
    if (progress <= maxPianoKeyOn) listID[static_cast<size_t>(progress)] = id;
    TaskButtons::Shot(NoteClip(id));
    ShowKey(id, true);
    if (panel) panel->SetActive(true);
}

// Each note is held for kNoteSeconds and the next begins kNoteInterval after it; after the last one the
// keys are the player's again, and the play button comes back a moment later.
Routine PianoMemoryManager::Sequence() {
    if (listButton.empty()) co_return;
    while (true) {
        Note();
        // Kept in a local across the wait, so the key let up is the one this pass put down,
        // whatever id holds by then.
        const int key = id;
        co_await WaitForegroundSeconds(kNoteSeconds);
        ShowKey(key, false);
        // Tested before the increment: with maxPianoKeyOn at 3, progress runs 0, 1, 2, 3 and the
        // loop ends after the fourth note.
        if (progress == maxPianoKeyOn) break;
        ++progress;
        // The hold has already used 0.4 of the 0.7 seconds, so 0.3 remain.
        co_await WaitForegroundSeconds(kNoteInterval - kNoteSeconds);
    }
    // From here PressKey judges presses instead of only sounding them. progress goes back to 0 so
    // that the next tune overwrites listID from its first entry.
    dealt_ = true;
    if (panel) panel->SetActive(false);
    progress = 0;
    co_await WaitForegroundSeconds(kPlayButtonDelay);
    if (randomButtonGameObject) randomButtonGameObject->SetActive(true);
}

// Runs on its own for each press and is not kept in running_, so stopping a tune or a failure does
// not leave the pressed key down.
Routine PianoMemoryManager::KeyUp(int key) {
    co_await WaitForegroundSeconds(kNoteSeconds);
    ShowKey(key, false);
}

void PianoMemoryManager::PressKey(int key) {
    // Before a tune has been played there is nothing to play back: the key only sounds.
    if (!dealt_) {
        TaskButtons::Shot(NoteClip(key));
        ShowKey(key, true);
        StartRoutine(KeyUp(key));
        return;
    }
    // For a tune of 2, 0, 0, 4 the presses 2 and 0 bring press to 2; a 5 is then compared with the
    // third entry, 0, and fails.
    if (key != listID[static_cast<size_t>(press)]) {
        StopRoutine(running_);
        running_ = StartRoutine(Fail(key));
        return;
    }
    ++press;
    ShowKey(key, true);
    StartRoutine(KeyUp(key));
    TaskButtons::Shot(NoteClip(key));
    if (press >= maxPianoKeyOn + 1) {
        press = 0;
        Close();
    }
}

Routine PianoMemoryManager::Fail(int key) {
    const Ref<Image> image = TaskButtons::ImageOf(listButton[static_cast<size_t>(key)]);
    if (image) image->SetColor(palette::kTikkelRed);
    if (panel) panel->SetActive(true);
    if (randomButtonGameObject) randomButtonGameObject->SetActive(false);
    TaskButtons::Shot("SliderCardFail");
    co_await WaitForegroundSeconds(kFailSeconds);
    if (image) image->SetColor(Color::White());
    // Both indices restart before the new tune, since Sequence deals from progress and the answer
    // is read from press.
    progress = 0;
    press = 0;
    co_await WaitForegroundSeconds(kNoteInterval);
    // Awaited here rather than started apart, so running_ stands for the failure and the replay
    // together.
    co_await Sequence();
}

}  // namespace tikkel
