#pragma once
#include "platform/ui/font_metrics.hpp"

namespace ember {

/// The metrics of the game's font (GNU Unifont) without loading it: a 16-pixel cell, 8 pixels
/// wide for most characters and 16 for East Asian wide ones (CJK, kana, Hangul, full-width forms),
/// 14 above the baseline and 2 below, all scaled by fontSize / 16. Controls, combining marks and
/// zero-width characters take no room and draw nothing.
class UnifontMetrics final : public FontMetrics {
public:
    float Advance(char32_t codePoint, float fontSize) const override;
    bool Draws(char32_t codePoint) const override;
    float Ascent(float fontSize) const override { return fontSize * (14.0f / 16.0f); }
    float Descent(float fontSize) const override { return fontSize * (2.0f / 16.0f); }

    /// East Asian wide or full-width: two cells.
    static bool IsWide(char32_t codePoint);
    /// No cell at all.
    static bool IsZeroWidth(char32_t codePoint);
    /// Room but no ink (spaces of every width).
    static bool IsSpace(char32_t codePoint);
};

}  // namespace ember
