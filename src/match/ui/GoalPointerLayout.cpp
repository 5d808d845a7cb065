/*
 * Turns the centres of the visible goal pointers into places round a rectangle inside the screen
 * and writes them back to the pointers' transforms. LateUpdate gathers the centres and the HUD's
 * rectangles, Spread picks the places, and Along and AtAlong translate between a point and a
 * distance round the frame, so that searching both ways is plain addition. The pointers must set
 * their own positions again before each pass, or a shifted place would be read as the wanted one.
 */
#include "match/ui/GoalPointerLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/OffscreenPointer.h"
#include "engine/ui/RectTransform.h"

namespace tikkel {
namespace {

// How far along the frame's edge a point lies, counter-clockwise from the bottom-left corner.
float Along(Rect frame, Vector2 p) {
    const float w = frame.width, h = frame.height;
    // Distances to the bottom, right, top and left lines, in the order of the cases below; on a
    // tie the first wins. In a 100 by 50 frame at the origin, (100, 20) gives 120 and (30, 50)
    // gives 220.
    const float dx[] = {std::fabs(p.y - frame.y), std::fabs(p.x - frame.xMax()),
                        std::fabs(p.y - frame.yMax()), std::fabs(p.x - frame.x)};
    const int side = static_cast<int>(std::min_element(dx, dx + 4) - dx);
    switch (side) {
        case 0:
            return std::clamp(p.x - frame.x, 0.0f, w);
        case 1:
            return w + std::clamp(p.y - frame.y, 0.0f, h);
        case 2:
            return w + h + std::clamp(frame.xMax() - p.x, 0.0f, w);
        default:
            return 2.0f * w + h + std::clamp(frame.yMax() - p.y, 0.0f, h);
    }
}

Vector2 AtAlong(Rect frame, float t) {
    const float w = frame.width, h = frame.height, perimeter = 2.0f * (w + h);
    // The second fmod brings a negative distance into range: with a perimeter of 300, -10 becomes
    // 290. The perimeter must not be zero, which Spread ensures by returning early on an empty
    // frame.
    t = std::fmod(std::fmod(t, perimeter) + perimeter, perimeter);
    if (t < w) return {frame.x + t, frame.y};
    if (t < w + h) return {frame.xMax(), frame.y + (t - w)};
    if (t < 2.0f * w + h) return {frame.xMax() - (t - w - h), frame.yMax()};
    return {frame.x, frame.yMax() - (t - 2.0f * w - h)};
}

// Measures from the centre to the nearest point of the rectangle; a circle that just touches it
// does not hit.
bool CircleHitsRect(Vector2 c, float r, Rect rect) {
    const float nx = std::clamp(c.x, rect.x, rect.xMax()), ny = std::clamp(c.y, rect.y, rect.yMax());
    return (c.x - nx) * (c.x - nx) + (c.y - ny) * (c.y - ny) < r * r;
}

// The upright box round all the corners, so a rotated control is still covered whole.
Rect ScreenRect(const RectTransform& rect) {
    const auto corners = rect.GetWorldCorners();
    Vector2 low = corners[0], high = corners[0];
    for (const Vector2 c : corners) {
        low = {std::min(low.x, c.x), std::min(low.y, c.y)};
        high = {std::max(high.x, c.x), std::max(high.y, c.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace

std::vector<Vector2> GoalPointerLayout::Spread(const std::vector<Vector2>& wanted, Rect frame, float radius,
                                               const std::vector<Rect>& blocked) {
    std::vector<Vector2> placed;
    if (frame.empty()) return wanted;
    const float perimeter = 2.0f * (frame.width + frame.height);
    const float step = std::max(radius * 0.25f, 1.0f);
    // Half the tries go each way, so together they cover about the whole perimeter: 4800 pixels at
    // a step of 16 gives 300 tries, 150 to a side.
    const int tries = static_cast<int>(perimeter / step);
    for (const Vector2 want : wanted) {
        const float t0 = Along(frame, want);
        // Stays the answer when no try is free, so a crowded frame leaves the pointer where it
        // was.
        Vector2 chosen = want;
        for (int k = 0; k <= tries; ++k) {
            // 0, +1, -1, +2, -2 … steps away: the nearest free place either way.
            const float t = t0 + static_cast<float>((k + 1) / 2 * (k % 2 ? 1 : -1)) * step;
            // The first try is the wanted point itself, not its projection on the edge, so a
            // pointer that is already clear does not move at all.
            const Vector2 p = k == 0 ? want : AtAlong(frame, t);
            const bool free = std::none_of(blocked.begin(), blocked.end(),
                                           [&](Rect b) { return CircleHitsRect(p, radius, b); }) &&
                              std::none_of(placed.begin(), placed.end(), [&](Vector2 q) {
                                  return Vector2::Distance(p, q) < 2.0f * radius;
                              });
            if (free) {
                chosen = p;
                break;
            }
        }
        placed.push_back(chosen);
    }
    return placed;
}

void GoalPointerLayout::LateUpdate() {
    std::vector<OffscreenPointer*> showing;
    std::vector<Vector2> wanted;
    float scale = 1.0f;
    for (const Ref<OffscreenPointer>& pointer : pointers) {
        if (!pointer || !pointer->gameObject().activeInHierarchy() || !pointer->showing()) continue;
        showing.push_back(pointer.Get());
        wanted.push_back(pointer->transform().position());
        // Radius, inset and top strip are in canvas units while Spread works in pixels, hence this
        // factor; the last showing pointer that has a canvas sets it for all.
        if (const RectTransform* rect = pointer->GetComponent<RectTransform>())
            if (const Canvas* canvas = rect->canvas()) scale = canvas->scaleFactor();
    }
    if (showing.empty()) return;
    std::vector<Rect> blocked;
    for (const Ref<RectTransform>& rect : keepClear)
        if (rect && rect->gameObject().activeInHierarchy()) blocked.push_back(ScreenRect(*rect));
    const Vector2 screen = Canvas::ScreenSize();
    const float inset = edgeInset * scale;
    const float top = std::min(topReserve * scale, screen.y * 0.5f);
    const Rect frame{inset, inset, std::max(0.0f, screen.x - 2.0f * inset),
                     std::max(0.0f, screen.y - top - 2.0f * inset)};
    const std::vector<Vector2> placed = Spread(wanted, frame, radius * scale, blocked);
    const Camera* camera = Camera::main();
    for (size_t i = 0; i < showing.size(); ++i) {
        OffscreenPointer& pointer = *showing[i];
        pointer.transform().SetPosition(placed[i]);
        // The arrow turns from where the pointer now stands towards its goal.
        GameObject* arrow = pointer.arrow.Get();
        // An unmoved pointer keeps its arrow as it is; the comparison relies on Spread returning
        // the wanted point unchanged.
        if (!arrow || !camera || !pointer.target() || placed[i] == wanted[i]) continue;
        const Vector2 down = camera->View(screen).WorldToScreen(pointer.target()->transform().position() +
                                                                pointer.worldOffset);
        // The projected point counts y downwards and the pointers count it upwards, so y is
        // flipped before subtracting.
        const Vector2 toward = Vector2{down.x, screen.y - down.y} - placed[i];
        const float angle = std::atan2(toward.y, toward.x) * 57.29578f;
        arrow->transform().SetLocalPosition(Vector2{pointer.arrowDistance, 0.0f}.Rotated(angle));
        arrow->transform().SetLocalRotation(angle);
    }
}

}  // namespace tikkel
