/*
 * Drives a menu arrow by key presses and pointer events and checks where it points, what it plays
 * and which button it clicks. The fixture binds three buttons, two sounds and an audio source
 * before the objects go live, because enabling the arrow already selects the first entry and plays
 * the change sound. That first sound is part of every later count. Presses are queued as input
 * actions and take effect when a frame runs, while clicks are gathered by entry index.
 */
#include <gtest/gtest.h>

#include "menus/button.hpp"
#include "menus/selection_arrow.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/rectangle.hpp"
#include "tests/support/game_world.hpp"

namespace ember::test {
namespace {

/// A column of three buttons at heights 100, 50 and 0, each with click sounds bound to its click,
/// and an arrow at x -80 that navigates them.
class SelectionArrowTest : public GameWorld {
protected:
    SelectionArrowTest() {
        SceneObject& menu = Staged("Menu");
        SceneObject& arrowObject = Staged("Arrow", {0, 0, 0}, &menu);
        // The height of 7 matches none of the entries, so a move to the first entry is visible,
        // while x has to stay at -80.
        arrowObject.AddComponent<Rectangle>().SetAnchoredPosition({-80, 7});
        arrowObject.AddComponent<AudioSource>();
        const float heights[] = {100, 50, 0};
        for (int i = 0; i < 3; ++i) {
            SceneObject& entry = Staged("Entry" + std::to_string(i), {0, heights[i], 0}, &menu);
            entries.push_back(&entry.AddComponent<Button>());
            auto& sounds = entry.AddComponent<button>();
            sounds.fx = &entry.AddComponent<AudioSource>();
            sounds.clicFx = Clip("click" + std::to_string(i));
            // The sound component is bound by method name, as a scene would do it, and an empty
            // string means the binding was accepted.
            EXPECT_EQ(entries.back()->onClickBindings.Add(sounds, "click"), "");
            // Records the entry's index, so a test can tell which button was clicked and how
            // often.
            entries.back()->onClick.Add([this, i] { clicks.push_back(i); });
        }
        navigator = &arrowObject.AddComponent<SelectionArrow>();
        // The order in this list, not the height on screen, gives the meaning of currentPosition.
        for (Button* entry : entries) navigator->buttons.push_back(entry);
        navigator->changeSound = Clip("change");
        navigator->interactSound = Clip("interact");
        navigator->audioSource = arrowObject.GetComponent<AudioSource>();
        Live();
    }
    // Queues one press and runs it through; without the frame the action would still be waiting
    // when the test checks.
    void Press(const char* action) {
        queued.next.actions.push_back({ActionEvent::Kind::Press, action, {0, 0}});
        Frames();
    }
    float ArrowY() const { return navigator->GetTransform().Position().y; }
    int Played(const std::string& clip) const {
        int count = 0;
        for (const std::string& name : Sounds()) count += name == clip;
        return count;
    }

    std::vector<Button*> entries;
    std::vector<int> clicks;
    SelectionArrow* navigator = nullptr;
};

TEST_F(SelectionArrowTest, EnablingPointsAtTheFirstEntryWithOneChangeSound) {
    // The fixture never sets the arrow field, so the component must have found the Rectangle on
    // its own object.
    EXPECT_EQ(navigator->arrow.Get(), navigator->GetObject().GetComponent<Rectangle>());
    EXPECT_EQ(navigator->currentPosition, 0);
    EXPECT_FLOAT_EQ(ArrowY(), 100);
    EXPECT_FLOAT_EQ(navigator->GetTransform().Position().x, -80);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"change"}));
}

TEST_F(SelectionArrowTest, TheArrowWrapsAroundAtBothEnds) {
    struct Move {
        const char* action;
        int position;
        float y;
    };
    // Starting from 0, up wraps to the last entry, 2, and down from 2 wraps to 0. Both wraps occur
    // twice or more apart from plain steps, so a wrong step shows in the position and in the
    // height.
    const Move moves[] = {{"up", 2, 0}, {"down", 0, 100}, {"down", 1, 50}, {"down", 2, 0},
                          {"down", 0, 100}, {"up", 2, 0}, {"up", 1, 50}};
    // Starts at one for the sound played on enabling.
    int expectedChanges = 1;
    for (const Move& move : moves) {
        Press(move.action);
        ++expectedChanges;
        EXPECT_EQ(navigator->currentPosition, move.position) << "after " << move.action;
        EXPECT_FLOAT_EQ(ArrowY(), move.y) << "after " << move.action;
        EXPECT_EQ(Played("change"), expectedChanges) << "after " << move.action;
    }
    EXPECT_TRUE(clicks.empty());
}

