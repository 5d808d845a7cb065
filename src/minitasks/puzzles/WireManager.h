#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "minitasks/DragHandle.h"
#include "minitasks/MiniTaskPopup.h"

namespace tikkel {

class GameObject;
class RectTransform;

// One loose wire: its end is dragged to the socket of its own colour (the socket whose parent bears the
// same name as the end's parent) and stays there; let go anywhere else it springs back. The line is
// drawn from its plug to its end every frame.
class WireController : public DragHandle {
public:
    int index_ = 0;                          // not 0: the wire cannot be dragged
    Ref<RectTransform> lir;                  // the wire's line
    std::vector<Ref<RectTransform>> points;  // the plug, then the end
    Ref<GameObject> lightOn;                 // shown once connected
    Ref<GameObject> wireIn;                  // hidden once connected
    Vector2 startPointWire;
    bool done = false;

    void LateUpdate() override;
    // Unplugged and back at its rest place.
    void Unplug();
    void Plug(Vector2 at);
};

// "MiniTask/WiringTask": every loose wire dragged onto the socket of its own colour. The sockets change
// rows at every opening, none staying in the row the board was drawn with. It reports once its closing
// has ended.
class WireManager : public MiniTaskPopup {
public:
    static constexpr const char* kLayout = "ui/minitasks/WiringTask.json";
    // Canvas units: how near the wire's end must come to a socket's centre to take it.
    static constexpr float kSnapRadius = 60.0f;

    std::vector<Ref<WireController>> wireObj;
    std::vector<Ref<RectTransform>> sockets;  // sockets[i] takes wireObj[i]
    int completeWire = 0;

    static void BuildTemplate(GameObject& root);
    static WireManager* Instance() { return instance_; }

    void Awake() override;
    void OnDestroy() override;
    // The stick carries a wire's end, so it does not move a selection.
    bool UsesNavigation() const override { return false; }

protected:
    void ResetTask() override;

private:
    void ShuffleSockets();
    void Moved(WireController& wire);
    void CheckTask();

    static inline WireManager* instance_ = nullptr;
    std::vector<Vector2> socketRows_;   // where the board was drawn with each socket
    std::vector<Vector2> lampOffsets_;  // each wire's lamp from its socket
};

}  // namespace tikkel
