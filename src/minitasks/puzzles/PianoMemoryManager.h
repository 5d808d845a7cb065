#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "minitasks/MiniTaskPopup.h"

namespace tikkel {

class Button;
class GameObject;

// "MiniTask/PianoMemory": the play button plays a tune of maxPianoKeyOn + 1 random notes, and the
// player plays it back. A wrong key turns red and, a moment later, a new tune is played.
class PianoMemoryManager : public MiniTaskPopup {
public:
    static constexpr const char* kLayout = "ui/minitasks/PianoMemory.json";
    static constexpr double kNoteSeconds = 0.4;      // real time in front, a key stays down
    static constexpr double kNoteInterval = 0.7;     // real time in front, from one note to the next
    static constexpr double kPlayButtonDelay = 0.7;  // real time in front
    static constexpr double kFailSeconds = 1.0;      // real time in front

    std::vector<Ref<Button>> listButton;
    std::vector<std::string> listPianoKeyOn;
    std::vector<std::string> listPianoKeyOff;
    int maxPianoKeyOn = 3;
    std::vector<int> listID;
    int id = 0;
    int progress = 0;
    int press = 0;
    Ref<GameObject> panel;
    Ref<GameObject> randomButtonGameObject;

    static void BuildTemplate(GameObject& root);

    void Awake() override;
    GameObject* NavigationStart() const override { return randomButtonGameObject.Get(); }

    // The play button: a new tune.
    void Play();
    void PressKey(int key);
    // Whether a tune has been played in this opening, so there is something to play back.
    bool dealt() const { return dealt_; }

protected:
    void ResetTask() override;

private:
    void ShowKey(int key, bool down);
    void Note();
    Routine Sequence();
    Routine KeyUp(int key);
    Routine Fail(int key);

    RoutineHandle running_;
    bool dealt_ = false;
};

}  // namespace tikkel
