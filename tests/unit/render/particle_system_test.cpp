/*
 * Checks the particle system component by stepping a whole world instead of calling the simulation
 * directly. Each test sets fields on one or more systems, starts them and runs frames of a chosen
 * length through the fixture's Run, then reads the particle count, the play state or the particles
 * themselves. Emission and movement happen inside world frames, so expected counts follow a Run,
 * while the effects of Stop, Clear and switching the object off are checked with no frame in
 * between.
 */
#include "platform/render/particle_system.hpp"

#include <gtest/gtest.h>

#include "platform/render/particle_simulation.hpp"
#include "tests/unit/render/render_test_support.hpp"

namespace ember {
namespace {

class ParticleSystemTest : public test::RenderWorld {
protected:
    // A system that only emits what the test sets, particles living long enough to count them.
    ParticleSystem& MakeSystem(const std::string& name = "Dust") {
        ParticleSystem& system = world.CreateObject(name).AddComponent<ParticleSystem>();
        system.rateOverTime = 0;
        system.startLifetime = 100;
        return system;
    }
};

// The expected count is rate times total time, rounded down and capped by maxParticles. At 7 per
// second, 30 frames of 1/60 s come to 3.5, so 3 particles. Three frames of 1/3 s owe 2.33 each and
// must still reach 7, which rounding each frame on its own (2 + 2 + 2) would miss.
TEST_F(ParticleSystemTest, RateEmitsExactCountsWithFractionsCarriedOver) {
    struct Case {
        float rate;
        int frames;
        double seconds;
        int maxParticles;
        int expected;
    };
    const Case cases[] = {
        {30, 60, 1.0 / 60, 1000, 30},
        {10, 60, 1.0 / 60, 1000, 10},
        {7, 30, 1.0 / 60, 1000, 3},
        {7, 3, 1.0 / 3, 1000, 7},
        {1000, 60, 1.0 / 60, 50, 50},
        {0.5f, 120, 1.0 / 60, 1000, 1},
        // 0.01 s is a little less as a float: a hundred of them must still make a hundred.
        {100, 100, 0.01, 1000, 100},
    };
    for (const Case& c : cases) {
        ParticleSystem& system = MakeSystem();
        system.rateOverTime = c.rate;
        system.maxParticles = c.maxParticles;
        // A cycle far longer than the longest case (2 s) keeps a loop restart out of the count.
        system.duration = 100;
        system.Play();
        Run(c.frames, c.seconds);
        EXPECT_EQ(system.ParticleCount(), c.expected) << c.rate << " per second, " << c.frames << " frames";
        // Without this the systems of earlier cases would stay in the world and go on emitting
        // during later ones.
        world.Destroy(system.GetObject());
    }
}

TEST_F(ParticleSystemTest, BurstComesAtItsTimeInEveryCycle) {
    ParticleSystem& looping = MakeSystem("Looping");
    ParticleSystem& once = MakeSystem("Once");
    for (ParticleSystem* system : {&looping, &once}) {
        system->burstCount = 5;
        system->burstTime = 0;
        system->duration = 1;
    }
    // Emission ends with the 1 s cycle but the particles live 1.5 s, which leaves a stretch where
    // the system no longer emits yet still counts as playing.
    once.looping = false;
    once.startLifetime = 1.5f;
    looping.Play();
    once.Play();
    Run(1, 0.1);
    EXPECT_EQ(looping.ParticleCount(), 5);
    EXPECT_EQ(once.ParticleCount(), 5);
    Run(10, 0.1);  // 1.1 s: the second cycle began at 1 s
    EXPECT_EQ(looping.ParticleCount(), 10);
    EXPECT_EQ(once.ParticleCount(), 5);
    EXPECT_FALSE(once.IsEmitting());
    EXPECT_TRUE(once.IsPlaying());  // until its last particle is gone
    // Now 1.6 s in: the burst came in the first frame, and the 15 frames since then use up its 1.5
    // s lifetime.
    Run(5, 0.1);
    EXPECT_EQ(once.ParticleCount(), 0);
    EXPECT_FALSE(once.IsPlaying());

    ParticleSystem& late = MakeSystem("Late");
    late.burstCount = 2;
    late.burstTime = 0.5f;
    late.duration = 1;
    late.Play();
    // Frames of 1/3 s never end on 0.5 s, so the burst must come in the frame that passes it: none
    // by 0.33 s, both particles by 0.67 s.
    Run(1, 1.0 / 3);
    EXPECT_EQ(late.ParticleCount(), 0);
    Run(1, 1.0 / 3);
    EXPECT_EQ(late.ParticleCount(), 2);
    Run(3, 1.0 / 3);  // 1 5/3 s: into the second cycle's second half
    EXPECT_EQ(late.ParticleCount(), 4);
}

TEST_F(ParticleSystemTest, QualityMultiplierScalesTheRoom) {
    ParticleSystem& system = MakeSystem();
    system.maxParticles = 100;
    system.burstCount = 80;
    // The room becomes 100 * 0.5 = 50, so the burst of 80 is cut to 50.
    particles.SetMaxParticlesScale(0.5f);
    system.Play();
    Run(1);
    EXPECT_EQ(system.Capacity(), 50);
    EXPECT_EQ(system.ParticleCount(), 50);
    // A lower scale also takes away living particles at the next frame: 50 drop to 100 * 0.1 = 10.
    particles.SetMaxParticlesScale(0.1f);
    Run(1);
    EXPECT_EQ(system.ParticleCount(), 10);
    // A negative scale must end as no room at all, not as a negative capacity.
    particles.SetMaxParticlesScale(-1);
    Run(1);
    EXPECT_EQ(system.Capacity(), 0);
}

TEST_F(ParticleSystemTest, StopLetsParticlesRunOutClearRemovesThem) {
    ParticleSystem& system = MakeSystem();
    system.rateOverTime = 60;
    system.Play();
    system.Play();  // playing already: not restarted
    Run(30);
    ASSERT_EQ(system.ParticleCount(), 30);
    system.Stop();
    // A stopped system is not playing even while its particles live on, unlike a non-looping one
    // that runs out by itself.
    EXPECT_FALSE(system.IsPlaying());
    Run(30);
    EXPECT_EQ(system.ParticleCount(), 30);
    system.Clear();
    EXPECT_EQ(system.ParticleCount(), 0);

    system.Play();
    Run(10);
    system.GetObject().SetActive(false);  // an effect on a switched-off object vanishes
    EXPECT_EQ(system.ParticleCount(), 0);
    EXPECT_FALSE(system.IsPlaying());
    // With this set, activating the object is enough to start the system; no Play call follows.
    system.playOnEnable = true;
    system.GetObject().SetActive(true);
    Run(10);
    EXPECT_EQ(system.ParticleCount(), 10);
}

TEST_F(ParticleSystemTest, ParticlesMoveFallAndDieWhileTimeScaleZeroFreezesThem) {
    ParticleSystem& system = MakeSystem();
    system.GetTransform().SetPosition(Vector3(1, 2, 0));
    system.GetTransform().SetEulerAngles(Vector3(0, 0, 90));  // up is now -x
    system.burstCount = 1;
    system.spreadAngle = 0;
    system.startSpeed = 2;
    system.startLifetime = 1;
    system.gravityModifier = 0.5f;
    system.Play();
    Run(1, 0.1);
    ASSERT_EQ(system.ParticleCount(), 1);
    const Particle born = system.Particles()[0];
    // The birth frame neither moves nor ages the particle, so the five frames after it account for
    // exactly 0.5 s of age, flight and fall.
    EXPECT_NEAR(born.position.x, 1, 1e-5);
    EXPECT_NEAR(born.velocity.x, -2, 1e-5);
    EXPECT_NEAR(born.velocity.y, 0, 1e-5);
    Run(5, 0.1);
    // Kept as a copy, because the values are compared again after more frames have run.
    const Particle later = system.Particles()[0];
    EXPECT_NEAR(later.velocity.y, -9.81 * 0.5 * 0.5, 1e-4);
    EXPECT_NEAR(later.position.x, 1 - 2 * 0.5, 1e-4);
    EXPECT_NEAR(later.age, 0.5f, 1e-5);

    world.Clock().SetTimeScale(0);
    Run(20, 0.1);
    EXPECT_EQ(system.Particles()[0].position, later.position);
    EXPECT_EQ(system.Particles()[0].age, later.age);
    world.Clock().SetTimeScale(1);
    // Age 0.5 s plus 5 * 0.1 s reaches the 1 s lifetime; the 2 s of frozen frames must not have
    // counted.
    Run(5, 0.1);
    EXPECT_EQ(system.ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, DirectionsRepeatForTheSameSeed) {
    ParticleSystem& a = MakeSystem("A");
    ParticleSystem& b = MakeSystem("B");
    ParticleSystem& c = MakeSystem("C");
    c.randomSeed = 2;
    for (ParticleSystem* system : {&a, &b, &c}) {
        system->burstCount = 20;
        // The angle spans the whole cone, 45 degrees to each side. The lower bound below is 5 *
        // cos 45°, about 3.54, and depends on startSpeed, which is left at its default here.
        system->spreadAngle = 90;
        system->Play();
    }
    Run(1);
    // Stops the test on a wrong count, so the loop cannot index past the particles.
    ASSERT_EQ(a.ParticleCount(), 20);
    bool differs = false;
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(a.Particles()[i].velocity, b.Particles()[i].velocity);
        differs = differs || a.Particles()[i].velocity != c.Particles()[i].velocity;
        // Within the cone: at most 45 degrees off straight up.
        EXPECT_GE(a.Particles()[i].velocity.y, 5 * std::cos(3.14159265f / 4) - 1e-4);
    }
    EXPECT_TRUE(differs);
}

}  // namespace
}  // namespace ember
