/*
 * Turns Box2D's begin and end callbacks into enter, stay and exit calls on components. During the
 * step Count only adjusts a touch count per collider pair, kept in a dense array with a map from
 * pair key to position. Deliver and Forget then compare that count with what has been reported,
 * collect messages and pass them to Send. Handlers run only from Send, after the pairs have been
 * updated, so they may change the pair list themselves.
 */
#include "engine/physics/ContactTracker.h"

#include <box2d/b2_contact.h>

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/physics/Box2DConvert.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace tikkel {
namespace {

// The smaller index goes into the upper half, so the order of the two does not matter: 3 and 7
// give 3 << 32 | 7 either way. Indices must fit in 32 bits.
uint64_t PairKey(const Collider2D& a, const Collider2D& b) {
    const uint64_t ia = a.GetId().index, ib = b.GetId().index;
    return ia < ib ? (ia << 32 | ib) : (ib << 32 | ia);
}

// The contact points between two colliders as the receiver sees them (normal pointing at it).
Collision2D DescribeCollision(Collider2D& receiver, Collider2D& other) {
    Collision2D collision;
    collision.collider = &other;
    collision.otherCollider = &receiver;
    collision.rigidbody = other.attachedRigidbody();
    // A collider without a body counts as standing still.
    const Vector2 ownVelocity =
        receiver.attachedRigidbody() ? receiver.attachedRigidbody()->velocity() : Vector2{};
    const Vector2 otherVelocity =
        other.attachedRigidbody() ? other.attachedRigidbody()->velocity() : Vector2{};
    collision.relativeVelocity = otherVelocity - ownVelocity;
    // Without fixtures there is no body to search, so the collision goes out without contact
    // points.
    if (receiver.fixtures().empty()) return collision;
    for (b2ContactEdge* edge = receiver.fixtures().front()->GetBody()->GetContactList(); edge;
         edge = edge->next) {
        b2Contact* contact = edge->contact;
        if (!contact->IsTouching()) continue;
        Collider2D* a = ColliderOf(contact->GetFixtureA());
        Collider2D* b = ColliderOf(contact->GetFixtureB());
        // The list covers the whole body, including contacts of other colliders on it, so only
        // those between these two are kept.
        if (!((a == &receiver && b == &other) || (a == &other && b == &receiver))) continue;
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        // Box2D's normal points from fixture A to fixture B.
        const Vector2 normal = ToVector2(manifold.normal) * (a == &receiver ? -1.0f : 1.0f);
        for (int i = 0; i < contact->GetManifold()->pointCount; ++i)
            collision.contacts.push_back({ToVector2(manifold.points[i]), normal, manifold.separations[i]});
    }
    if (!collision.contacts.empty()) collision.normal = collision.contacts.front().normal;
    return collision;
}

// The collider's own object and, when it rides on a parent's body, that body's object.
std::vector<Ref<GameObject>> Receivers(Collider2D& collider) {
    std::vector<Ref<GameObject>> objects{&collider.gameObject()};
    if (Rigidbody2D* body = collider.attachedRigidbody();
        body && &body->gameObject() != &collider.gameObject())
        objects.emplace_back(&body->gameObject());
    return objects;
}

}  // namespace

void ContactTracker::BeginContact(b2Contact* contact) {
    Count(contact, +1);
}
void ContactTracker::EndContact(b2Contact* contact) {
    Count(contact, -1);
}

// Box2D reports contacts per fixture pair. A capsule of three fixtures may touch a floor with two
// of them; losing one takes the count from 2 to 1 and the pair still touches.
void ContactTracker::Count(b2Contact* contact, int delta) {
    Collider2D* a = ColliderOf(contact->GetFixtureA());
    Collider2D* b = ColliderOf(contact->GetFixtureB());
    const uint64_t key = PairKey(*a, *b);
    auto found = index_.find(key);
    if (found == index_.end()) {
        // An end for an unknown pair, such as one Forget has already erased, must not create an
        // entry with a negative count.
        if (delta < 0) return;
        found = index_.emplace(key, pairs_.size()).first;
        pairs_.push_back({key, a, b, 0, false, false});
    }
    Pair& pair = pairs_[found->second];
    pair.touching += delta;
    // Set on begin only, so that the exit goes out as the same kind of message as the enter.
    if (delta > 0) pair.trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
}

// Fills the gap with the last pair instead of shifting the rest, then corrects that pair's
// position in the map. Erasing position 1 of 4 moves the pair at 3 to 1.
void ContactTracker::Erase(size_t index) {
    Pair& pair = pairs_[index];
    index_.erase(pair.key);
    // For the last pair the move is skipped; it would move the pair onto itself and put its key
    // back into the map.
    if (index + 1 != pairs_.size()) {
        pair = std::move(pairs_.back());
        index_[pair.key] = index;
    }
    pairs_.pop_back();
}

void ContactTracker::Deliver() {
    std::vector<Message> messages;
    // Runs backwards because Erase moves the last pair into the gap: that pair has been visited
    // already, so none is skipped.
    for (size_t i = pairs_.size(); i-- > 0;) {
        Pair& pair = pairs_[i];
        // Only the state after the step counts. A pair that parted and met again within it gets a
        // stay, and one that met and parted before any enter was reported gets nothing.
        if (pair.touching > 0) {
            messages.push_back(
                {pair.reported ? Kind::Stay : Kind::Enter, pair.a, pair.b, pair.trigger, true, true});
            pair.reported = true;
        } else {
            if (pair.reported) messages.push_back({Kind::Exit, pair.a, pair.b, pair.trigger, true, true});
            Erase(i);
        }
    }
    // Oldest pairs first, so messages come out in a stable order.
    for (auto it = messages.rbegin(); it != messages.rend(); ++it) Send(*it);
}

void ContactTracker::Forget(const Collider2D& collider) {
    std::vector<Message> messages;
    for (size_t i = pairs_.size(); i-- > 0;) {
        Pair& pair = pairs_[i];
        const bool isA = pair.a.Get() == &collider;
        if (!isA && pair.b.Get() != &collider) continue;
        // Only the side that is not being destroyed is addressed: if the collider is a, toA is
        // false and toB true.
        if (pair.reported) messages.push_back({Kind::Exit, pair.a, pair.b, pair.trigger, !isA, isA});
        Erase(i);
    }
    for (const Message& m : messages) Send(m);
}

void ContactTracker::Send(const Message& message) {
    for (int side = 0; side < 2; ++side) {
        if (!(side == 0 ? message.toA : message.toB)) continue;
        const Ref<Collider2D>& receiverRef = side == 0 ? message.a : message.b;
        const Ref<Collider2D>& otherRef = side == 0 ? message.b : message.a;
        // A handler for an earlier message or for the first side may have destroyed either
        // collider.
        if (!receiverRef || !otherRef) continue;
        // The list is taken as Refs before any handler runs, because a handler may add or destroy
        // components.
        std::vector<Ref<Component>> components;
        for (const Ref<GameObject>& object : Receivers(*receiverRef))
            for (Component* c : object->GetComponents<Component>()) components.emplace_back(c);
        // Stays empty for triggers, whose handlers receive the other collider alone; the branches
        // below dereference it only for solid contacts.
        const std::optional<Collision2D> collision =
            message.trigger ? std::nullopt : std::optional{DescribeCollision(*receiverRef, *otherRef)};
        for (const Ref<Component>& ref : components) {
            // Looked up again for each component, since the handler just called may have destroyed
            // it or the other collider.
            Component* c = ref.Get();
            Collider2D* other = otherRef.Get();
            if (!c || !other) continue;
            switch (message.kind) {
                case Kind::Enter:
                    message.trigger ? c->OnTriggerEnter2D(*other) : c->OnCollisionEnter2D(*collision);
                    break;
                case Kind::Stay:
                    message.trigger ? c->OnTriggerStay2D(*other) : c->OnCollisionStay2D(*collision);
                    break;
                case Kind::Exit:
                    message.trigger ? c->OnTriggerExit2D(*other) : c->OnCollisionExit2D(*collision);
                    break;
            }
        }
    }
}

}  // namespace tikkel
