#pragma once

namespace ember {

/// The sizes text layout needs from a font, in pixels at a given font size (the em height).
/// The headless front uses UnifontMetrics; the windowed front plugs in the loaded font's own.
class FontMetrics {
public:
    virtual ~FontMetrics() = default;
    /// How far the pen moves past `codePoint`, >= 0; 0 for characters that take no room.
    virtual float Advance(char32_t codePoint, float fontSize) const = 0;
    /// Whether `codePoint` puts ink on the screen (spaces and controls do not).
    virtual bool Draws(char32_t codePoint) const = 0;
    /// Height of a glyph cell above the baseline, > 0.
    virtual float Ascent(float fontSize) const = 0;
    /// Depth of a glyph cell below the baseline, >= 0.
    virtual float Descent(float fontSize) const = 0;
    /// Baseline-to-baseline distance of single-spaced lines.
    virtual float LineHeight(float fontSize) const { return Ascent(fontSize) + Descent(fontSize); }
};

}  // namespace ember
