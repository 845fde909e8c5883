// Animators and particle systems must not allocate once running: every frame of every level
// goes through them. Counts global allocations around their steps only.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "platform/core/type_registry.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/state_behaviour_registry.hpp"
#include "tests/unit/render/render_test_support.hpp"

namespace {
// Atomic because operator new can be called from several threads. It has a constant initial value,
// so it is ready even for allocations made while other globals are being constructed.
std::atomic<long long> allocations{0};
}  // namespace

// Replaces the global operator new for the whole test program. The default array and nothrow forms
// call this one, so they are counted too. The counter only goes up, so memory freed again within a
// frame still shows.
void* operator new(std::size_t size) {
    ++allocations;
    // malloc(0) may return null, which would look like running out of memory, so at least one byte
    // is requested.
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}
// The memory comes from malloc above, so the delete operators must be replaced as well and give it
// back with free.
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace ember {
namespace {

// Receives the "Step" events of the clips. Its count shows that the animators really ran.
class RenderCountingProbe final : public Component {
public:
    int steps = 0;
    static void Describe(TypeBuilder<RenderCountingProbe>& t) {
        t.Method("Step", &RenderCountingProbe::Step);
    }
    void Step(float) { ++steps; }
};
EMBER_REGISTER_COMPONENT(RenderCountingProbe);

class RenderCountingBehaviour final : public StateBehaviour {
public:
    int calls = 0;
    static void Describe(StateBehaviourBuilder<RenderCountingBehaviour>&) {}
    void OnStateEnter(Animator&, const AnimatorStateInfo&) override { ++calls; }
    // Sets "back" once the state is more than half through, which is one of the two conditions on
    // the way from Run to Idle.
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state) override {
        ++calls;
        if (state.normalizedTime > 0.5f) animator.SetTrigger("back");
    }
};
EMBER_REGISTER_STATE_BEHAVIOUR(RenderCountingBehaviour);

// Brings together bool, float and trigger conditions, a transition from any state, an exit time,
// clip events and a state behaviour, so the counted frames pass through many paths of the
// animator.
constexpr const char* kBusy = R"({
  "parameters": [{"name": "run", "type": "bool"}, {"name": "Distance", "type": "float"},
                 {"name": "hit", "type": "trigger"}, {"name": "back", "type": "trigger"}],
  "clips": [{"name": "idle", "sheet": "sprites/test.json", "frames": [0, 1, 2], "frameRate": 12, "loop": true,
             "events": [{"time": 0, "method": "Step", "float": 1}, {"time": 0.1, "method": "Step"}]},
            {"name": "run", "sheet": "sprites/test.json", "frames": [3, 4], "frameRate": 20, "loop": true},
            {"name": "hurt", "sheet": "sprites/test.json", "frames": [5, 6, 7], "frameRate": 15,
             "events": [{"time": 0.2, "method": "Step"}]}],
  "states": [{"name": "Idle", "clip": "idle"}, {"name": "Run", "clip": "run", "behaviours": [{"type": "RenderCountingBehaviour"}]},
             {"name": "Hurt", "clip": "hurt"}],
  "transitions": [{"from": "Idle", "to": "Run", "conditions": [{"parameter": "run", "equals": true}]},
                  {"from": "Run", "to": "Idle", "conditions": [{"parameter": "back"}, {"parameter": "Distance", "greater": 3}]},
                  {"from": "any", "to": "Hurt", "conditions": [{"parameter": "hit"}]},
                  {"from": "Hurt", "to": "Idle", "exitTime": 1}]
})";

class SteadyStateAllocationTest : public test::RenderWorld {};

TEST_F(SteadyStateAllocationTest, RunningAnimatorsAndParticlesDoNotAllocate) {
    std::vector<Animator*> animators;
    for (int i = 0; i < 20; ++i) {
        Animator& animator = MakeAnimator(kBusy, "Bat" + std::to_string(i));
        animator.GetObject().AddComponent<RenderCountingProbe>();
        animators.push_back(&animator);
    }
    ParticleSystem& dust = world.CreateObject("Dust").AddComponent<ParticleSystem>();
    dust.rateOverTime = 120;
    dust.burstCount = 10;
    dust.duration = 0.5f;
    dust.startLifetime = 0.3f;
    dust.gravityModifier = 1;
    dust.Play();
    // The id is looked up before the counted loop, so that one animator can also be driven by id
    // instead of by name.
    const AnimatorParameterId run = animators[0]->ParameterId("run");

    long long during = 0;
    for (int frame = 0; frame < 400; ++frame) {
        const long long before = allocations.load();
        for (std::size_t i = 0; i < animators.size(); ++i) {
            Animator& animator = *animators[i];
            // Flips every 20 frames, with neighbours in opposite phase: animator 0 gets true in
            // frames 0 to 19 and false in 20 to 39, animator 1 the reverse.
            animator.SetBool("run", (frame / 20 + i) % 2 == 0);
            // Runs from 0 to 6, so the "greater than 3" condition is met in 3 of every 7 frames.
            animator.SetFloat("Distance", static_cast<float>(frame % 7));
            // Spreads the hits over time: animator 0 is hit at frames 0, 45 and 90, animator 3 at
            // 42 and 87.
            if ((frame + i) % 45 == 0) animator.SetTrigger("hit");
        }
        animators[0]->SetBool(run, true);
        animation.AdvanceAnimators(1.0f / 60);
        particles.AdvanceAnimators(1.0f / 60);
        // The first frames bind controllers and size the particle array.
        if (frame >= 5) during += allocations.load() - before;
    }
    EXPECT_EQ(during, 0);
    // Zero allocations would also be the result if nothing ran, so this and the next check prove
    // that events fired and particles lived. At 120 per second and a lifetime of 0.3 s, about 36
    // are alive at once.
    EXPECT_GT(animators[3]->GetObject().GetComponent<RenderCountingProbe>()->steps, 20);
    EXPECT_GT(dust.ParticleCount(), 20);
    EXPECT_TRUE(log.Entries().empty());
}

}  // namespace
}  // namespace ember
