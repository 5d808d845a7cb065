#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Physics2D.h"

namespace tikkel {

class Collider2D;
class LineRenderer;
struct RaycastHit2D;

// Where a shot rope came to rest: the collider it caught (none when it reached its target or its
// length in the open) and that collider's tag.
struct RopeLanding {
    Collider2D* collider = nullptr;
    std::string tag;
    Vector2 point;
};

// A rope fired from its object (the arm) at a point. The tip flies straight at the point, stops on the
// first collider it meets or at its full length, and stays there until Retract() pulls it back along
// the rope, bringing what it caught with it when pullLanded is set. While it is out, the rope bends
// round the corners of colliders on the wall layers that come between the arm and the tip, and
// straightens again when they no longer do. It is drawn by the LineRenderer on its object (added when
// missing, see line()): set the line's width and colour there.
class Rope : public Component {
public:
    enum class State { Idle, Shooting, Attached, Retracting };

    float shootSpeed = 20.0f;    // units per second
    float retractSpeed = 25.0f;  // units per second
    float maxLength = 12.0f;     // along its bends
    // What the tip can catch (triggers too) and what the rope bends round (and the tip cannot pass).
    unsigned landMask = Physics2D::kAllLayers;
    unsigned wallMask = 0;
    // How far round the tip's resting place a catch is looked for.
    float landRadius = 0.1f;
    // How far outside a corner the rope passes, so that it never lies on the shape it bends round.
    float wrapOffset = 0.05f;
    bool pullLanded = true;
    // Off: the flight passes over what it could catch and only the resting place is searched, so a
    // tip aimed past one catchable shape at another reaches the one it was aimed at.
    bool catchInFlight = true;

    std::function<void(const RopeLanding&)> onLanded;
    // The tip is back at the arm; the object it pulled along, if any, is handed over.
    std::function<void(GameObject* pulled)> onRetracted;

    State state() const { return state_; }
    bool isOut() const { return state_ != State::Idle; }
    Vector2 tip() const { return tip_; }
    // The bends from the arm towards the tip.
    std::vector<Vector2> WrapPoints() const;
    // Arm, bends and tip: the rope as drawn.
    std::vector<Vector2> Points() const;
    float Length() const;
    // What the tip caught in its last shot (null when nothing, or once it is gone).
    Collider2D* landedCollider() const { return landedCollider_.Get(); }
    // The line that draws the rope, added to the object on first use.
    LineRenderer& line();

    // Fires at a world point; ignored while the rope is out.
    bool ShootTo(Vector2 target);
    // Pulls a flying or caught rope back; ignored when it is not out or already coming back.
    void Retract();

    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    enum class End { Arm, Tip };
    struct BendPoint {
        Vector2 point;
        float bend = 0.0f;  // which way the rope turns there, as a cross product along the rope
    };

    Vector2 ArmPoint() const;
    Vector2 EndPoint(End end) const;
    // The next point of the rope in from an end (a bend, or the other end).
    Vector2 Neighbour(End end, size_t skip = 0) const;
    float BendAtEnd(End end) const;
    void Unwrap(End end);
    void Wrap(End end, Vector2 from);
    void Settle(End end, Vector2 from);
    RaycastHit2D FirstWall(Vector2 from, Vector2 to) const;
    bool IsOwnOrCaught(const Collider2D& collider) const;
    bool ChooseCorner(const Collider2D& collider, Vector2 pivot, Vector2 from, Vector2 to, Vector2 hit,
                      Vector2& corner) const;

    void StepShot(float dt);
    void StepRetract(float dt);
    void Land(Collider2D* collider);
    void Finish();
    void Reset();
    void RefreshLine();

    State state_ = State::Idle;
    Vector2 tip_;
    Vector2 target_;
    Vector2 lastArm_;
    std::vector<BendPoint> wraps_;  // from the arm towards the tip
    Ref<Collider2D> landedCollider_;
    Ref<GameObject> caught_;  // the object the tip holds on to: the collider's body, or its own object
    Vector2 tipOnCaught_;     // the tip in the caught object's local space
    Vector2 pullOffset_;      // from the tip to the caught object, kept while pulling
    Ref<LineRenderer> line_;
};

}  // namespace tikkel
