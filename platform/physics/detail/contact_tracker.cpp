#include "platform/physics/detail/contact_tracker.hpp"

#include <algorithm>
#include <utility>

#include "platform/core/behaviour.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/collision.hpp"
#include "platform/physics/detail/body_state.hpp"
#include "platform/physics/rigidbody_2d.hpp"

namespace ember::detail {
namespace {

bool Before(const ContactPair& x, const ContactPair& y) {
    return x.idA != y.idA ? x.idA < y.idA : x.idB < y.idB;
}

Vector2 ToVector(b2Vec2 v) { return {v.x, v.y}; }

Vector2 VelocityOf(const Collider& collider) {
    Rigidbody2D* body = collider.AttachedRigidbody();
    return body ? body->Velocity() : Vector2(0, 0);
}

// The component as a behaviour, or nullptr; the registry knows most types without a cast.
Behaviour* AsBehaviour(Component& component) {
    const TypeInfo* type = component.Type();
    if (type) return type->isBehaviour ? static_cast<Behaviour*>(&component) : nullptr;
    return dynamic_cast<Behaviour*>(&component);
}

// Calls `hook` on the enabled behaviours of one object.
template <class Hook>
void CallOn(SceneObject& object, bool skipDying, const Hook& hook) {
    if (!object.IsAlive() || (skipDying && object.IsMarkedForDestruction())) return;
    const auto& components = object.Components();
    // Index loop: a hook may add components.
    for (std::size_t i = 0; i < components.size(); ++i) {
        Behaviour* behaviour = AsBehaviour(*components[i]);
        if (behaviour && behaviour->IsAlive() && behaviour->IsActiveAndEnabled()) hook(*behaviour);
    }
}

// Calls `hook` on one side of a pair: the collider's object, then its body's object if that differs.
template <class Hook>
void CallSide(Collider& own, bool skipDying, const Hook& hook) {
    SceneObject& object = own.GetObject();
    Rigidbody2D* body = own.AttachedRigidbody();
    SceneObject* carrier = body && &body->GetObject() != &object ? &body->GetObject() : nullptr;
    CallOn(object, skipDying, hook);
    if (carrier) CallOn(*carrier, skipDying, hook);
}

Collision EnterCollision(Collider& own, Collider& other, const ContactFacts& facts, bool ownIsA) {
    Collision collision{other, own, other.AttachedRigidbody()};
    collision.normal = ownIsA ? -facts.normal : facts.normal;
    collision.pointCount = facts.pointCount;
    for (int i = 0; i < facts.pointCount; ++i) collision.points[i] = {facts.points[i], facts.separations[i]};
    Vector2 ownVelocity = ownIsA ? facts.velocityA : facts.velocityB;
    Vector2 otherVelocity = ownIsA ? facts.velocityB : facts.velocityA;
    collision.relativeVelocity = ownVelocity - otherVelocity;
    return collision;
}

Collision ExitCollision(Collider& own, Collider& other) {
    Collision collision{other, own, other.AttachedRigidbody()};
    collision.relativeVelocity = VelocityOf(own) - VelocityOf(other);
    return collision;
}

void CallExit(Collider& own, Collider& other, bool trigger, bool skipDying) {
    if (trigger) {
        CallSide(own, skipDying, [&](Behaviour& b) { b.OnTriggerExit(other); });
        return;
    }
    Collision collision = ExitCollision(own, other);
    CallSide(own, skipDying, [&](Behaviour& b) { b.OnCollisionExit(collision); });
}

}  // namespace

ContactPair ContactPair::Of(Collider& x, Collider& y, bool trigger, b2Contact* contact) {
    bool xFirst = x.InstanceId() < y.InstanceId();
    Collider& first = xFirst ? x : y;
    Collider& second = xFirst ? y : x;
    return {first.InstanceId(), second.InstanceId(), &first, &second, trigger, false, false, contact};
}

void ContactTracker::Collect(b2World& world, const std::vector<ContactPair>& extraPairs,
                             const std::vector<BeginRecord>& begins) {
    fresh_.clear();
    for (b2Contact* contact = world.GetContactList(); contact; contact = contact->GetNext()) {
        if (!contact->IsTouching()) continue;
        b2Fixture* fixtureA = contact->GetFixtureA();
        b2Fixture* fixtureB = contact->GetFixtureB();
        bool trigger = fixtureA->IsSensor() || fixtureB->IsSensor();
        fresh_.push_back(ContactPair::Of(*ShapeOf(fixtureA)->collider, *ShapeOf(fixtureB)->collider, trigger, contact));
    }
    fresh_.insert(fresh_.end(), extraPairs.begin(), extraPairs.end());
    if (Unchanged()) {
        QueueStays();
        return;
    }
    RememberOrder();
    std::sort(fresh_.begin(), fresh_.end(), Before);
    fresh_.erase(std::unique(fresh_.begin(), fresh_.end(),
                             [](const ContactPair& x, const ContactPair& y) { return x.SameColliders(y); }),
                 fresh_.end());
    Merge(begins);
}

// Box2D keeps its contacts in a stable order: the same pairs in the same order as last step (and
// nothing taken out meanwhile) means nothing began or ended, and sorting can be skipped.
bool ContactTracker::Unchanged() const {
    if (dirty_ || fresh_.size() != lastOrder_.size()) return false;
    for (std::size_t i = 0; i < fresh_.size(); ++i) {
        const Key& key = lastOrder_[i];
        if (fresh_[i].idA != key.idA || fresh_[i].idB != key.idB || fresh_[i].trigger != key.trigger) return false;
    }
    return true;
}

void ContactTracker::RememberOrder() {
    dirty_ = false;
    lastOrder_.clear();
    for (const ContactPair& pair : fresh_) lastOrder_.push_back({pair.idA, pair.idB, pair.trigger});
}

void ContactTracker::QueueStays() {
    exits_.clear();
    enters_.clear();
    stays_.clear();
    for (std::size_t i = 0; i < touching_.size(); ++i) {
        if (touching_[i].trigger) stays_.push_back({touching_[i], {}, i});
    }
}

void ContactTracker::Merge(const std::vector<BeginRecord>& begins) {
    exits_.clear();
    enters_.clear();
    stays_.clear();
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < touching_.size() || j < fresh_.size()) {
        bool oldOnly = j == fresh_.size() || (i < touching_.size() && Before(touching_[i], fresh_[j]));
        bool newOnly = !oldOnly && (i == touching_.size() || Before(fresh_[j], touching_[i]));
        if (oldOnly) {
            exits_.push_back({touching_[i++], {}});
            continue;
        }
        std::size_t index = j++;  // its place in touching_ once fresh_ takes over
        ContactPair& now = fresh_[index];
        if (!newOnly) {
            const ContactPair& before = touching_[i++];
            if (before.trigger == now.trigger) {
                now.announcedA = before.announcedA;
                now.announcedB = before.announcedB;
                if (now.trigger) stays_.push_back({now, {}, index});
                continue;
            }
            // A collider became a trigger or solid while touching: one contact ends, another begins.
            exits_.push_back({before, {}});
        }
        enters_.push_back({now, FactsFor(now, begins), index});
    }
    touching_.swap(fresh_);
    for (ContactPair& pair : touching_) pair.contact = nullptr;
}

