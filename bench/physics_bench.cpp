#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/collision.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigidbody_2d.hpp"
#include "platform/system/log.hpp"

namespace {

using namespace ember;

// Takes every contact call, as coins, zones and creatures do (registered, as the game's are).
class ContactCounter final : public Behaviour {
public:
    int calls = 0;
    static void Describe(TypeBuilder<ContactCounter>& t) { t.Field("calls", &ContactCounter::calls); }
    void OnTriggerEnter(Collider&) override { ++calls; }
    void OnTriggerStay(Collider&) override { ++calls; }
    void OnTriggerExit(Collider&) override { ++calls; }
    void OnCollisionEnter(const Collision&) override { ++calls; }
    void OnCollisionExit(const Collision&) override { ++calls; }
};
EMBER_REGISTER_COMPONENT(ContactCounter);

// A stretch of level: a ground of 60 tiles, 100 creatures and crates on it, 50 coins (triggers)
// among them, settled for six seconds.
class Level {
public:
    Level() {
        log_.SetEcho(false);
        world_->AddSystem(physics_);
        world_->Provide<PhysicsWorld>(physics_);
        SceneObject& ground = world_->CreateObject("Ground");
        for (int i = 0; i < 60; ++i) Box("Tile" + std::to_string(i), {2.0f * i, 0}, {2, 1}, false, &ground);
        for (int i = 0; i < 100; ++i) {
            SceneObject& body = Box("Body" + std::to_string(i), {1.2f * i + 0.3f, 1.5f + i % 3}, {0.8f, 0.8f}, false);
            auto& rigidbody = body.AddComponent<Rigidbody2D>();
            rigidbody.freezeRotation = i % 2 == 0;
            bodies_.push_back(&rigidbody);
        }
        for (int i = 0; i < 50; ++i) Box("Coin" + std::to_string(i), {2.4f * i, 1.0f}, {0.6f, 0.6f}, true);
        for (int i = 0; i < 300; ++i) Step();
    }
    ~Level() { world_.reset(); }

    void Step() { world_->RunFrame(GameClock::kFixedStep); }
    /// Every body walks, turning every two seconds: nothing sleeps.
    void Walk(int frame) {
        float direction = (frame / 100) % 2 == 0 ? 1.0f : -1.0f;
        for (std::size_t i = 0; i < bodies_.size(); ++i) {
            float x = i % 2 == 0 ? direction : -direction;
            bodies_[i]->SetVelocity({x, bodies_[i]->Velocity().y});
        }
    }
    std::size_t Touching() { return physics_.TouchingPairCount(); }

private:
    SceneObject& Box(const std::string& name, Vector2 position, Vector2 size, bool trigger, SceneObject* parent = nullptr) {
        SceneObject& object = world_->CreateObject(name, parent);
        object.GetTransform().SetPosition(Vector3(position, 0));
        auto& box = object.AddComponent<BoxCollider2D>();
        box.size = size;
        box.isTrigger = trigger;
        object.AddComponent<ContactCounter>();
        return object;
    }

    Log log_;
    std::unique_ptr<World> world_ = std::make_unique<World>(log_);
    PhysicsWorld physics_{*world_};
    std::vector<Rigidbody2D*> bodies_;
};

// One fixed step of a level at rest: most bodies asleep, trigger stays still called.
void BM_PhysicsStepSettledLevel(benchmark::State& state) {
    Level level;
    for (auto _ : state) level.Step();
    state.counters["touchingPairs"] = static_cast<double>(level.Touching());
}
BENCHMARK(BM_PhysicsStepSettledLevel)->Unit(benchmark::kMicrosecond);

// One fixed step with every body walking (the worst case: nothing sleeps, pairs begin and end).
void BM_PhysicsStepWalkingLevel(benchmark::State& state) {
    Level level;
    int frame = 0;
    for (auto _ : state) {
        level.Walk(frame++);
        level.Step();
    }
    state.counters["touchingPairs"] = static_cast<double>(level.Touching());
}
BENCHMARK(BM_PhysicsStepWalkingLevel)->Unit(benchmark::kMicrosecond);

}  // namespace
