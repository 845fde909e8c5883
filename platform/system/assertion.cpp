/*
 * Turns a broken assertion into one call of a replaceable, process-wide handler and aborts if that
 * handler returns. A handler that throws leaves AssertionFailed before the abort is reached.
 */
#include "platform/system/assertion.hpp"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace ember {
namespace {

void WriteToStderr(const AssertionFailure& failure) {
    const std::string line = FormatAssertionFailure(failure);
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
}

std::atomic<AssertionHandler> handler{&WriteToStderr};

}  // namespace

AssertionHandler SetAssertionHandler(AssertionHandler replacement) {
    // Null is swapped for the default here, so the stored pointer is never null and
    // AssertionFailed can call it unchecked.
    return handler.exchange(replacement ? replacement : &WriteToStderr);
}

std::string FormatAssertionFailure(const AssertionFailure& failure) {
    return std::string(failure.file) + ":" + std::to_string(failure.line) + ": assertion failed (" +
           failure.condition + "): " + std::string(failure.message);
}

void AssertionFailed(const char* condition, std::string_view message, const char* file, int line) {
    handler.load()(AssertionFailure{condition, message, file, line});
    // Carrying on past a broken assumption would only move the fault somewhere harder to find.
    std::abort();
}

}  // namespace ember
