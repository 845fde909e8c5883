#pragma once
#include <string>
#include <string_view>

namespace ember {

/// A broken EMBER_ASSERT: where it stands and what it says.
struct AssertionFailure {
    const char* condition;
    std::string_view message;
    const char* file;
    int line;
};

/// Called with every broken assertion. It may log and return (the program then stops) or throw
/// (tests do, to see an assertion fire without ending the test program).
using AssertionHandler = void (*)(const AssertionFailure& failure);

/// Installs `handler` (nullptr: the default, which writes the place, the condition and the message
/// to stderr) and returns the one it replaces.
AssertionHandler SetAssertionHandler(AssertionHandler handler);

/// The "file:line: assertion failed (condition): message" line the default handler writes.
std::string FormatAssertionFailure(const AssertionFailure& failure);

/// Hands the failure to the handler; if the handler returns, the program stops.
[[noreturn]] void AssertionFailed(const char* condition, std::string_view message, const char* file,
                                  int line);

}  // namespace ember

/// Checks a condition the code relies on, in every build type (unlike assert, which NDEBUG, and so
/// the default RelWithDebInfo build, turns off). `message` says what was expected; it is only
/// evaluated when the check fails.
#define EMBER_ASSERT(condition, message)                                         \
    do {                                                                         \
        if (!(condition)) [[unlikely]]                                           \
            ::ember::AssertionFailed(#condition, (message), __FILE__, __LINE__); \
    } while (false)
