/*
 * Drives a UiSystem with pointer positions, raw window events and scripted widget events, then
 * checks which object was called and in what order. The button cases count clicks through a
 * listener; the others place probes and compare their recorded call lists. Hover, press and focus
 * carry over from one pointer call to the next, so an expected list often depends on where the
 * earlier steps left the pointer.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/input/input_events.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text_label.hpp"
#include "tests/unit/ui/ui_fixture.hpp"

namespace ember::ui_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ButtonTest : public UiTest {
protected:
    // The base class has already built the world and the canvas when this initialiser list runs,
    // so the button can be placed here.
    ButtonTest() : button(Widget<Button>("Start", {100, 100, 200, 80})) {
        button.onClick.Add([this] { ++clicks; });
    }
    Button& button;
    int clicks = 0;
    // The button spans x 100 to 300 and y 100 to 180, so this point hits it and (600, 600) misses.
    const Vector2 inside{150, 120};
    const Vector2 outside{600, 600};
};

TEST_F(ButtonTest, PressAndReleaseOnItClicksOnce) {
    Click(inside);
    EXPECT_EQ(clicks, 1);
    // Close to the far corner at (300, 180): the whole rectangle takes clicks, not just the part
    // near its origin.
    Click(Vector2(290, 170));
    EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonTest, PressOnItReleasedElsewhereDoesNotClick) {
    ui.PointerDown(inside);
    ui.PointerMove(outside);
    ui.PointerUp(outside);
    EXPECT_EQ(clicks, 0);
    // The release must clear the pressed state even though it happens off the button.
    EXPECT_FALSE(button.IsPressed());
}

TEST_F(ButtonTest, PressElsewhereReleasedOnItDoesNotClick) {
    ui.PointerDown(outside);
    ui.PointerUp(inside);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, ANonInteractiveButtonIgnoresTapsAndClickCalls) {
    button.SetInteractive(false);
    Click(inside);
    // Click() does not go through the pointer, so both ways of clicking have to respect the
    // interactive flag.
    button.Click();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(button.State(), WidgetState::Disabled);
    EXPECT_EQ(button.GetObject().GetComponent<Image>()->Tint(), button.disabledColor);
}

TEST_F(ButtonTest, ASwitchedOffButtonIsNotHit) {
    button.GetObject().SetActive(false);
    Click(inside);
    button.Click();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(ui.Raycast(inside), nullptr);
}

TEST_F(ButtonTest, PressingShowsPressedAndHoverShowsHighlighted) {
    Image& image = *button.GetObject().GetComponent<Image>();
    ui.PointerMove(inside);
    EXPECT_EQ(button.State(), WidgetState::Highlighted);
    EXPECT_EQ(image.Tint(), button.highlightedColor);
    ui.PointerDown(inside);
    EXPECT_EQ(image.Tint(), button.pressedColor);
    ui.PointerUp(inside);
    // The press focused it: keys now act on it.
    EXPECT_EQ(ui.Focused(), &button.GetObject());
    // The press and release above were the first click; submitting the focused button adds the
    // second.
    EXPECT_TRUE(ui.SubmitFocused());
    EXPECT_EQ(clicks, 2);
    // A press on empty space drops the focus and also takes the pointer off the button, so the
    // tint goes back to normal and not to highlighted.
    ui.PointerDown(outside);
    EXPECT_EQ(ui.Focused(), nullptr);
    EXPECT_EQ(image.Tint(), button.normalColor);
}

TEST_F(ButtonTest, RawWindowEventsAreFlippedToScreenSpace) {
    // Window pixels have y down: y 960 in a 1080-high window is 120 from the bottom.
    ui.OnPointer({PointerEvent::Kind::Down, {150, 960}});
    ui.OnPointer({PointerEvent::Kind::Up, {150, 960}});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, ScriptedClickPressesTheCentreOfTheWidget) {
    // The path starts at the canvas object. The centre is (100 + 200 / 2, 100 + 80 / 2) = (200,
    // 140).
    ui.OnWidget({WidgetEvent::Kind::Click, "Canvas/Start", {}});
    EXPECT_EQ(clicks, 1);
    ui.OnWidget({WidgetEvent::Kind::Click, "Canvas/Nothing", {}});
    EXPECT_TRUE(LoggedWarning("click Canvas/Nothing: no object at that path"));
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, ScriptedClickOnACoveredWidgetGoesToWhatCoversIt) {
    // A later sibling over the whole screen, so it is hit first at the button's centre. The tap is
    // still delivered, but to the cover, and a warning names it.
    Probe& cover = ProbeAt("Dialog", {0, 0, 1920, 1080});
    ui.OnWidget({WidgetEvent::Kind::Click, "Canvas/Start", {}});
    EXPECT_EQ(clicks, 0);
    EXPECT_THAT(cover.calls, testing::Contains("tap"));
    EXPECT_TRUE(LoggedWarning("the pointer landed on \"Canvas/Dialog\""));
}

TEST_F(ButtonTest, TapOnTheCaptionClicksTheButtonBelowIt) {
    Rectangle& caption = Place("Caption", {10, 10, 100, 30}, &button.GetObject());
    caption.GetObject().AddComponent<TextLabel>().SetText("Start");
    // The caption is placed relative to the button, so it spans x 110 to 210 and y 110 to 140 on
    // screen. The point lies on both, and the tap has to reach the button.
    Click({120, 120});
    EXPECT_EQ(clicks, 1);
}

// ---- hover ----

TEST_F(UiTest, HoverStartsAndEndsOncePerObjectAboveThePointer) {
    Probe& panel = ProbeAt("Panel", {0, 0, 400, 400});
    Probe& icon = ProbeAt("Icon", {50, 50, 100, 100}, &panel.GetObject());
    ui.PointerMove({10, 10});    // on the panel
    ui.PointerMove({60, 60});    // on the icon, which is inside the panel
    ui.PointerMove({300, 300});  // back on the panel only
    ui.PointerMove({900, 900});  // on nothing
    // Moving onto the icon does not end the panel's hover, because the icon is its child; coming
    // back from the icon does not start it again either.
    EXPECT_THAT(panel.calls, ElementsAre("hover-start", "hover-end"));
    EXPECT_THAT(icon.calls, ElementsAre("hover-start", "hover-end"));
}

// ---- who gets the pointer ----

TEST_F(UiTest, TheTopmostTargetTakesThePointer) {
    Probe& back = ProbeAt("Back", {0, 0, 200, 200});
    Probe& front = ProbeAt("Front", {0, 0, 200, 200});  // a later sibling: drawn over Back
    Click({50, 50});
    EXPECT_THAT(front.calls, testing::Contains("tap"));
    EXPECT_THAT(back.calls, IsEmpty());

    // A graphic that lets the pointer through is skipped; so is a disabled one.
    front.GetObject().GetComponent<Image>()->pointerTarget = false;
    Click({50, 50});
    EXPECT_THAT(back.calls, testing::Contains("tap"));
    back.calls.clear();
    back.GetObject().GetComponent<Image>()->SetEnabled(false);
    Click({50, 50});
    // Back was still hovered from the second click when its list was cleared. With its image
    // disabled the third click finds no target, so the end of that hover is all it hears.
    EXPECT_THAT(back.calls, ElementsAre("hover-end"));
}

TEST_F(UiTest, AChildIsOverItsParent) {
    Probe& parent = ProbeAt("Parent", {0, 0, 200, 200});
    Probe& child = ProbeAt("Child", {10, 10, 50, 50}, &parent.GetObject());
    Probe& later = ProbeAt("Later", {300, 300, 50, 50});
    (void)later;
    Click({20, 20});
    EXPECT_THAT(child.calls, testing::Contains("tap"));
    // The parent may still get hover calls, which also go to the objects above the one hit, so
    // only the tap is ruled out.
    EXPECT_THAT(parent.calls, testing::Not(testing::Contains("tap")));
}

TEST_F(UiTest, AHigherCanvasIsOverALowerOneWhateverTheirOrder) {
    Canvas& overlay = world.CreateObject("Overlay").AddComponent<Canvas>();
    overlay.drawOrder = -1;  // made later, yet below
    Probe& low = ProbeAt("Low", {0, 0, 100, 100}, &overlay.GetObject());
    Probe& high = ProbeAt("High", {0, 0, 100, 100});
    Click({50, 50});
    EXPECT_THAT(high.calls, testing::Contains("tap"));
    EXPECT_THAT(low.calls, IsEmpty());
    // The order is a plain setting that can change at run time: the next click already goes to the
    // other canvas.
    overlay.drawOrder = 5;
    Click({50, 50});
    EXPECT_THAT(low.calls, testing::Contains("tap"));
}

TEST_F(UiTest, GraphicsAreVisitedBackToFront) {
    Place("Back", {0, 0, 10, 10}).GetObject().AddComponent<Image>();
    Rectangle& front = Place("Front", {0, 0, 10, 10});
    front.GetObject().AddComponent<Image>();
    Place("Badge", {0, 0, 5, 5}, &front.GetObject()).GetObject().AddComponent<Image>();
    std::vector<std::string> order;
    ui.ForEachGraphic([&](const Graphic& g) { order.push_back(g.GetObject().Name()); });
    // A parent comes before its children, and siblings come in the order they were made.
    EXPECT_THAT(order, ElementsAre("Back", "Front", "Badge"));
}

// ---- drags ----

TEST_F(UiTest, DragDeltasAddUpToThePointersWayAndEndTheTap) {
    Probe& knob = ProbeAt("Knob", {0, 0, 100, 100});
    ui.PointerDown({50, 50});
    ui.PointerMove({53, 50});  // under the drag threshold: still a press
    // The first delta counts from the press, not from the last move: 60 - 50 = 10, so the 3 pixels
    // moved under the threshold are not lost.
    ui.PointerMove({60, 50});
    ui.PointerMove({65, 52});
    // The delta is (400 - 65, 400 - 52) = (335, 348). The x deltas add up to 10 + 5 + 335 = 350,
    // the full way from 50 to 400.
    ui.PointerMove({400, 400});  // leaving the widget does not stop the drag
    ui.PointerUp({400, 400});
    EXPECT_THAT(knob.calls, ElementsAre("hover-start", "press", "drag-start", "drag 10,0", "drag 5,2",
                                        "hover-end", "drag 335,348", "release", "drag-end"));
}

TEST_F(UiTest, AMoveUnderTheThresholdStillTaps) {
    Probe& knob = ProbeAt("Knob", {0, 0, 100, 100});
    ui.PointerDown({50, 50});
    ui.PointerMove({52, 51});
    ui.PointerUp({52, 51});
    EXPECT_THAT(knob.calls, ElementsAre("hover-start", "press", "release", "tap"));
}

TEST_F(UiTest, ScriptedDragMovesByTheOffsetWithinTheCall) {
    Probe& knob = ProbeAt("Knob", {0, 0, 100, 100});
    ui.OnWidget({WidgetEvent::Kind::Drag, "Canvas/Knob", {30, -10}});
    EXPECT_THAT(knob.calls, ElementsAre("hover-start", "press", "drag-start", "drag 30,-10", "release", "drag-end"));
    knob.calls.clear();
    // A scripted drag is a drag even when shorter than the threshold.
    ui.OnWidget({WidgetEvent::Kind::Drag, "Canvas/Knob", {2, 0}});
    // No hover-start this time: the first drag ended with the pointer still over the knob.
    EXPECT_THAT(knob.calls, ElementsAre("press", "drag-start", "drag 2,0", "release", "drag-end"));
}

TEST_F(UiTest, AReceiverDestroyingItsObjectMidPressIsSafe) {
    Probe& probe = ProbeAt("Doomed", {0, 0, 100, 100});
    ui.PointerDown({50, 50});
    // The press is still held when its object goes. Do not use the probe reference after the frame
    // has run; the check below asks only the UiSystem.
    world.Destroy(probe.GetObject());
    world.RunFrame(1.0 / 60);
    ui.PointerMove({90, 90});
    ui.PointerUp({90, 90});
    EXPECT_EQ(ui.Pressed(), nullptr);
}

}  // namespace
}  // namespace ember::ui_test