TEST_F(SelectionArrowTest, SubmitRunsTheSameHandlersAsAClickAfterTheInteractSound) {
    Press("down");
    entries[1]->Click();  // a pointer's click, for comparison
    std::vector<std::string> before = Sounds();
    // Skips two change sounds, one from enabling and one from the press of down, to leave what the
    // click itself played.
    std::vector<std::string> byClick(before.begin() + 2, before.end());
    EXPECT_EQ(byClick, (std::vector<std::string>{"click1"}));
    Press("submit");
    std::vector<std::string> all = Sounds();
    // Skips the same two and the pointer's click1. What is left shows the order: interact first,
    // then the button's own sound.
    std::vector<std::string> bySubmit(all.begin() + 3, all.end());
    EXPECT_EQ(bySubmit, (std::vector<std::string>{"interact", "click1"}));
    EXPECT_EQ(clicks, (std::vector<int>{1, 1}));
}

TEST_F(SelectionArrowTest, ThePointerAndTheKeysShareOneSelectionThatHoldsTheFocus) {
    EXPECT_TRUE(entries[0]->IsFocused()) << "the arrow's entry is the highlighted one";
    // The pointer enters once and no leave event follows, so it counts as resting on entry 2 for
    // the remainder of the test.
    entries[2]->OnHoverStart(PointerInfo{});
    Frames();
    EXPECT_EQ(navigator->currentPosition, 2) << "hovering an entry moves the arrow to it";
    EXPECT_FLOAT_EQ(ArrowY(), 0);
    EXPECT_TRUE(entries[2]->IsFocused());
    EXPECT_FALSE(entries[0]->IsFocused());
    EXPECT_EQ(Played("change"), 1) << "the button's own hover sound is enough";
    // A key moves on while the pointer rests on entry 2; the resting pointer does not pull it back.
    Press("up");
    // A further frame gives the resting pointer a chance to take the selection back, which it must
    // not do.
    Frames();
    EXPECT_EQ(navigator->currentPosition, 1);
    EXPECT_TRUE(entries[1]->IsFocused());
    // The submit goes to entry 1, where the key moved, and not to entry 2 under the pointer.
    Press("submit");
    EXPECT_EQ(clicks, std::vector<int>{1});
}

TEST_F(SelectionArrowTest, ANonInteractiveEntryIgnoresSubmitAsItIgnoresClicks) {
    entries[0]->SetInteractive(false);
    Press("submit");
    EXPECT_TRUE(clicks.empty());
    // The arrow plays its interact sound before the button decides, so it is heard although the
    // button then refuses the click.
    EXPECT_EQ(Played("interact"), 1);
    EXPECT_EQ(Played("click0"), 0);
}

TEST_F(SelectionArrowTest, AHiddenNavigatorStopsListeningAndStartsOverWhenShown) {
    Press("down");
    Press("down");
    navigator->GetObject().SetActive(false);
    Press("up");
    Press("submit");
    // The two presses while hidden left no trace: the position is still 2, and the change sounds
    // are still one for enabling and two for the moves.
    EXPECT_EQ(navigator->currentPosition, 2);
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(Played("change"), 3);
    navigator->GetObject().SetActive(true);
    // No frame runs between showing the object and this check, so the reset happens during
    // enabling itself.
    EXPECT_EQ(navigator->currentPosition, 0);
    EXPECT_FLOAT_EQ(ArrowY(), 100);
    EXPECT_EQ(Played("change"), 4);
    Press("down");
    // Had the old subscription survived being hidden, one press would be handled twice and end at
    // 2 with six change sounds.
    EXPECT_EQ(navigator->currentPosition, 1);  // listening again, once
    EXPECT_EQ(Played("change"), 5);
}

using EmptyNavigatorTest = GameWorld;

// The buttons list stays empty, so there is nowhere to move. The change sounds come from enabling,
// down and up, the interact sound from submit, and the arrow keeps its place at 3, 4.
TEST_F(EmptyNavigatorTest, WithoutEntriesItOnlyPlaysItsSounds) {
    SceneObject& object = Staged("Arrow");
    object.AddComponent<Rectangle>().SetAnchoredPosition({3, 4});
    AudioSource& source = object.AddComponent<AudioSource>();
    SelectionArrow& arrow = object.AddComponent<SelectionArrow>();
    arrow.audioSource = &source;
    arrow.changeSound = Clip("change");
    arrow.interactSound = Clip("interact");
    Live();
    for (const char* action : {"down", "up", "submit"}) {
        queued.next.actions.push_back({ActionEvent::Kind::Press, action, {0, 0}});
        Frames();
    }
    EXPECT_EQ(arrow.currentPosition, 0);
    EXPECT_EQ(object.GetTransform().Position(), Vector3(3, 4, 0));
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"change", "change", "change", "interact"}));
}

}  // namespace
}  // namespace ember::test
