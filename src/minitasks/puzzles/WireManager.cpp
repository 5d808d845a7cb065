/*
 * Runs a matching board where loose ends are dragged onto sockets of the same name. BuildTemplate
 * pairs wires and sockets by index, Awake records where the board was drawn, and ResetTask unplugs
 * the wires and shuffles the sockets. During a drag, onMove leads to Moved, which plugs an end
 * that is near enough and lets CheckTask close the popup at the last one, while onRelease sends an
 * unplugged end home.
 */
#include "minitasks/puzzles/WireManager.h"

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/system/Random.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WidgetBinding.h"
#include "minitasks/MiniTaskTemplate.h"
#include "minitasks/PadDragDriver.h"

namespace tikkel {
namespace {

constexpr const char* kColours[] = {"Red", "Blue", "Green", "Yellow"};

// The point in `space`'s local space where `rt` stands.
Vector2 PlaceIn(const Transform& space, const RectTransform& rt) {
    // Going through world position lets points under different parents be compared in one space.
    return space.InverseTransformPoint(rt.transform().position());
}

// Where a socket stands, in the space of a lamp (the two sit in different groups).
Vector2 LampSpot(const GameObject& lamp, const RectTransform& socket) {
    const Transform* space = lamp.transform().parent();
    return space ? PlaceIn(*space, socket) : socket.transform().position();
}

std::string ParentName(const Component& c) {
    const Transform* parent = c.transform().parent();
    return parent ? parent->gameObject().name() : std::string();
}

}  // namespace

// Works in the space of the line's parent. With the plug at (0, 0) and the end at (30, 40) the
// line is 50 long and turned about 53 degrees; it meets both points only if its pivot lies at its
// plug end.
void WireController::LateUpdate() {
    if (points.size() < 2 || !points[0] || !points[1] || !lir) return;
    const Transform& space = lir->transform().parent() ? *lir->transform().parent() : lir->transform();
    const Vector2 from = PlaceIn(space, *points[0]);
    const Vector2 to = PlaceIn(space, *points[1]);
    const Vector2 along = to - from;
    lir->transform().SetLocalPosition(from);
    lir->SetSizeDelta({along.Magnitude(), lir->sizeDelta().y});
    lir->transform().SetLocalRotation(std::atan2(along.y, along.x) * 180.0f / std::numbers::pi_v<float>);
}

void WireController::Unplug() {
    done = false;
    canCheck = index_ == 0;
    ResetDrag();
    SetPosition(startPointWire);
    if (lightOn) lightOn->SetActive(false);
    if (wireIn) wireIn->SetActive(true);
}

void WireController::Plug(Vector2 at) {
    SetPosition(at);
    done = true;
    canCheck = false;
    ResetDrag();
    if (lightOn) lightOn->SetActive(true);
    if (wireIn) wireIn->SetActive(false);
}

void WireManager::BuildTemplate(GameObject& root) {
    auto& popup = BuildMiniTask<WireManager>(root, kLayout, MissionIngameName::Wiring);
    GameObject* wires = UiFactory::FindChild(root, "Wires");
    GameObject* sockets = UiFactory::FindChild(root, "Sockets");
    auto* pad = root.AddComponent<PadDragDriver>();
    pad->popup = &popup;
    for (const char* colour : kColours) {
        GameObject* group = wires ? UiFactory::FindChild(*wires, colour) : nullptr;
        GameObject* end = group ? UiFactory::FindChild(*group, "WireEnd") : nullptr;
        if (!end) continue;
        auto* wire = end->AddComponent<WireController>();
        wire->lir = BoundWidget<RectTransform>(*group, "Line");
        wire->points = {BoundWidget<RectTransform>(*group, "Plug"), end->GetComponent<RectTransform>()};
        wire->lightOn = BoundObject(*group, "lightOn");
        wire->wireIn = BoundObject(*group, "wireIn");
        popup.wireObj.push_back(wire);
        pad->pieces.push_back(wire);
        // Awake and ShuffleSockets use one index for both lists, so a colour that has a wire needs
        // its socket group too, or the later sockets would slip down one place.
        if (GameObject* socketGroup = sockets ? UiFactory::FindChild(*sockets, colour) : nullptr)
            popup.sockets.push_back(BoundWidget<RectTransform>(*socketGroup, "Socket"));
    }
}

void WireManager::Awake() {
    MiniTaskPopup::Awake();
    instance_ = this;
    // This must be measured before ResetTask shuffles. A lamp at (110, 20) with its socket at (80,
    // 20) has the offset (30, 0), so when the socket moves to (80, -60) the lamp goes to (110,
    // -60). A wire without a lamp gets a zero offset to keep the indices in line.
    for (size_t i = 0; i < sockets.size() && i < wireObj.size(); ++i) {
        socketRows_.push_back(sockets[i]->anchoredPosition());
        const GameObject* lamp = wireObj[i]->lightOn.Get();
        lampOffsets_.push_back(lamp ? lamp->transform().localPosition() - LampSpot(*lamp, *sockets[i])
                                    : Vector2{});
    }
    for (Ref<WireController>& wire : wireObj) {
        wire->startPointWire = wire->position();
        WireController* self = wire.Get();
        wire->onMove = [this, self] { Moved(*self); };
        wire->onRelease = [self] {
            if (!self->done) self->Unplug();
        };
    }
}

void WireManager::OnDestroy() {
    // Cleared only while it still points here, so another popup that has since taken it in Awake
    // keeps it.
    if (instance_ == this) instance_ = nullptr;
    MiniTaskPopup::OnDestroy();
}

void WireManager::ResetTask() {
    completeWire = 0;
    for (Ref<WireController>& wire : wireObj) wire->Unplug();
    ShuffleSockets();
}

// The lamps that light up beside the sockets move with them.
void WireManager::ShuffleSockets() {
    // A copy is shuffled, so socketRows_ keeps the drawn order and no opening builds on the rows
    // of the last.
    std::vector<Vector2> rows = socketRows_;
    Shuffle(rows);
    for (size_t i = 0; i < rows.size(); ++i) {
        sockets[i]->SetAnchoredPosition(rows[i]);
        if (GameObject* lamp = wireObj[i]->lightOn.Get())
            lamp->transform().SetLocalPosition(LampSpot(*lamp, *sockets[i]) + lampOffsets_[i]);
    }
}

void WireManager::Moved(WireController& wire) {
    // The done test keeps a plugged wire from being counted twice in completeWire.
    if (wire.done || wire.index_ != 0) return;
    const Transform* space = wire.transform().parent();
    if (!space) return;
    for (Ref<RectTransform>& socket : sockets) {
        if (!socket || ParentName(*socket) != ParentName(wire)) continue;
        const Vector2 at = PlaceIn(*space, *socket);
        // A distance of exactly 60 still snaps: an end off by (36, 48) is taken, one off by (40,
        // 50), about 64 away, is not.
        if (Vector2::Distance(at, wire.position()) > kSnapRadius) continue;
        wire.Plug(at);
        ++completeWire;
        CheckTask();
        return;
    }
}

void WireManager::CheckTask() {
    if (completeWire >= static_cast<int>(wireObj.size())) Close();
}

}  // namespace tikkel
