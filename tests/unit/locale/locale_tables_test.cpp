// The shipped string tables: every language has every text, and each translation keeps the
// placeholders its English text fills in.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <set>
#include <string>

#include "platform/locale/locales.hpp"
#include "platform/locale/string_table.hpp"

namespace ember {
namespace {

// Without the environment variable the data folder is looked for under the current directory, so
// the tests then depend on where they are started.
std::filesystem::path DataRoot() {
    const char* source = std::getenv("EMBERLINE_SOURCE_DIR");
    return std::filesystem::path(source ? source : ".") / "data";
}

// A read problem fails the calling test with the file's path but does not stop it; whatever was
// read is still returned.
StringTable Shipped(std::string_view code) {
    std::vector<std::string> errors;
    std::filesystem::path file = StringTableFile(DataRoot(), code);
    StringTable table = ReadStringTable(file, file.string(), errors);
    EXPECT_THAT(errors, ::testing::IsEmpty()) << file;
    return table;
}

// A multiset ignores order, so a translation may move {1} ahead of {0}, but it keeps counts:
// "{0}{0}" does not match "{0}".
std::multiset<std::string> Placeholders(const std::string& text) {
    static const std::regex placeholder(R"(\{[0-9]+\})");
    std::multiset<std::string> found;
    for (std::sregex_iterator it(text.begin(), text.end(), placeholder), end; it != end; ++it) found.insert(it->str());
    return found;
}

TEST(ShippedStringTables, EveryLocaleTableHasEveryKey) {
    const StringTable english = Shipped("en");
    // Two empty tables would pass both checks below, so an empty English table has to stop the
    // test first.
    ASSERT_FALSE(english.empty());
    for (const LocaleInfo& locale : kLocales) {
        const StringTable table = Shipped(locale.code);
        // Both directions are needed: the first finds ids the translation lacks, the second ids
        // that English lacks.
        EXPECT_THAT(MissingIds(table, english), ::testing::IsEmpty()) << locale.code << " lacks these ids";
        EXPECT_THAT(MissingIds(english, table), ::testing::IsEmpty()) << locale.code << " has ids English lacks";
    }
}

TEST(ShippedStringTables, TranslationsKeepTheirPlaceholdersAndNoneIsEmpty) {
    const StringTable english = Shipped("en");
    for (const LocaleInfo& locale : kLocales) {
        for (const auto& [id, text] : Shipped(locale.code)) {
            EXPECT_FALSE(text.empty()) << locale.code << " " << id;
            auto source = english.find(id);
            // Ids unknown to English have nothing to compare with here; the test above reports
            // them.
            if (source == english.end()) continue;
            EXPECT_EQ(Placeholders(text), Placeholders(source->second)) << locale.code << " " << id;
        }
    }
}

TEST(ShippedStringTables, EveryStoryHasThreeParagraphsInCarriageReturnLineFeeds) {
    for (const LocaleInfo& locale : kLocales) {
        const std::string story = Shipped(locale.code).at("story.text");
        std::size_t breaks = 0;
        // Each search resumes four characters on, just past the break it found, so no break counts
        // twice. Two breaks separate three paragraphs.
        for (std::size_t at = story.find("\r\n\r\n"); at != std::string::npos; at = story.find("\r\n\r\n", at + 4)) ++breaks;
        EXPECT_EQ(breaks, 2u) << locale.code;
        // A bare line feed would break the line without the carriage return the paragraphs use.
        EXPECT_EQ(std::count(story.begin(), story.end(), '\n'), std::count(story.begin(), story.end(), '\r'))
            << locale.code;
    }
}

}  // namespace
}  // namespace ember
