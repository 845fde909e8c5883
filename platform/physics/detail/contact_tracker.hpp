#pragma once
#include <box2d/box2d.h>

#include <array>
#include <cstdint>
#include <vector>

#include "platform/core/math.hpp"
#include "platform/physics/detail/contact_recorder.hpp"

namespace ember {
class Collider;
struct Collision;
}  // namespace ember

namespace ember::detail {

/// Two colliders in contact; `a` has the lower instance id.
struct ContactPair {
    std::int64_t idA = 0;
    std::int64_t idB = 0;
    Collider* a = nullptr;
    Collider* b = nullptr;
    bool trigger = false;
    bool announcedA = false;  // a's side has had its enter call
    bool announcedB = false;
    b2Contact* contact = nullptr;  // only while collecting

    static ContactPair Of(Collider& x, Collider& y, bool trigger, b2Contact* contact = nullptr);
    bool SameColliders(const ContactPair& other) const { return idA == other.idA && idB == other.idB; }
};

/// The facts of a solid contact for its Collision, in the pair's order (normal from a to b).
struct ContactFacts {
    Vector2 normal{0, 0};
    std::array<Vector2, 2> points{};
    std::array<float, 2> separations{};
    int pointCount = 0;
    Vector2 velocityA{0, 0};
    Vector2 velocityB{0, 0};
};

/// Turns what touches after each step into contact calls. The pairs touching after a step are
/// compared with those of the step before: pairs that ended get exit calls, new ones enter calls,
/// and trigger pairs that go on get stay calls. Each call goes to both sides: the enabled behaviours
/// of the collider's object, and of the object of the rigid body it is attached to when that is
/// another object.
class ContactTracker {
public:
    /// Reads the pairs touching after a step (Box2D's contacts plus `extraPairs`) and queues the calls.
    void Collect(b2World& world, const std::vector<ContactPair>& extraPairs, const std::vector<BeginRecord>& begins);
    /// Makes the queued calls: exits, then enters, then trigger stays, each in pair order.
    void Dispatch();
    /// `collider` leaves the simulation (switched off, disabled or destroyed): its pairs end now,
    /// with exit calls to the sides that had their enter call. Objects being destroyed get none.
    void ColliderLeaving(Collider& collider);
    /// Forgets every pair and queued call, without calls (shutting down).
    void Clear();
    std::size_t TouchingCount() const { return touching_.size(); }

private:
    struct Event {
        ContactPair pair;
        ContactFacts facts;
        std::size_t index = 0;  // where the pair stood in touching_ when queued
    };
    struct Key {
        std::int64_t idA;
        std::int64_t idB;
        bool trigger;
    };
    bool Unchanged() const;
    void RememberOrder();
    void QueueStays();
    ContactPair* Find(const ContactPair& pair);
    ContactPair* Locate(const Event& event);
    void Merge(const std::vector<BeginRecord>& begins);
    ContactFacts FactsFor(const ContactPair& pair, const std::vector<BeginRecord>& begins) const;
    void DeliverExit(const ContactPair& pair, bool skipDying);
    void DeliverEnter(const Event& event);
    void CallEnter(Collider& own, Collider& other, const Event& event, bool sideA);
    bool SecondSideStillThere(const ContactPair& queued) const;
    void DeliverStay(const Event& event);

    std::vector<ContactPair> touching_;  // sorted by (idA, idB)
    std::vector<ContactPair> fresh_;
    std::vector<Key> lastOrder_;  // the pairs of the last step in Box2D's order, unsorted
    bool dirty_ = false;          // pairs were taken out since
    std::vector<Event> exits_;
    std::vector<Event> enters_;
    std::vector<Event> stays_;
};

}  // namespace ember::detail
