/*
 * Gives the physics tests a small world to build scenes in and a text record of the contacts that
 * happen there. The fixture registers the physics with the world, so running a frame steps the
 * simulation, which calls the listeners on the objects. Those listeners append to one journal
 * owned by the fixture, and tests compare its lines or clear it between phases. Scenes are built
 * with the helper methods first, then stepped, then inspected through the same helpers.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/world.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/collision.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigidbody_2d.hpp"
#include "platform/system/log.hpp"

namespace ember::test {

/// Writes every contact call it gets as "frame object event other" into a shared journal.
class ContactLog final : public Behaviour {
public:
    // Must be set before the first contact, because Note writes through it without a check; Listen
    // does so.
    std::vector<std::string>* journal = nullptr;
    Vector2 lastNormal{0, 0};
    Vector2 lastRelativeVelocity{0, 0};
    // Stays -1 until the first collision call; trigger calls leave this and the other remembered
    // values alone.
    int lastPointCount = -1;
    Rigidbody2D* lastRigidbody = nullptr;
    // Points at the collider of the collision itself, so it may be read only while that component
    // lives.
    const Collider* lastOwnCollider = nullptr;

    void OnTriggerEnter(Collider& other) override { Note("trigger-enter", other); }
    void OnTriggerStay(Collider& other) override { Note("trigger-stay", other); }
    void OnTriggerExit(Collider& other) override { Note("trigger-exit", other); }
    void OnCollisionEnter(const Collision& collision) override {
        Remember(collision);
        Note("collision-enter", collision.collider);
    }
    // An exit overwrites what the enter remembered, so tests that want the enter's values must
    // read them before the pair ends.
    void OnCollisionExit(const Collision& collision) override {
        Remember(collision);
        Note("collision-exit", collision.collider);
    }

private:
    void Remember(const Collision& collision) {
        lastNormal = collision.normal;
        lastRelativeVelocity = collision.relativeVelocity;
        lastPointCount = collision.pointCount;
        lastRigidbody = collision.rigidbody;
        lastOwnCollider = &collision.ownCollider;
    }
    void Note(const char* event, const Collider& other) {
        // A line reads like "150 Crate collision-exit Box": the listening object comes first, the
        // one it met last.
        journal->push_back(std::to_string(GetWorld().Clock().FrameCount()) + " " + GetObject().Name() + " " + event +
                           " " + other.GetObject().Name());
    }
};

/// A world with physics and a muted log; each frame is exactly one fixed step.
class PhysicsTest : public ::testing::Test {
protected:
    PhysicsTest() {
        // Silences the output of errors that tests provoke on purpose; the entries stay readable
        // for Logged and ErrorCount.
        log.SetEcho(false);
        world.AddSystem(physics);
        world.Provide<PhysicsWorld>(physics);
    }

    /// Runs `frames` frames of one fixed step each.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.RunFrame(GameClock::kFixedStep);
    }

    SceneObject& Make(const std::string& name, Vector2 position, SceneObject* parent = nullptr) {
        SceneObject& object = world.CreateObject(name, parent);
        // Sets the world position, also for an object with a parent, and puts depth at 0.
        object.GetTransform().SetPosition(Vector3(position, 0));
        return object;
    }
    BoxCollider2D& AddBox(SceneObject& object, Vector2 size, bool trigger = false) {
        auto& box = object.AddComponent<BoxCollider2D>();
        box.size = size;
        box.isTrigger = trigger;
        return box;
    }
    Rigidbody2D& AddBody(SceneObject& object, BodyType type = BodyType::Dynamic, float gravityScale = 1) {
        auto& body = object.AddComponent<Rigidbody2D>();
        // The fields are written after the component has joined the object, so a type other than
        // the default counts from the next step on.
        body.bodyType = type;
        body.gravityScale = gravityScale;
        return body;
    }
    /// A static box without a rigid body.
    SceneObject& Wall(const std::string& name, Vector2 position, Vector2 size, bool trigger = false) {
        SceneObject& object = Make(name, position);
        AddBox(object, size, trigger);
        return object;
    }
    /// A dynamic box with its collider.
    SceneObject& Crate(const std::string& name, Vector2 position, Vector2 size = {1, 1}, float gravityScale = 1) {
        SceneObject& object = Make(name, position);
        AddBody(object, BodyType::Dynamic, gravityScale);
        AddBox(object, size);
        return object;
    }
    ContactLog& Listen(SceneObject& object) {
        auto& listener = object.AddComponent<ContactLog>();
        // The journal outlives each listener, because the fixture's destructor ends the objects
        // before its members go.
        listener.journal = &journal;
        return listener;
    }
    // The object must have a Rigidbody2D; the pointer is not checked.
    static Rigidbody2D& BodyOf(SceneObject& object) { return *object.GetComponent<Rigidbody2D>(); }
    static Vector2 Position(SceneObject& object) { return ToVector2(object.GetTransform().Position()); }

    /// Journal lines that contain `text`.
    std::vector<std::string> Lines(const std::string& text) const {
        std::vector<std::string> found;
        for (const std::string& line : journal) {
            // Matches anywhere in the line, so a name finds both the listener and the other
            // object.
            if (line.find(text) != std::string::npos) found.push_back(line);
        }
        return found;
    }
    bool Logged(const std::string& text) const {
        for (const LogEntry& entry : log.Entries()) {
            // Looks at entries of every level, not only errors.
            if (entry.message.find(text) != std::string::npos) return true;
        }
        return false;
    }
    int ErrorCount() const {
        int count = 0;
        for (const LogEntry& entry : log.Entries()) count += entry.level == LogLevel::Error;
        return count;
    }

    // Objects end while their physics still exists; the physics leaves the frame before the world goes.
    ~PhysicsTest() override { world.DestroyEverything(); }

    Log log;
    // Members are built in this order: the world needs the log, the reference needs the owner and
    // the physics needs the world.
    std::unique_ptr<World> worldOwner_ = std::make_unique<World>(log);
    World& world = *worldOwner_;
    PhysicsWorld physics{world};
    std::vector<std::string> journal;
};

}  // namespace ember::test
