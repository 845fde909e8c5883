/*
 * Measures and cuts UTF-8 text in UTF-16 units, working on decoded code points so that both
 * functions count alike.
 */
#include "platform/ui/utf16.hpp"

#include "platform/ui/utf8.hpp"

namespace ember {

namespace {
std::size_t UnitsOf(char32_t c) { return c > 0xFFFF ? 2 : 1; }
}  // namespace

std::size_t Utf16Length(std::string_view text) {
    std::size_t units = 0;
    for (char32_t c : DecodeUtf8(text)) units += UnitsOf(c);
    return units;
}

std::string Utf16Prefix(std::string_view text, std::size_t units) {
    std::string out;
    std::size_t taken = 0;
    for (char32_t c : DecodeUtf8(text)) {
        taken += UnitsOf(c);
        // With units = 2, a letter followed by a two-unit character gives just the letter.
        if (taken > units) break;
        AppendUtf8(c, out);
    }
    return out;
}

}  // namespace ember
