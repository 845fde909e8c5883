#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace ember {

/// How much of a text from outside a message quotes: a file may hold a token of any length, and
/// echoing it whole would flood the log, the report and the terminal.
inline constexpr std::size_t kQuotedPrefixBytes = 200;

/// text in double quotes; a longer one as its first kQuotedPrefixBytes (cut between UTF-8
/// characters), an ellipsis and its length: "Canvas/aaaa…" (100000000 bytes).
std::string QuotedPrefix(std::string_view text);
/// The same without the quotes, for messages that show a path as it is.
std::string ShortPrefix(std::string_view text);

}  // namespace ember
