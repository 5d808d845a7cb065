#pragma once

#include <box2d/b2_world_callbacks.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"

namespace tikkel {

class Collider2D;

// Counts touching fixtures per collider pair while Box2D steps, then turns the net change of each
// pair into enter, stay and exit messages for both objects. Messages go out after the step, so a
// handler may destroy, move or switch off anything.
class ContactTracker final : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    // After each step: one message per pair and step.
    void Deliver();
    // A collider is being destroyed: the other side hears its exits now, while it still exists.
    void Forget(const Collider2D& collider);

private:
    enum class Kind { Enter, Stay, Exit };
    struct Pair {
        uint64_t key;
        Ref<Collider2D> a;
        Ref<Collider2D> b;
        int touching = 0;       // fixture contacts touching now
        bool reported = false;  // enter has been delivered
        bool trigger = false;
    };
    struct Message {
        Kind kind;
        Ref<Collider2D> a;
        Ref<Collider2D> b;
        bool trigger;
        bool toA;  // whether each side hears it
        bool toB;
    };

    void Count(b2Contact* contact, int delta);
    void Erase(size_t index);
    static void Send(const Message& message);

    std::vector<Pair> pairs_;
    std::unordered_map<uint64_t, size_t> index_;
};

}  // namespace tikkel
