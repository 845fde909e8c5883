/*
 * Drives the fixture's actions through 40 scripted frames and checks that, after 21 warm-up
 * frames, the remaining 19 polls make no allocation.
 */
#include <gtest/gtest.h>

#include "tests/unit/input/allocation_counter.hpp"
#include "tests/unit/input/input_fixture.hpp"

namespace ember::input_test {
namespace {

TEST_F(InputTest, BusyFramesDoNotAllocateOnceWarmedUp) {
    int performed = 0;
    for (const char* name : {"jump", "attack", "move"}) {
        Action(name).Subscribe([&](const InputAction&) { ++performed; });
    }
    // Every kind of change, repeated: keys tapped, pads moved, scripted presses and axes.
    auto plan = [this](int frame) {
        InputFrame& f = planned.On(frame);
        f.keys = {KeyDown("Space"), KeyDown("Left"), KeyUp("Space"), KeyUp("Left"), KeyDown("J"), KeyUp("J")};
        f.gamepadButtons = {PadDown("a"), PadUp("a"), PadDown("dpleft"), PadUp("dpleft")};
        f.gamepadAxes = {{0, "leftx", frame % 2 ? 0.9f : -0.9f}, {0, "lefty", 0.5f}};
        f.actions = {Press("attack"), Axis("move", 0.3f, 0), Hold("jump"), Release("jump")};
    };
    // The whole script is built before counting starts, since filling a frame's vectors can
    // allocate; 20 + 1 + 19 polls use exactly the 40 planned frames.
    for (int frame = 0; frame < 40; ++frame) plan(frame);
    Poll(20);
    input.SetVirtualButton(Action("jump"), true);
    Poll();
    StartCountingAllocations();
    for (int i = 0; i < 19; ++i) {
        input.SetVirtualButton(Action("jump"), i % 2 == 0);
        Poll();
    }
    EXPECT_EQ(StopCountingAllocations(), 0);
    // Without this check, a script that triggered no action would also pass with zero allocations.
    EXPECT_GT(performed, 0);
}

}  // namespace
}  // namespace ember::input_test
