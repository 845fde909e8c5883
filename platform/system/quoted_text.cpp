/*
 * Shortens long text for messages without splitting a UTF-8 character, and appends the full byte
 * count.
 */
#include "platform/system/quoted_text.hpp"

namespace ember {

std::string ShortPrefix(std::string_view text) {
    if (text.size() <= kQuotedPrefixBytes) return std::string(text);
    // text[cut] is the first byte dropped: when one character fills bytes 199 to 201, cut steps
    // back from 200 to 199.
    std::size_t cut = kQuotedPrefixBytes;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return std::string(text.substr(0, cut)) + "\u2026 (" + std::to_string(text.size()) + " bytes)";
}

std::string QuotedPrefix(std::string_view text) {
    if (text.size() <= kQuotedPrefixBytes) return "\"" + std::string(text) + "\"";
    std::size_t cut = kQuotedPrefixBytes;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return "\"" + std::string(text.substr(0, cut)) + "\u2026\" (" + std::to_string(text.size()) + " bytes)";
}

}  // namespace ember
