#include <gtest/gtest.h>

#include <string>

#include "platform/ui/utf16.hpp"

namespace ember {
namespace {

// Typed texts count in UTF-16 units: a character beyond U+FFFF takes two and appears whole.
TEST(Utf16, CountsUnitsAndCutsOnlyBetweenWholeCharacters) {
    const std::string text = "A\xE4\xB8\x96\xF0\x9F\x90\x89" "b\r\n";  // A 世 🐉 b CR LF
    EXPECT_EQ(Utf16Length(text), 7u);
    struct Case {
        std::size_t units;
        std::string prefix;
    };
    const Case cases[] = {
        {0, ""},
        {1, "A"},
        {2, "A\xE4\xB8\x96"},
        {3, "A\xE4\xB8\x96"},  // half the dragon: not yet
        {4, "A\xE4\xB8\x96\xF0\x9F\x90\x89"},
        {7, text},
        {99, text},
    };
    for (const Case& c : cases) EXPECT_EQ(Utf16Prefix(text, c.units), c.prefix) << c.units;
    EXPECT_EQ(Utf16Length(""), 0u);
}

}  // namespace
}  // namespace ember
