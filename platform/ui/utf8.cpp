#include "platform/ui/utf8.hpp"

namespace ember {

namespace {

struct LeadInfo {
    int length;       // bytes in the whole sequence, 0 for a byte that cannot lead
    unsigned char lo;  // the range the second byte must fall in: this excludes overlong
    unsigned char hi;  // forms, surrogates and values beyond U+10FFFF
    char32_t bits;    // the lead byte's payload
};

LeadInfo Lead(unsigned char byte) {
    if (byte < 0x80) return {1, 0, 0, byte};
    if (byte < 0xC2) return {0, 0, 0, 0};  // continuation bytes, and C0/C1 (always overlong)
    if (byte < 0xE0) return {2, 0x80, 0xBF, byte & 0x1Fu};
    if (byte == 0xE0) return {3, 0xA0, 0xBF, 0};
    if (byte == 0xED) return {3, 0x80, 0x9F, 0x0D};
    if (byte < 0xF0) return {3, 0x80, 0xBF, byte & 0x0Fu};
    if (byte == 0xF0) return {4, 0x90, 0xBF, 0};
    if (byte < 0xF4) return {4, 0x80, 0xBF, byte & 0x07u};
    if (byte == 0xF4) return {4, 0x80, 0x8F, 4};
    return {0, 0, 0, 0};
}

// Decodes one character at `i`, advancing it past what was used.
char32_t DecodeOne(std::string_view text, std::size_t& i) {
    LeadInfo lead = Lead(static_cast<unsigned char>(text[i++]));
    if (lead.length == 0) return kReplacementCharacter;
    char32_t value = lead.bits;
    for (int k = 1; k < lead.length; ++k) {
        if (i >= text.size()) return kReplacementCharacter;
        auto byte = static_cast<unsigned char>(text[i]);
        unsigned char lo = k == 1 ? lead.lo : 0x80;
        unsigned char hi = k == 1 ? lead.hi : 0xBF;
        // Leave the offending byte for the next character: it may start one.
        if (byte < lo || byte > hi) return kReplacementCharacter;
        value = (value << 6) | (byte & 0x3Fu);
        ++i;
    }
    return value;
}

}  // namespace

void DecodeUtf8(std::string_view text, std::u32string& out) {
    std::size_t i = 0;
    while (i < text.size()) out.push_back(DecodeOne(text, i));
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    DecodeUtf8(text, out);
    return out;
}

void AppendUtf8(char32_t c, std::string& out) {
    if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) c = kReplacementCharacter;
    auto put = [&](char32_t byte) { out.push_back(static_cast<char>(byte)); };
    if (c < 0x80) {
        put(c);
    } else if (c < 0x800) {
        put(0xC0 | (c >> 6));
        put(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        put(0xE0 | (c >> 12));
        put(0x80 | ((c >> 6) & 0x3F));
        put(0x80 | (c & 0x3F));
    } else {
        put(0xF0 | (c >> 18));
        put(0x80 | ((c >> 12) & 0x3F));
        put(0x80 | ((c >> 6) & 0x3F));
        put(0x80 | (c & 0x3F));
    }
}

}  // namespace ember
