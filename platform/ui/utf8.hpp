#pragma once
#include <string>
#include <string_view>

namespace ember {

/// The code point every malformed piece of UTF-8 decodes to.
inline constexpr char32_t kReplacementCharacter = 0xFFFD;

/// Decodes UTF-8 text into code points, appending to `out`. Malformed input never stops the
/// decoding: each maximal ill-formed piece (a stray continuation byte, a truncated sequence, an
/// overlong form, a surrogate, a value beyond U+10FFFF) becomes one U+FFFD and decoding goes on
/// at the next byte that could start a character.
void DecodeUtf8(std::string_view text, std::u32string& out);
std::u32string DecodeUtf8(std::string_view text);
/// Appends the UTF-8 form of `codePoint`; surrogates and values beyond U+10FFFF become U+FFFD.
void AppendUtf8(char32_t codePoint, std::string& out);

}  // namespace ember
