#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace ember {

/// How many UTF-16 units the UTF-8 `text` takes: characters beyond U+FFFF count two. Typed texts
/// count their progress this way, so a story reads the same on every platform that counts so.
std::size_t Utf16Length(std::string_view text);

/// The UTF-8 text of the characters that lie wholly within the first `units` UTF-16 units of
/// `text`. A character of two units shows once both are reached; half of one is never returned,
/// since UTF-8 cannot hold it.
std::string Utf16Prefix(std::string_view text, std::size_t units);

}  // namespace ember