ContactFacts ContactTracker::FactsFor(const ContactPair& pair, const std::vector<BeginRecord>& begins) const {
    ContactFacts facts;
    if (pair.trigger) return facts;
    for (const BeginRecord& begin : begins) {
        if (begin.idA != pair.idA || begin.idB != pair.idB) continue;
        facts.normal = begin.normal;
        facts.points = begin.points;
        facts.separations = begin.separations;
        facts.pointCount = begin.pointCount;
        facts.velocityA = begin.velocityA;
        facts.velocityB = begin.velocityB;
        return facts;
    }
    // No record of the beginning (it began in a way Box2D did not report): the contact as it is now.
    if (!pair.contact) return facts;
    b2WorldManifold manifold;
    pair.contact->GetWorldManifold(&manifold);
    bool flipped = ShapeOf(pair.contact->GetFixtureA())->collider != pair.a;
    facts.normal = flipped ? -ToVector(manifold.normal) : ToVector(manifold.normal);
    facts.pointCount = pair.contact->GetManifold()->pointCount;
    for (int k = 0; k < facts.pointCount; ++k) {
        facts.points[k] = ToVector(manifold.points[k]);
        facts.separations[k] = manifold.separations[k];
    }
    facts.velocityA = VelocityOf(*pair.a);
    facts.velocityB = VelocityOf(*pair.b);
    return facts;
}

