/*
 * Vets an address and hands it to the system's browser, or only logs it when the service runs
 * without one. Each address passes the same check first: a known scheme, then something that can
 * start a host, and no spaces or control bytes. The check's wrapper logs a refusal, so callers
 * just return false. The service records an address only after it was opened or logged.
 */
#include "platform/system/web_address.hpp"

#include <SDL_error.h>
#include <SDL_misc.h>

#include <algorithm>
#include <cctype>

#include "platform/system/log.hpp"

namespace ember {
namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

std::string_view AfterScheme(std::string_view url) {
    for (std::string_view scheme : {"https://", "http://"}) {
        if (StartsWithNoCase(url, scheme)) return url.substr(scheme.size());
    }
    return {};
}

// Spaces and control characters never belong in an address; one that has them is not what the
// credits meant to open.
bool PlainCharacters(std::string_view url) {
    // The unsigned cast matters: where char is signed, a UTF-8 byte such as 0xC3 would be negative
    // and count as a control character.
    return std::none_of(url.begin(), url.end(), [](char c) {
        auto byte = static_cast<unsigned char>(c);
        return byte <= 0x20 || byte == 0x7F;
    });
}

/// The log's quoted form of an address: control characters would break the log line.
std::string Shown(std::string_view url) {
    std::string shown;
    for (char c : url.substr(0, 200)) shown += static_cast<unsigned char>(c) < 0x20 || c == 0x7F ? '?' : c;
    return "\"" + shown + (url.size() > 200 ? "...\"" : "\"");
}

bool Accept(std::string_view url, Log& log) {
    if (IsWebAddress(url)) return true;
    log.Error("web address " + Shown(url) + " refused: only http:// and https:// addresses with a host are opened");
    return false;
}

}  // namespace

bool IsWebAddress(std::string_view url) {
    std::string_view rest = AfterScheme(url);
    return !rest.empty() && rest.front() != '/' && rest.front() != '?' && rest.front() != '#' &&
           PlainCharacters(url);
}

bool OpenWebAddress(std::string_view url, Log& log) {
    if (!Accept(url, log)) return false;
    // SDL needs a null-terminated string, which a string_view does not promise.
    std::string text(url);
    if (SDL_OpenURL(text.c_str()) != 0) {
        log.Error("web address " + Shown(url) + " did not open (" + SDL_GetError() + ")");
        return false;
    }
    return true;
}

bool WebAddress::Open(std::string_view url) {
    bool done;
    if (openBrowser_) {
        done = OpenWebAddress(url, log_);
    } else {
        done = Accept(url, log_);
        if (done) log_.Info("would open " + std::string(url));
    }
    if (done) opened_.emplace_back(url);
    return done;
}

}  // namespace ember
