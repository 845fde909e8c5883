/*
 * Rebinds actions through the controls page and checks three places that have to agree: the
 * action's live bindings, the row's label and the user's file on disk. The page tests queue key
 * and pad events, run frames so the page can hear them, and answer its question panel by calling
 * its methods. The file tests skip the page and load or apply bindings directly, to show what
 * happens to a damaged file and to entries that do not fit the game.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "menus/key_rebinding.hpp"
#include "platform/input/input_action.hpp"
#include "platform/input/input_system.hpp"
#include "platform/input/user_bindings.hpp"
#include "platform/ui/text_label.hpp"
#include "tests/support/game_world.hpp"

namespace ember::test {
namespace {

// Keys come first in their bound order, then pad buttons marked "pad:", so one comparison covers
// both kinds and their order. Jump as shipped gives Space, pad:a.
std::vector<std::string> Keys(const InputAction& action) {
    std::vector<std::string> names;
    for (Key key : action.Bindings().keys) names.emplace_back(KeyName(key));
    for (GamepadButton button : action.Bindings().buttons) names.push_back("pad:" + std::string(GamepadButtonName(button)));
    return names;
}

/// The controls page on the shipped bindings: jump (Space, pad a), attack (J, X, pad x), collect
/// (E, K, pad y), dash (B, both shoulders), with its question panel.
class KeyRebindingTest : public GameWorld {
protected:
    KeyRebindingTest() {
        SceneObject& page = Staged("Page");
        rebinding = &page.AddComponent<KeyRebinding>();
        // A row's number is its place in this list: Add(0) listens for jump, Add(3) for dash. The
        // labels are pushed in the same order, so a label and its action share an index.
        rebinding->actionNames = {"jump", "attack", "collect", "dash"};
        for (const std::string& name : rebinding->actionNames) {
            rebinding->bindingLabels.push_back(&Staged(name + "Keys", &page).AddComponent<TextLabel>());
        }
        rebinding->prompt = &Staged("Prompt", &page).AddComponent<TextLabel>();
        rebinding->confirmPanel = &Staged("Confirm", &page);
        rebinding->confirmText = &Staged("Question", rebinding->confirmPanel.Get()).AddComponent<TextLabel>();
        Live();
        Frames();
    }
    InputAction& Action(const char* name) { return *input.FindAction(name); }
    // Press and release go into separate frames, so the key is up again before the next call.
    // Inside the fixture this name hides the Key type used by the function above.
    void Key(const char* name) {
        queued.next.keys.push_back({name, KeyEvent::Kind::Down});
        Frames();
        queued.next.keys.push_back({name, KeyEvent::Kind::Up});
        Frames();
    }
    void Pad(const char* button) {
        queued.next.gamepadButtons.push_back({0, button, GamepadButtonEvent::Kind::Down});
        Frames();
        queued.next.gamepadButtons.push_back({0, button, GamepadButtonEvent::Kind::Up});
        Frames();
    }
    // The same "user" folder is handed to LoadUserBindings below, so a test reads back exactly
    // what the page saved.
    std::filesystem::path UserFile() const { return folder.Path() / "user" / kUserBindingsFile; }
    bool Asking() const { return rebinding->confirmPanel->ActiveSelf(); }

    KeyRebinding* rebinding = nullptr;
};

TEST_F(KeyRebindingTest, ANewKeyAppliesAtOnceAndIsSavedForTheNextStart) {
    EXPECT_EQ(rebinding->bindingLabels[0]->Text(), "Space, Pad A");
    rebinding->Add(0);
    Key("W");
    EXPECT_EQ(Keys(Action("jump")), (std::vector<std::string>{"Space", "W", "pad:a"}));
    EXPECT_EQ(rebinding->bindingLabels[0]->Text(), "Space, W, Pad A");
    // Dash already has two pad buttons; the new one is added behind them and replaces neither.
    rebinding->Add(3);
    Pad("rightstick");
    EXPECT_EQ(Keys(Action("dash")), (std::vector<std::string>{"B", "pad:leftshoulder", "pad:rightshoulder",
                                                              "pad:rightstick"}));
    // The file holds what the page shows, and another runtime on the folder starts with it.
    std::vector<std::string> errors;
    std::optional<BindingSet> saved = BindingSet::Load(UserFile(), errors);
    ASSERT_TRUE(saved) << (errors.empty() ? "" : errors.front());
    InputSystem fresh(log);
    std::optional<BindingSet> shipped = BindingSet::Load(ShippedData() / "input" / "bindings.json", errors);
    ASSERT_TRUE(shipped);
    // The shipped bindings go in first and the user's on top. The other order would let the
    // shipped ones overwrite the user's, and without them an action missing from the user's file,
    // such as move, would have nothing to fall back on.
    fresh.ApplyBindings(*shipped);
    std::optional<BindingSet> own = LoadUserBindings(folder.Path() / "user", log);
    ASSERT_TRUE(own);
    ApplyUserBindings(*own, fresh, log);
    EXPECT_EQ(Keys(*fresh.FindAction("jump")), Keys(Action("jump")));
    EXPECT_EQ(Keys(*fresh.FindAction("dash")), Keys(Action("dash")));
    EXPECT_EQ(Keys(*fresh.FindAction("move")), Keys(Action("move"))) << "actions it does not name keep the shipped";
}

TEST_F(KeyRebindingTest, AKeyOfAnotherActionMovesOnlyAfterYes) {
    rebinding->Add(0);
    Key("J");  // attack's
    EXPECT_TRUE(Asking());
    EXPECT_EQ(rebinding->confirmText->Text(), "J is used by attack. Move it to jump?");
    // Answering no closes the panel and leaves both actions as they were, so J stays with attack.
    rebinding->ConfirmNo();
    EXPECT_FALSE(Asking());
    EXPECT_EQ(Keys(Action("jump")), (std::vector<std::string>{"Space", "pad:a"}));
    EXPECT_EQ(Keys(Action("attack")), (std::vector<std::string>{"J", "X", "pad:x"}));
    EXPECT_FALSE(std::filesystem::exists(UserFile())) << "nothing changed, nothing saved";

    // The same request, now answered with yes: J goes behind Space in jump's keys and attack is
    // left with X. One key never ends up on both actions.
    rebinding->Add(0);
    Key("J");
    rebinding->ConfirmYes();
    EXPECT_EQ(Keys(Action("jump")), (std::vector<std::string>{"Space", "J", "pad:a"}));
    EXPECT_EQ(Keys(Action("attack")), (std::vector<std::string>{"X", "pad:x"}));
    EXPECT_TRUE(std::filesystem::exists(UserFile()));
}

TEST_F(KeyRebindingTest, ListeningSkipsTheMenuKeysTheAddPressAndAFullAction) {
    // The key that pressed Add is down in Add's own frame: not the answer.
    queued.next.keys.push_back({"Return", KeyEvent::Kind::Down});
    Frames();
    rebinding->Add(0);
    // The release comes in a later frame. Row 0 must still be listening after it, so neither the
    // held key nor letting it go counts as an answer.
    queued.next.keys.push_back({"Return", KeyEvent::Kind::Up});
    Frames();
    EXPECT_EQ(rebinding->listeningRow, 0);
    Key("Escape");
    Pad("start");
    EXPECT_EQ(rebinding->listeningRow, 0) << "menu keys are never bound";
    rebinding->Cancel();
    EXPECT_FALSE(rebinding->Busy());

    rebinding->Add(1);  // attack has J and X: one more key fits, then it is full
    Key("L");
    // Attack now holds J, X, L and pad x. The page refuses a further key, so O is not bound and
    // the prompt tells the player what to do.
    rebinding->Add(1);
    Key("O");
    EXPECT_EQ(Keys(Action("attack")), (std::vector<std::string>{"J", "X", "L", "pad:x"}));
    EXPECT_NE(rebinding->prompt->Text().find("remove one first"), std::string::npos);
}

TEST_F(KeyRebindingTest, RemoveTakesTheLastAndResetBringsBackTheShippedOnes) {
    // Removal works from the end of the list, where pad buttons stand behind keys: pad a goes
    // first, then Space. The third call meets an empty action and must change nothing.
    rebinding->Remove(0);
    EXPECT_EQ(Keys(Action("jump")), (std::vector<std::string>{"Space"}));
    rebinding->Remove(0);
    rebinding->Remove(0);  // nothing left to remove
    EXPECT_EQ(rebinding->bindingLabels[0]->Text(), "-");
    ASSERT_TRUE(std::filesystem::exists(UserFile()));
    // Resetting deletes the user's file instead of writing the shipped bindings into it.
    rebinding->ResetDefaults();
    EXPECT_EQ(Keys(Action("jump")), (std::vector<std::string>{"Space", "pad:a"}));
    EXPECT_FALSE(std::filesystem::exists(UserFile()));
}

using UserBindingsFileTest = GameWorld;

TEST_F(UserBindingsFileTest, ADamagedFileIsReportedOnceAndKeptAside) {
    const std::filesystem::path user = folder.Path() / "mine";
    std::filesystem::create_directories(user);
    // Three kinds of damage: valid JSON with an unknown key name, JSON that breaks off, and an
    // empty file.
    for (const char* text : {"{\"actions\": {\"jump\": {\"kind\": \"button\", \"keys\": [\"NoSuchKey\"]}}}",
                             "{\"actions\": ", ""}) {
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the load opens the file.
        std::ofstream(user / kUserBindingsFile) << text;
        // A new log for each text, so that the count of one entry belongs to this text alone.
        Log quiet;
        quiet.SetEcho(false);
        EXPECT_FALSE(LoadUserBindings(user, quiet)) << text;
        ASSERT_EQ(quiet.Entries().size(), 1u) << text;
        EXPECT_NE(quiet.Entries()[0].message.find((user / kUserBindingsFile).string()), std::string::npos);
        EXPECT_NE(quiet.Entries()[0].message.find("kept as"), std::string::npos);
        EXPECT_FALSE(std::filesystem::exists(user / kUserBindingsFile));
        EXPECT_FALSE(LoadUserBindings(user, quiet)) << "the next start finds no file and says nothing";
        EXPECT_EQ(quiet.Entries().size(), 1u);
    }
    // Each damaged file must be kept under a name of its own; if a later one replaced an earlier
    // one, fewer than three would be left.
    int kept = 0;
    for (const auto& entry : std::filesystem::directory_iterator(user)) {
        kept += entry.path().filename().string().starts_with("bindings.json.unreadable-");
    }
    EXPECT_EQ(kept, 3);
}

TEST_F(UserBindingsFileTest, ActionsTheGameLacksOrOfAnotherKindAreSkipped) {
    std::vector<std::string> errors;
    // Only jump fits: the game has no fly, and move exists but is not a button. Skipping goes by
    // action, so the two bad entries do not cost the good one.
    std::optional<BindingSet> own = BindingSet::Parse(
        R"({"actions": {"fly": {"kind": "button", "keys": ["F"]}, "move": {"kind": "button", "keys": ["M"]},
            "jump": {"kind": "button", "keys": ["U"]}}})",
        "mine.json", errors);
    ASSERT_TRUE(own);
    ApplyUserBindings(*own, input, log);
    // The user's entry replaces the action's whole list, so Space and pad a are gone.
    EXPECT_EQ(Keys(*input.FindAction("jump")), (std::vector<std::string>{"U"}));
    EXPECT_EQ(input.FindAction("fly"), nullptr);
    EXPECT_EQ(input.FindAction("move")->Kind(), ActionKind::Value2D);
    EXPECT_TRUE(Logged(LogLevel::Warning, "\"fly\""));
    EXPECT_TRUE(Logged(LogLevel::Warning, "\"move\""));
}

}  // namespace
}  // namespace ember::test