void ContactTracker::Dispatch() {
    for (const Event& event : exits_) DeliverExit(event.pair, false);
    for (const Event& event : enters_) DeliverEnter(event);
    for (const Event& event : stays_) DeliverStay(event);
    exits_.clear();
    enters_.clear();
    stays_.clear();
}

// The queued pair in touching_, if it is still there: at its old place unless a hook took pairs out.
ContactPair* ContactTracker::Locate(const Event& event) {
    if (event.index < touching_.size()) {
        ContactPair& there = touching_[event.index];
        if (there.SameColliders(event.pair) && there.trigger == event.pair.trigger) return &there;
    }
    return Find(event.pair);
}

ContactPair* ContactTracker::Find(const ContactPair& pair) {
    auto it = std::lower_bound(touching_.begin(), touching_.end(), pair, Before);
    return it != touching_.end() && it->SameColliders(pair) && it->trigger == pair.trigger ? &*it : nullptr;
}

void ContactTracker::DeliverExit(const ContactPair& pair, bool skipDying) {
    if (!pair.a->IsAlive() || !pair.b->IsAlive()) return;
    if (pair.announcedA) CallExit(*pair.a, *pair.b, pair.trigger, skipDying);
    if (pair.announcedB) CallExit(*pair.b, *pair.a, pair.trigger, skipDying);
}

void ContactTracker::DeliverEnter(const Event& event) {
    for (bool sideA : {true, false}) {
        Collider& own = sideA ? *event.pair.a : *event.pair.b;
        Collider& other = sideA ? *event.pair.b : *event.pair.a;
        // Looked up afresh for each side: a hook of the first side may have ended the pair.
        ContactPair* pair = Locate(event);
        if (!pair) {
            // The first side took itself out in its enter call (a fireball that bursts on a shot):
            // the second still touched it in this step, so it hears the whole touch, enter and exit,
            // whichever of the two happens to be called first.
            if (!sideA && SecondSideStillThere(event.pair)) {
                CallEnter(own, other, event, sideA);
                CallExit(own, other, event.pair.trigger, true);
            }
            return;
        }
        bool& announced = sideA ? pair->announcedA : pair->announcedB;
        if (announced) continue;
        announced = true;
        CallEnter(own, other, event, sideA);
    }
}

void ContactTracker::CallEnter(Collider& own, Collider& other, const Event& event, bool sideA) {
    if (event.pair.trigger) {
        CallSide(own, false, [&](Behaviour& b) { b.OnTriggerEnter(other); });
    } else {
        Collision collision = EnterCollision(own, other, event.facts, sideA);
        CallSide(own, false, [&](Behaviour& b) { b.OnCollisionEnter(collision); });
    }
}

// The first side announced the pair and then left; the second has heard nothing yet.
bool ContactTracker::SecondSideStillThere(const ContactPair& queued) const {
    if (!queued.a->IsAlive() || !queued.b->IsAlive()) return false;
    return queued.b->IsActiveAndEnabled() && !queued.b->GetObject().IsMarkedForDestruction();
}

void ContactTracker::DeliverStay(const Event& event) {
    const ContactPair& pair = event.pair;
    for (bool sideA : {true, false}) {
        ContactPair* current = Locate(event);
        if (!current) return;
        if (!(sideA ? current->announcedA : current->announcedB)) continue;
        Collider& own = sideA ? *pair.a : *pair.b;
        Collider& other = sideA ? *pair.b : *pair.a;
        CallSide(own, false, [&](Behaviour& b) { b.OnTriggerStay(other); });
    }
}

void ContactTracker::ColliderLeaving(Collider& collider) {
    std::vector<ContactPair> leaving;
    dirty_ = true;
    std::erase_if(touching_, [&](const ContactPair& pair) {
        if (pair.a != &collider && pair.b != &collider) return false;
        leaving.push_back(pair);
        return true;
    });
    for (const ContactPair& pair : leaving) DeliverExit(pair, true);
}

void ContactTracker::Clear() {
    touching_.clear();
    lastOrder_.clear();
    fresh_.clear();
    exits_.clear();
    enters_.clear();
    stays_.clear();
}

}  // namespace ember::detail
