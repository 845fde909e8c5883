#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/touch_button.hpp"
#include "platform/ui/touch_stick.hpp"
#include "tests/unit/ui/ui_fixture.hpp"

namespace ember::ui_test {
namespace {

using ::testing::ElementsAre;

class TouchTest : public UiTest {
protected:
    TouchTest() {
        ui.SetActionValueHook([this](std::string_view action, Vector2 v) {
            // Cutting to four characters leaves two decimals for values from 0 up: 0.600000
            // becomes 0.60.
            sent.push_back(std::string(action) + " " + std::to_string(v.x).substr(0, 4) + "," +
                           std::to_string(v.y).substr(0, 4));
        });
        ui.SetActionButtonHook([this](std::string_view action, bool down) {
            sent.push_back(std::string(action) + (down ? " down" : " up"));
        });
    }
    std::vector<std::string> sent;
};

TEST_F(TouchTest, StickSendsItsOffsetOverItsRangeAndReturnsOnRelease) {
    Rectangle& base = Place("Joystick", {100, 100, 200, 200});
    TouchStick& stick = Widget<TouchStick>("Knob", {75, 75, 50, 50}, &base.GetObject());
    stick.range = 50;
    Rectangle& knob = *stick.GetObject().GetComponent<Rectangle>();
    // The knob's centre on screen: 100 + 75 + 25. Pressing there sends nothing yet.
    ui.PointerDown({200, 200});
    ui.PointerMove({230, 200});  // 30 of 50 to the right
    // 100 up is held at 50, so the knob stops at 75 + 50 = 125 and the value is 1.
    ui.PointerMove({200, 300});  // far up: held at the range
    EXPECT_EQ(knob.AnchoredPosition(), Vector2(75, 125));
    ui.PointerUp({200, 300});
    EXPECT_EQ(knob.AnchoredPosition(), Vector2(75, 75));
    EXPECT_THAT(sent, ElementsAre("move 0.60,0.00", "move 0.00,1.00", "move 0.00,0.00"));
}

TEST_F(TouchTest, ButtonHoldsItsActionFromPressToRelease) {
    TouchButton& jump = Widget<TouchButton>("Jump", {0, 0, 100, 100});
    jump.action = "jump";
    ui.PointerDown({50, 50});
    ui.PointerMove({500, 500});  // sliding off does not let go
    ui.PointerUp({500, 500});
    EXPECT_THAT(sent, ElementsAre("jump down", "jump up"));
}

TEST_F(TouchTest, HidingAHeldControlLetsItsActionGo) {
    TouchButton& attack = Widget<TouchButton>("Attack", {0, 0, 100, 100});
    attack.action = "attack";
    TouchStick& stick = Widget<TouchStick>("Stick", {200, 0, 100, 100});
    ui.PointerDown({50, 50});
    // The release is sent here, so the PointerUp that follows must not send a second one.
    attack.GetObject().SetActive(false);
    ui.PointerUp({50, 50});
    ui.PointerDown({250, 50});
    ui.PointerMove({260, 50});
    // No PointerUp comes for the stick; disabling it alone must send the zero. The 0.20 before it
    // is 10 over the default range of 50.
    stick.SetEnabled(false);
    EXPECT_THAT(sent, ElementsAre("attack down", "attack up", "move 0.20,0.00", "move 0.00,0.00"));
}


// One thumb on the stick, the other tapping jump: the second finger must not end the stick's press.
TEST_F(TouchTest, TwoFingersHoldTheStickAndTapAButtonAtOnce) {
    Rectangle& base = Place("Joystick", {0, 0, 200, 200});
    TouchStick& stick = Widget<TouchStick>("Knob", {0, 0, 200, 200}, &base.GetObject());
    stick.range = 50;
    TouchButton& jump = Widget<TouchButton>("Jump", {600, 0, 100, 100});
    jump.action = "jump";
    ui.PointerDown({100, 100}, 1);
    ui.PointerMove({160, 100}, 1);
    ui.PointerDown({650, 50}, 2);
    ui.PointerUp({650, 50}, 2);
    ui.PointerDown({650, 50}, 2);  // again: the same finger number comes back for the next tap
    ui.PointerMove({40, 100}, 1);   // the stick still follows its own finger
    ui.PointerUp({650, 50}, 2);
    ui.PointerUp({40, 100}, 1);
    EXPECT_THAT(sent, ElementsAre("move 1.00,0.00", "jump down", "jump up", "jump down", "move -1.0,0.00",
                                  "jump up", "move 0.00,0.00"));
    EXPECT_FALSE(stick.IsHeld());
    EXPECT_FALSE(jump.IsHeld());
}

// A finger's up without its down (it touched before the game looked) reaches nothing.
TEST_F(TouchTest, AnUnknownFingerLiftingReleasesNothing) {
    TouchButton& jump = Widget<TouchButton>("Jump", {0, 0, 100, 100});
    jump.action = "jump";
    ui.PointerDown({50, 50}, 1);
    ui.PointerUp({50, 50}, 3);
    EXPECT_TRUE(jump.IsHeld());
    ui.PointerUp({50, 50}, 1);
    EXPECT_THAT(sent, ElementsAre("jump down", "jump up"));
}

}  // namespace
}  // namespace ember::ui_test
