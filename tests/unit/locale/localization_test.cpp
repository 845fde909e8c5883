/*
 * Checks how a text id becomes the text on screen. Localization looks an id up in the selected
 * language, then in English, and at last shows the id itself, while FormatText fills numbered
 * placeholders. Other tests read string tables from JSON, compare a table with the English one,
 * and follow labels in a World through a change of language. LocalizationTest writes small English
 * and French tables to a temporary folder and LocalizedLabelTest adds a canvas to it; the fallback
 * tests rely on French lacking menu.quit and on Russian having no file.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/scene_object.hpp"
#include "platform/core/world.hpp"
#include "platform/locale/locale_file_kinds.hpp"
#include "platform/locale/localization.hpp"
#include "platform/scene/data_check.hpp"
#include "platform/scene/data_file_kinds.hpp"
#include "platform/system/log.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/rectangle.hpp"
#include "platform/ui/text_label.hpp"
#include "platform/ui/ui_system.hpp"
#include "tests/support/temp_folder.hpp"

namespace ember {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Numbers as SelectLocale takes them. They must keep pointing at fr and ru: the tests expect the
// text of fr.json after selecting 2 and a complaint about ru.json after selecting 8.
constexpr int kFrench = 2;
constexpr int kRussian = 8;

// Leaves out Info entries, so a test can list the exact problems it expects, in log order, without
// breaking on ordinary messages.
std::vector<std::string> WarningsAndErrors(const Log& log) {
    std::vector<std::string> lines;
    for (const LogEntry& line : log.Entries()) {
        if (line.level != LogLevel::Info) lines.push_back(line.message);
    }
    return lines;
}

class LocalizationTest : public ::testing::Test {
protected:
    // The members data and log already exist when this body runs. The tables are on disk before a
    // test, or a derived fixture's member, constructs its Localization.
    LocalizationTest() {
        log.SetEcho(false);
        data.Write("locale/en.json", R"({"menu.start": "Start", "map.level": "Level {0}", "menu.quit": "Quit"})");
        data.Write("locale/fr.json", R"({"menu.start": "Jouer", "map.level": "Niveau {0}"})");
    }
    test::TempFolder data{"emberline_locale"};
    Log log;
};

TEST_F(LocalizationTest, ASelectedLanguageFallsBackToEnglishThenToTheIdWithOneWarning) {
    Localization localization(data.Path(), log);
    EXPECT_EQ(localization.SelectedLocale(), kEnglishLocale);
    EXPECT_EQ(localization.Text("menu.start"), "Start");

    ASSERT_TRUE(localization.SelectLocale(kFrench));
    EXPECT_EQ(localization.Text("menu.start"), "Jouer");
    EXPECT_EQ(localization.Format("map.level", {"3"}), "Niveau 3");
    EXPECT_EQ(localization.Text("menu.quit"), "Quit");  // French lacks it
    EXPECT_EQ(localization.Text("menu.nothing"), "menu.nothing");
    // The unknown id is asked for twice but may be logged only once. The exact match below also
    // proves that falling back to English for menu.quit logs no warning.
    EXPECT_EQ(localization.Text("menu.nothing"), "menu.nothing");
    EXPECT_THAT(WarningsAndErrors(log), ElementsAre(HasSubstr("\"menu.nothing\" is in no string table")));
}

TEST_F(LocalizationTest, OnlyAKnownNumberChangesTheLanguageAndOnlyAChangeCounts) {
    Localization localization(data.Path(), log);
    ASSERT_TRUE(localization.SelectLocale(kFrench));
    const auto version = localization.Version();
    // Selecting the current language again succeeds but leaves the version alone, so the version
    // tells a real change from a repeated choice.
    EXPECT_TRUE(localization.SelectLocale(kFrench));
    EXPECT_EQ(localization.Version(), version);
    for (int outside : {-1, 10, 99}) {
        EXPECT_FALSE(localization.SelectLocale(outside)) << outside;
        // A refused number leaves the earlier choice in place; it does not reset the language to
        // English.
        EXPECT_EQ(localization.SelectedLocale(), kFrench) << outside;
    }
    EXPECT_EQ(localization.Version(), version);
}

TEST_F(LocalizationTest, AMissingTableIsLoggedWithItsFileAndShowsEnglish) {
    Localization localization(data.Path(), log);
    // Selecting succeeds even though the table cannot be read. The failure goes to the log, and
    // every lookup then falls through to English.
    ASSERT_TRUE(localization.SelectLocale(kRussian));
    EXPECT_EQ(localization.Text("menu.start"), "Start");
    EXPECT_THAT(WarningsAndErrors(log), ElementsAre(HasSubstr("ru.json: cannot be read")));
}

// Placeholders go by number, not by position: "{1} of {0}" with a and b gives "b of a". Doubled
// braces stand for single literal ones, so "{{0}}" shows as "{0}" and is not filled with the
// argument. Braces that form no numbered placeholder stay as written.
TEST(FormatText, FillsNumberedPlaceholdersAndKeepsTheRest) {
    struct Case {
        const char* text;
        std::vector<std::string> args;
        const char* shown;
    };
    const Case cases[] = {
        {"Level {0}", {"7"}, "Level 7"},
        {"{1} of {0}", {"a", "b"}, "b of a"},
        {"{0}{0}", {"x"}, "xx"},
        {"Level {1}", {"7"}, "Level {1}"},  // a missing argument shows, not vanishes
        {"{{0}} and }}", {"7"}, "{0} and }"},
        {"{x} {", {"7"}, "{x} {"},
        {"第 {0} 关", {"3"}, "第 3 关"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatText(c.text, c.args), c.shown) << c.text;
}

// One bad entry does not reject the file. For a repeated id the first value wins, so "ok.one"
// stays "One", and the messages come in file order. They use the name passed as second argument,
// not the path that is opened.
TEST(StringTableFile, EveryBadEntryIsNamedAndTheGoodOnesKept) {
    test::TempFolder data{"emberline_locale"};
    data.Write("bad.json", R"({"ok.one": "One", "ok.one": "Again", "Bad Id": "x", "ok.num": 3, "ok.two": "Two"})");
    std::vector<std::string> errors;
    StringTable table = ReadStringTable(data.Path() / "bad.json", "locale/bad.json", errors);
    EXPECT_THAT(table, ElementsAre(std::pair<const std::string, std::string>{"ok.one", "One"},
                                   std::pair<const std::string, std::string>{"ok.two", "Two"}));
    EXPECT_THAT(errors, ElementsAre(HasSubstr("locale/bad.json: id \"ok.one\": given more than once"),
                                    HasSubstr("locale/bad.json: id \"Bad Id\": use lower-case"),
                                    HasSubstr("locale/bad.json: id \"ok.num\": expected a string, got 3")));

    // A file whose top level is not an object yields an empty table and a single error.
    data.Write("list.json", R"(["Start"])");
    errors.clear();
    EXPECT_THAT(ReadStringTable(data.Path() / "list.json", "locale/list.json", errors), IsEmpty());
    EXPECT_THAT(errors, ElementsAre(HasSubstr("locale/list.json: expected an object of text ids")));
}

TEST(StringTableCheck, AnIdMissingOnEitherSideIsAWarningNamingBothFiles) {
    test::TempFolder data{"emberline_locale"};
    data.Write("locale/en.json", R"({"menu.start": "Start", "menu.quit": "Quit"})");
    data.Write("locale/de.json", R"({"menu.start": "Start", "menu.extra": "Mehr"})");
    DataFileKinds kinds;
    AddLocaleFileKinds(kinds);
    DataCheckers checkers = kinds.Checkers({data.Path(), nullptr, nullptr, {}});
    // Checkers are looked up by the path relative to the data folder, with forward slashes.
    const DataFileChecker* german = checkers.Find("locale/de.json");
    ASSERT_NE(german, nullptr);
    std::vector<std::string> problems = (*german)(data.Path() / "locale/de.json", "data/locale/de.json");
    ASSERT_EQ(problems.size(), 2u);
    // Both differences are only warnings, which are told apart by the mark at the start of the
    // message.
    for (const std::string& problem : problems) EXPECT_TRUE(problem.starts_with(kDataWarningMark)) << problem;
    EXPECT_THAT(problems[0], HasSubstr("data/locale/de.json: id \"menu.quit\" is missing; data/locale/en.json has it"));
    EXPECT_THAT(problems[1], HasSubstr("data/locale/de.json: id \"menu.extra\" is not in data/locale/en.json"));
    const DataFileChecker* english = checkers.Find("locale/en.json");
    ASSERT_NE(english, nullptr);
    // The differences are reported for the German file alone; checking English stays quiet
    // although the German table does not match it.
    EXPECT_THAT((*english)(data.Path() / "locale/en.json", "data/locale/en.json"), IsEmpty());
}

// Texts with an id follow the language: the open ones in the frame it changes, hidden ones when
// they are shown, and a text set directly stops following.
class LocalizedLabelTest : public LocalizationTest {
protected:
    // The base fixture is built before the members of this class, so the string tables exist when
    // localization is constructed.
    LocalizedLabelTest() : localization(data.Path(), log) {
        world.Provide(ui);
        world.Provide(localization);
        world.AddSystem(ui);
        canvas = &world.CreateObject("Canvas").AddComponent<Canvas>();
    }
    // Clears the scene while ui and localization are still alive. Members are destroyed in reverse
    // order, with world last, so labels left in the scene would otherwise outlive the localization
    // they follow.
    ~LocalizedLabelTest() override { world.ClearScene(); }

    TextLabel& Label(const std::string& name) {
        SceneObject& object = world.CreateObject(name, &canvas->GetObject());
        object.AddComponent<Rectangle>();
        return object.AddComponent<TextLabel>();
    }

    World world{log};
    UiSystem ui{world};
    Localization localization;
    Canvas* canvas = nullptr;
};

TEST_F(LocalizedLabelTest, EveryTextWithAnIdShowsANewLanguageAtOnce) {
    TextLabel& start = Label("Start");
    TextLabel& level = Label("Level");
    TextLabel& hidden = Label("Hidden");
    TextLabel& count = Label("Count");
    start.SetTextId("menu.start");
    level.SetTextId("map.level", {"4"});
    hidden.SetTextId("menu.start");
    count.SetTextId("menu.start");
    // Setting a text directly drops the id as well, which is why this label still shows "12" after
    // the switch to French and has an empty TextId.
    count.SetText("12");
    // Hidden after its id is set and before the language changes, so this label is inactive while
    // the others update.
    hidden.GetObject().SetActive(false);
    EXPECT_EQ(start.Text(), "Start");
    EXPECT_EQ(level.Text(), "Level 4");

    localization.SelectLocale(kFrench);
    // Labels in view take the new language during a frame, so one has to run before their texts
    // are checked.
    world.RunFrame(1.0 / 60);
    EXPECT_EQ(start.Text(), "Jouer");
    EXPECT_EQ(level.Text(), "Niveau 4");
    EXPECT_EQ(count.Text(), "12");
    EXPECT_EQ(count.TextId(), "");
    hidden.GetObject().SetActive(true);
    // No frame has run since SetActive, so the label must refresh as part of being shown.
    EXPECT_EQ(hidden.Text(), "Jouer");
}

}  // namespace
}  // namespace ember
