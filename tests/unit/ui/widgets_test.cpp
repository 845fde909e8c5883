/*
 * Drives buttons, sliders, toggles, drop-downs and image fills through pointer events and direct
 * setters, then checks their state and whom they told. A widget reports in two ways: to code
 * listeners such as onClick or onChange, and to bindings that call a component's method by name.
 * UiBindingTarget is the receiving end of the bindings and notes the calls in order, while lambdas
 * note what listeners hear. Much of the checking is about silence: a value that does not change,
 * or is set silently, must leave both records alone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/type_registry.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/dropdown.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/text_label.hpp"
#include "platform/ui/toggle.hpp"
#include "platform/ui/toggle_group.hpp"
#include "tests/unit/ui/ui_fixture.hpp"

namespace ember::ui_test {

/// What a scene file binds widget events to: methods by name.
class UiBindingTarget final : public Component {
public:
    // The strings are the names the tests bind by, so they must match the ones given to Add and
    // BindValue.
    static void Describe(TypeBuilder<UiBindingTarget>& t) {
        t.Method("Ping", &UiBindingTarget::Ping)
            .Method("TakeFloat", &UiBindingTarget::TakeFloat)
            .Method("TakeBool", &UiBindingTarget::TakeBool)
            .Method("TakeInt", &UiBindingTarget::TakeInt);
    }
    void Ping() { calls.push_back("Ping"); }
    void TakeFloat(float v) { calls.push_back("TakeFloat " + std::to_string(v)); }
    void TakeBool(bool v) { calls.push_back(v ? "TakeBool true" : "TakeBool false"); }
    void TakeInt(int v) { calls.push_back("TakeInt " + std::to_string(v)); }
    // One list for the four methods, so a test sees the order of calls across bindings and not
    // just their number.
    std::vector<std::string> calls;
};
EMBER_REGISTER_COMPONENT(UiBindingTarget);

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class WidgetTest : public UiTest {
protected:
    /// A binding that names no argument of its own, so the widget hands it its value (what a
    /// scene file's value-passing binding becomes).
    static void BindValue(WidgetEventBindings& bindings, Component& target, std::string method) {
        // The empty last field is the missing argument. Pushing onto the list directly also means
        // there is no error text to check, unlike with Add.
        bindings.Bindings().push_back({Ref<Component>(target), std::move(method), {}});
    }
    // The world is a member of the base fixture and so is already built when this initializer
    // runs.
    UiBindingTarget& target = world.CreateObject("Target").AddComponent<UiBindingTarget>();
};

// ---- button bindings ----

TEST_F(WidgetTest, AClickRunsTheBoundCallsThenTheCodeListeners) {
    Button& button = Widget<Button>("Button", {0, 0, 100, 100});
    std::vector<std::string> order;
    button.onClick.Add([&] { order.push_back("code"); });
    // Add returns an error text, empty when the method was bound. A failed binding ends the test
    // here, before a missing call could confuse the checks below.
    ASSERT_EQ(button.onClickBindings.Add(target, "Ping"), "");
    ASSERT_EQ(button.onClickBindings.Add(target, "TakeInt", 7), "");
    Click({50, 50});
    EXPECT_THAT(target.calls, ElementsAre("Ping", "TakeInt 7"));
    EXPECT_THAT(order, ElementsAre("code"));
}

TEST_F(WidgetTest, ListenersRemovedDuringAClickAreSkippedAndAddedOnesWait) {
    Button& button = Widget<Button>("Button", {0, 0, 100, 100});
    std::vector<std::string> order;
    // Declared ahead of the listener that captures it by reference; it gets its real value only
    // when the second listener is added, still before the first click.
    CallbackId second = 0;
    button.onClick.Add([&] {
        order.push_back("first");
        button.onClick.Remove(second);
        button.onClick.Add([&] { order.push_back("added"); });
    });
    second = button.onClick.Add([&] { order.push_back("second"); });
    // The first click runs "first", which takes "second" away before its turn and adds a listener
    // that has to wait. The second click runs "first" and that waiting listener, while the one
    // added during this click waits again, so "added" appears once.
    button.Click();
    button.Click();
    EXPECT_THAT(order, ElementsAre("first", "first", "added"));
}

TEST_F(WidgetTest, HoverBindingsRunOnEachEntryOfAUsableWidgetOnly) {
    Button& button = Widget<Button>("Button", {0, 0, 100, 100});
    ASSERT_EQ(button.onHoverBindings.Add(target, "Ping"), "");
    ui.PointerMove({50, 50});
    ui.PointerMove({60, 60});   // still over it: no second call
    ui.PointerMove({300, 300});
    ui.PointerMove({50, 50});
    EXPECT_THAT(target.calls, ElementsAre("Ping", "Ping"));
    // Leaving before the button is switched off makes the next move a true entry, so only the lost
    // interactivity can explain the missing call.
    ui.PointerMove({300, 300});
    button.SetInteractive(false);
    ui.PointerMove({50, 50});
    EXPECT_THAT(target.calls, ElementsAre("Ping", "Ping"));
}

// ---- slider ----

struct SliderCase {
    float min, max;
    bool whole;
    float set;
    float value;
};

TEST_F(WidgetTest, SliderValueIsClampedAndRounded) {
    const SliderCase cases[] = {
        {0, 1, false, 0.25f, 0.25f}, {0, 1, false, 1.5f, 1},     {0, 1, false, -0.2f, 0},
        {0.5f, 2, false, 0.1f, 0.5f}, {0.5f, 2, false, 9, 2},    {0, 10, true, 3.4f, 3},
        {0, 10, true, 3.6f, 4},       {0, 10, true, 2.5f, 2},    {0, 10, true, 3.5f, 4},
        {0, 10, true, 12, 10},        {2, 2, false, 7, 2},
    };
    for (const SliderCase& c : cases) {
        Slider& slider = Widget<Slider>("Slider", {0, 0, 200, 20});
        slider.SetWholeSteps(c.whole);
        // The maximum goes first so that the minimum does not pass it on the way: in the 2 to 2
        // case a minimum of 2 would otherwise meet the default maximum of 1.
        slider.SetMaxValue(c.max);
        slider.SetMinValue(c.min);
        slider.SetValue(c.set);
        EXPECT_FLOAT_EQ(slider.Value(), c.value) << c.min << ".." << c.max << (c.whole ? " whole" : "") << " set "
                                                 << c.set;
    }
}

TEST_F(WidgetTest, SliderTellsOncePerChangeAndNotWhenSilent) {
    Slider& slider = Widget<Slider>("Slider", {0, 0, 200, 20});
    std::vector<float> heard;
    slider.onChange.Add([&](float v) { heard.push_back(v); });
    BindValue(slider.onChangeBindings, target, "TakeFloat");
    ASSERT_EQ(slider.onChangeBindings.Add(target, "Ping"), "");
    slider.SetValue(0.5f);
    slider.SetValue(0.5f);   // no change
    slider.SetValue(3);      // clamped to 1: a change
    slider.SetValue(2);      // clamped to 1 again: none
    // Neither listener nor binding hears of 0.2, yet it is the value the next line starts from:
    // the new minimum lifts it to 0.5, and that is told.
    slider.SetValueSilently(0.2f);
    slider.SetMinValue(0.5f);  // drags the value up to the new minimum: a change
    EXPECT_THAT(heard, ElementsAre(0.5f, 1.0f, 0.5f));
    EXPECT_THAT(target.calls, ElementsAre("TakeFloat 0.500000", "Ping", "TakeFloat 1.000000", "Ping",
                                          "TakeFloat 0.500000", "Ping"));
}

// The value is turned into anchors, as fractions of the parent's width. The fill stretches from
// the starting edge to the value, while the handle has both its x anchors on the value and so
// keeps its own width.
TEST_F(WidgetTest, SliderFillAndHandleFollowTheValue) {
    Slider& slider = Widget<Slider>("Slider", {0, 0, 200, 20});
    Rectangle& area = Place("Fill Area", {0, 0, 200, 20}, &slider.GetObject());
    slider.fillRect = &Place("Fill", {0, 0, 0, 0}, &area.GetObject());
    slider.handleRect = &Place("Handle", {0, 0, 10, 20}, &area.GetObject());
    slider.SetValue(0.25f);
    EXPECT_EQ(slider.fillRect->AnchorMin(), Vector2(0, 0));
    EXPECT_EQ(slider.fillRect->AnchorMax(), Vector2(0.25f, 1));
    EXPECT_EQ(slider.handleRect->AnchorMin(), Vector2(0.25f, 0));
    EXPECT_EQ(slider.handleRect->AnchorMax(), Vector2(0.25f, 1));
    slider.direction = SliderDirection::RightToLeft;
    // The slider is already at 0.25, so it goes by way of 0.5 to make the second 0.25 a real
    // change under the new direction. The fill then runs from 1 - 0.25 = 0.75 to the right edge.
    slider.SetValue(0.5f);
    slider.SetValue(0.25f);
    EXPECT_EQ(slider.fillRect->AnchorMin(), Vector2(0.75f, 0));
    EXPECT_EQ(slider.fillRect->AnchorMax(), Vector2(1, 1));
}

TEST_F(WidgetTest, PressingAndDraggingAlongTheSliderSetsItsValue) {
    Slider& slider = Widget<Slider>("Slider", {100, 100, 200, 20});
    slider.SetMaxValue(2);
    // The slider starts at x = 100, so the press is 150 of 200 along: 0.75 * 2 = 1.5.
    ui.PointerDown({250, 110});  // three quarters along
    EXPECT_FLOAT_EQ(slider.Value(), 1.5f);
    ui.PointerMove({150, 200});  // a quarter along; height does not matter
    EXPECT_FLOAT_EQ(slider.Value(), 0.5f);
    ui.PointerMove({900, 110});  // beyond the end
    EXPECT_FLOAT_EQ(slider.Value(), 2);
    ui.PointerUp({900, 110});
    slider.SetInteractive(false);
    // On a usable slider this press would give 0.5; the value has to stay at 2.
    ui.PointerDown({150, 110});
    EXPECT_FLOAT_EQ(slider.Value(), 2);
}

// The press is 6 px right of the handle's centre, and that distance is kept for the whole drag.
// Without it the press alone would set 106 / 200 = 0.53. The move to 146 puts the centre at 140,
// and 140 / 200 = 0.7.
TEST_F(WidgetTest, GrabbingTheHandleDoesNotMakeItJump) {
    Slider& slider = Widget<Slider>("Slider", {0, 0, 200, 20});
    Rectangle& area = Place("Handle Area", {0, 0, 200, 20}, &slider.GetObject());
    Rectangle& handle = Place("Handle", {0, 0, 20, 20}, &area.GetObject());
    handle.SetPivot({0.5f, 0.5f});
    slider.handleRect = &handle;
    slider.SetValue(0.5f);  // handle centred at x = 100, spanning 90..110
    ui.PointerDown({106, 10});
    EXPECT_FLOAT_EQ(slider.Value(), 0.5f);
    ui.PointerMove({146, 10});
    EXPECT_FLOAT_EQ(slider.Value(), 0.7f);
}

// ---- toggle ----

TEST_F(WidgetTest, ToggleFlipsOnTapAndTellsItsNewState) {
    Toggle& toggle = Widget<Toggle>("FullScreen", {0, 0, 50, 50});
    Image& check = Place("Check", {5, 5, 40, 40}, &toggle.GetObject()).GetObject().AddComponent<Image>();
    toggle.checkGraphic = &check;
    // Starts from a known state without a call being noted, so the first click must switch it on.
    toggle.SetIsOnSilently(false);
    BindValue(toggle.onChangeBindings, target, "TakeBool");
    Click({25, 25});
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_TRUE(check.Enabled());
    Click({25, 25});
    // The second click left it off. Switching it on silently still shows the check mark but tells
    // nobody, and setting the same state once more adds no call either.
    toggle.SetIsOnSilently(true);
    toggle.SetIsOn(true);  // no change
    EXPECT_THAT(target.calls, ElementsAre("TakeBool true", "TakeBool false"));
    EXPECT_TRUE(check.Enabled());
}

TEST_F(WidgetTest, TogglesOfAGroupSwitchEachOtherOff) {
    ToggleGroup& group = world.CreateObject("Group").AddComponent<ToggleGroup>();
    Toggle& a = Widget<Toggle>("A", {0, 0, 50, 50});
    Toggle& b = Widget<Toggle>("B", {100, 0, 50, 50});
    a.group = &group;
    b.group = &group;
    // Done before the listeners are added, so the lists begin with the click on B.
    a.SetIsOn(true);
    std::vector<std::string> heard;
    a.onChange.Add([&](bool on) { heard.push_back(on ? "A on" : "A off"); });
    b.onChange.Add([&](bool on) { heard.push_back(on ? "B on" : "B off"); });

    Click({125, 25});
    // The toggle that loses its place tells first, so a listener does not hear of two being on at
    // once.
    EXPECT_THAT(heard, ElementsAre("A off", "B on"));
    Click({125, 25});  // the only one on: it stays on
    EXPECT_TRUE(b.IsOn());
    // With this set the group may be left with none on, so the same click that did nothing before
    // now switches B off.
    group.allowSwitchOff = true;
    Click({125, 25});
    EXPECT_FALSE(b.IsOn());
    EXPECT_EQ(group.FirstOn(), nullptr);
}

// ---- drop-down ----

class DropdownTest : public WidgetTest {
protected:
    // The drop-down is a reference member and has to be bound in the initializer list. The caption
    // is attached before a test adds entries, so it can follow them from the first one.
    DropdownTest() : dropdown(Widget<Dropdown>("Fps", {0, 0, 200, 40})) {
        dropdown.caption = &Place("Label", {0, 0, 200, 40}, &dropdown.GetObject()).GetObject().AddComponent<TextLabel>();
        dropdown.onChange.Add([this](int i) { heard.push_back(i); });
    }
    Dropdown& dropdown;
    std::vector<int> heard;
};

// Adding entries shows the first of them without telling, since the value was 0 all along. Only 2
// and the clamped 0 are heard; the silent 1 changes the caption alone.
TEST_F(DropdownTest, ValueIsClampedToTheEntriesAndTheCaptionShowsIt) {
    dropdown.AddOptions({"30 FPS", "45 FPS", "60 FPS"});
    EXPECT_EQ(dropdown.caption->Text(), "30 FPS");
    dropdown.SetValue(2);
    EXPECT_EQ(dropdown.caption->Text(), "60 FPS");
    dropdown.SetValue(9);   // clamped to 2: no change
    dropdown.SetValue(-3);  // clamped to 0
    dropdown.SetValueSilently(1);
    EXPECT_EQ(dropdown.caption->Text(), "45 FPS");
    EXPECT_THAT(heard, ElementsAre(2, 0));
}

TEST_F(DropdownTest, ClearingTheEntriesResetsTheValueWithoutTelling) {
    dropdown.AddOptions({"a", "b", "c"});
    dropdown.SetValue(2);
    dropdown.ClearOptions();
    EXPECT_EQ(dropdown.Value(), 0);
    EXPECT_EQ(dropdown.caption->Text(), "");
    dropdown.SetValue(1);  // no entries: ignored
    EXPECT_EQ(dropdown.Value(), 0);
    dropdown.AddOption("x");
    dropdown.AddOption("y");
    EXPECT_EQ(dropdown.caption->Text(), "x");
    // Going back from 2 to 0 by clearing is not told, nor is the ignored 1, so the 2 chosen at the
    // start stays the only entry.
    EXPECT_THAT(heard, ElementsAre(2));
}

TEST_F(DropdownTest, ACaptionChangedByHandIsPutRightByRefresh) {
    dropdown.AddOptions({"English", "Français"});
    dropdown.SetValueSilently(1);
    dropdown.caption->SetText("?");
    // The text is taken from the entry at the current value, 1, whatever the caption showed
    // before.
    dropdown.RefreshCaption();
    EXPECT_EQ(dropdown.caption->Text(), "Français");
}

TEST_F(DropdownTest, AChoiceFromTheOpenListIsBoundAsAnIndex) {
    dropdown.AddOptions({"Low", "Medium", "High"});
    BindValue(dropdown.onChangeBindings, target, "TakeInt");
    ASSERT_EQ(dropdown.onChangeBindings.Add(target, "TakeInt", 99), "");  // its own argument wins
    Click({100, 20});
    EXPECT_TRUE(dropdown.IsExpanded());
    // Stands for a pick in the list: it sets the value, tells the bindings and closes the list.
    // The binding without an argument gets the index 1, the other its stored 99.
    dropdown.ChooseOption(1);
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_THAT(target.calls, ElementsAre("TakeInt 1", "TakeInt 99"));
}

// ---- image fill ----

void ExpectArea(RectArea actual, RectArea expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.width, expected.width, 1e-4f);
    EXPECT_NEAR(actual.height, expected.height, 1e-4f);
}

TEST_F(WidgetTest, ImageFillIsAClampedFractionOfItsArea) {
    Image& bar = Place("Bar", {0, 0, 200, 20}).GetObject().AddComponent<Image>();
    bar.fillMode = FillMode::Horizontal;
    bar.SetFillFraction(0.3f);
    ExpectArea(bar.FilledArea(), {0, 0, 60, 20});
    // Fills from the far end: 0.3 of 200 is 60, so the area starts at 200 - 60 = 140.
    bar.fillFrom = 1;
    ExpectArea(bar.FilledArea(), {140, 0, 60, 20});
    bar.fillMode = FillMode::Vertical;
    // The far end still holds here, now the top: 0.3 of 20 is 6, starting at 20 - 6 = 14.
    ExpectArea(bar.FilledArea(), {0, 14, 200, 6});
    bar.SetFillFraction(1.7f);
    EXPECT_FLOAT_EQ(bar.FillFraction(), 1);
    bar.SetFillFraction(-2);
    EXPECT_FLOAT_EQ(bar.FillFraction(), 0);
}

}  // namespace
}  // namespace ember::ui_test
