/*
 * Checks that credits buttons open the addresses listed for them in a table. The first test
 * presses every button against the shipped table. The others write small tables into a temporary
 * folder, most of them a full table with one entry changed or dropped, and look at how many
 * addresses survive and what the errors say. One of them also presses buttons in a hand-built
 * world, to show that a missing address stops its own button and no other.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "menus/open_url.hpp"
#include "platform/scene/asset_library.hpp"
#include "platform/system/web_address.hpp"
#include "tests/support/game_world.hpp"
#include "tests/support/temp_folder.hpp"

namespace ember::test {
namespace {

using CreditsTest = GameWorld;

TEST_F(CreditsTest, EveryCreditsButtonOpensItsOwnAddressFromTheShippedTable) {
    OpenURL& credits = Make("Credits").AddComponent<OpenURL>();
    for (std::string_view method : OpenURL::kMethods) {
        EXPECT_EQ(CallMethodByName(credits, method), "") << method;
    }
    const std::vector<std::string>& opened = runtime->Web().Opened();
    ASSERT_EQ(opened.size(), OpenURL::kMethods.size());
    // A set drops duplicates, so equal sizes mean that no two buttons open the same address.
    EXPECT_EQ(std::set<std::string>(opened.begin(), opened.end()).size(), opened.size());
    for (const std::string& url : opened) EXPECT_TRUE(IsWebAddress(url)) << url;
    // Addresses are recorded in the order of the presses, which is that of kMethods, so index 4
    // belongs to the fifth method. Reordering kMethods moves it.
    EXPECT_EQ(opened[4], "https://unifoundry.com/unifont/");  // the font's button
    EXPECT_EQ(Count(LogLevel::Error), 0);
}

/// A credits table written for the test, in a folder of its own.
class CreditsTableTest : public ::testing::Test {
protected:
    CreditsTableTest() {
        // An output stream creates a file but not its folder, so the folder has to be there before
        // Write.
        std::filesystem::create_directories(folder_ / "menus");
        log.SetEcho(false);
    }

    std::filesystem::path Write(const std::string& text) {
        std::filesystem::path file = folder_ / OpenURL::kCreditsFile;
        std::ofstream(file) << text;
        return file;
    }
    /// A full table in which entry `index` is replaced by `entry` (or dropped when empty).
    static std::string TableWith(std::size_t index, const std::string& entry) {
        // An index past the end, such as 99, matches no entry and gives the complete table.
        std::string text = "{\"credits\": [";
        for (std::size_t i = 0; i < OpenURL::kMethods.size(); ++i) {
            std::string line = i == index ? entry
                                          : "{\"method\": \"" + std::string(OpenURL::kMethods[i]) +
                                                "\", \"name\": \"n\", \"role\": \"r\", \"url\": \"https://example.org/" +
                                                std::to_string(i) + "\"}";
            if (line.empty()) continue;
            // The comma goes in front of an entry, and not after the opening bracket. Dropping the
            // first, a middle or the last entry therefore still leaves valid JSON.
            text += (text.back() == '[' ? "" : ",") + line;
        }
        return text + "]}";
    }

    test::TempFolder temp_;
    // Refers into temp_ and must stay declared after it, because members are built in order of
    // declaration.
    const std::filesystem::path& folder_ = temp_.Path();
    Log log;
};

TEST_F(CreditsTableTest, BadTablesNameTheFileTheEntryAndTheField) {
    struct Case {
        std::string text;
        std::string error;
        std::size_t addresses;
    };
    const std::string bat = "OpenURL_Bat";
    // A full table has 14 addresses. A fault inside entry 12 costs that entry alone and leaves 13,
    // while text that is no table at all gives 0.
    const Case cases[] = {
        {TableWith(99, ""), "", 14},
        {"{\"credits\": [", "parse error at line 1", 0},
        {"[]", "expected {\"credits\": [...]}", 0},
        {TableWith(12, ""), "no address for OpenURL_Bat", 13},
        {TableWith(12, "{\"method\": \"OpenURL_Bat\", \"name\": \"n\", \"role\": \"r\", \"url\": \"file:///etc/passwd\"}"),
         "credits[12]: field url: \"file:///etc/passwd\" is not an http or https address", 13},
        {TableWith(12, "{\"method\": \"OpenURL_Bat\", \"name\": \"n\", \"role\": \"r\", \"url\": 7}"),
         "credits[12]: field url: expected a non-empty string, got 7", 13},
        {TableWith(12, "{\"method\": \"OpenURL_Cat\", \"name\": \"n\", \"role\": \"r\", \"url\": \"https://x.org\"}"),
         "credits[12]: field method: no button is called \"OpenURL_Cat\"", 13},
        {TableWith(12, "{\"method\": \"OpenURL_Chibi\", \"name\": \"n\", \"role\": \"r\", \"url\": \"https://x.org\"}"),
         "credits[12]: field method: \"OpenURL_Chibi\" is listed twice", 13},
        {TableWith(12, "{\"method\": \"OpenURL_Bat\", \"url\": \"https://x.org\", \"role\": \"r\"}"),
         "credits[12]: field name: missing", 13},
        {TableWith(12, "\"OpenURL_Bat\""), "credits[12]: expected an object", 13},
    };
    for (const Case& c : cases) {
        std::filesystem::path file = Write(c.text);
        std::vector<std::string> errors;
        auto addresses = OpenURL::ReadAddresses(file, errors);
        EXPECT_EQ(addresses.size(), c.addresses) << c.text;
        if (c.error.empty()) {
            EXPECT_TRUE(errors.empty()) << c.text;
            continue;
        }
        bool found = false;
        for (const std::string& error : errors) {
            // The wanted text may stand in any of the errors. Searching backwards from position 0
            // matches only at the very start, so the same message must also begin with the file's
            // path.
            found = found || (error.find(c.error) != std::string::npos && error.rfind(file.string(), 0) == 0);
        }
        EXPECT_TRUE(found) << "wanted \"" << c.error << "\" for " << c.text;
    }
}

TEST_F(CreditsTableTest, AButtonWithoutAnAddressOpensNothingAndSaysSo) {
    Write(TableWith(12, ""));
    // Put together by hand so that the asset library reads the test's folder and not the shipped
    // data.
    World world(log);
    AssetLibrary assets(folder_);
    WebAddress web(log, false);
    world.Provide<AssetLibrary>(assets);
    world.Provide<WebAddress>(web);
    OpenURL& credits = world.CreateObject("Credits").AddComponent<OpenURL>();
    credits.OpenURL_Bat();
    // Its address ends in 13, right behind the dropped entry 12: the gap neither shifts the later
    // addresses nor disables their buttons.
    credits.OpenURL_Halvenor();
    EXPECT_EQ(web.Opened(), (std::vector<std::string>{"https://example.org/13"}));
    int missing = 0;
    for (const LogEntry& entry : log.Entries()) {
        missing += entry.level == LogLevel::Error && entry.message.find("no address for OpenURL_Bat") != std::string::npos;
    }
    EXPECT_EQ(missing, 2);  // once on reading the table, once when pressed
}

TEST_F(CreditsTableTest, AMissingTableIsAnErrorNamingTheFile) {
    std::vector<std::string> errors;
    // The folder exists but this file is never written, so only the file itself is missing.
    std::filesystem::path file = folder_ / "menus" / "none.json";
    EXPECT_TRUE(OpenURL::ReadAddresses(file, errors).empty());
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors[0], file.string() + ": cannot be read");
}

}  // namespace
}  // namespace ember::test
