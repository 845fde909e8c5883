/*
 * Works out character widths from two range tables and the font size alone, with no glyph data.
 * Advance and Draws share the same classification, so a character that takes no room also draws
 * nothing, while a space takes room without drawing.
 */
#include "platform/ui/unifont_metrics.hpp"

#include <algorithm>
#include <iterator>

namespace ember {

namespace {

struct Range {
    char32_t first;
    char32_t last;
};

// East Asian Wide and Fullwidth blocks, in order.
constexpr Range kWide[] = {
    {0x1100, 0x115F},   {0x231A, 0x231B},   {0x2E80, 0x303E},   {0x3041, 0x33FF}, {0x3400, 0x4DBF},
    {0x4E00, 0x9FFF},   {0xA000, 0xA4CF},   {0xA960, 0xA97F},   {0xAC00, 0xD7A3}, {0xF900, 0xFAFF},
    {0xFE10, 0xFE19},   {0xFE30, 0xFE6F},   {0xFF00, 0xFF60},   {0xFFE0, 0xFFE6}, {0x1F300, 0x1F64F},
    {0x1F900, 0x1F9FF}, {0x20000, 0x2FFFD}, {0x30000, 0x3FFFD},
};

// InRanges does a binary search, so this table and kWide must stay sorted and free of overlaps.
constexpr Range kZeroWidth[] = {
    {0x0000, 0x001F}, {0x007F, 0x009F}, {0x0300, 0x036F}, {0x0483, 0x0489}, {0x0591, 0x05BD},
    {0x1AB0, 0x1AFF}, {0x1DC0, 0x1DFF}, {0x200B, 0x200F}, {0x2028, 0x202E}, {0x2060, 0x2064},
    {0x20D0, 0x20FF}, {0xFE00, 0xFE0F}, {0xFE20, 0xFE2F}, {0xFEFF, 0xFEFF},
};

template <std::size_t N>
bool InRanges(const Range (&ranges)[N], char32_t c) {
    // Finds the first range starting after `c`; only the one before it can hold `c`. For U+3040 in
    // kWide that is 2E80 to 303E, which ends too early, so the answer is false.
    auto it = std::upper_bound(std::begin(ranges), std::end(ranges), c,
                               [](char32_t value, const Range& range) { return value < range.first; });
    return it != std::begin(ranges) && c <= std::prev(it)->last;
}

}  // namespace

bool UnifontMetrics::IsWide(char32_t c) { return InRanges(kWide, c); }

bool UnifontMetrics::IsZeroWidth(char32_t c) { return InRanges(kZeroWidth, c); }

// U+3000 also lies in kWide, so it advances two cells yet draws nothing.
bool UnifontMetrics::IsSpace(char32_t c) {
    return c == U' ' || c == 0x00A0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}

float UnifontMetrics::Advance(char32_t c, float fontSize) const {
    if (IsZeroWidth(c)) return 0;
    float cells = IsWide(c) ? 2.0f : 1.0f;
    // A cell is half the font size: at 16 a narrow character advances 8 and a wide one 16.
    return cells * fontSize * 0.5f;
}

bool UnifontMetrics::Draws(char32_t c) const { return !IsZeroWidth(c) && !IsSpace(c); }

}  // namespace ember
