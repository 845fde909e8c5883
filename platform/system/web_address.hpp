#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace ember {

class Log;

/// True for an address the game hands to the system's browser: "http://" or "https://" (letter
/// case ignored) followed by a host, with no spaces or control characters anywhere.
bool IsWebAddress(std::string_view url);

/// Opens `url` in the system's browser. Anything but an http or https address is refused with an
/// error in `log`, since the browser would otherwise open local files or run scripts; a browser
/// that does not start is an error too. True when the browser was asked.
bool OpenWebAddress(std::string_view url, Log& log);

/// Opens web addresses for the game (the credits' links): a world service. A run without a
/// window opens nothing: it checks the address the same way and logs "would open <url>" at info.
class WebAddress final {
public:
    /// `openBrowser` false for headless runs; `log` must outlive the service.
    WebAddress(Log& log, bool openBrowser) : log_(log), openBrowser_(openBrowser) {}

    /// Opens (or, headless, logs) `url`; false when it was refused or the browser did not start.
    bool Open(std::string_view url);

    void SetOpenBrowser(bool openBrowser) { openBrowser_ = openBrowser; }
    bool OpensBrowser() const { return openBrowser_; }
    /// Addresses asked for and accepted, opened or logged, in order.
    const std::vector<std::string>& Opened() const { return opened_; }

private:
    Log& log_;
    bool openBrowser_;
    std::vector<std::string> opened_;
};

}  // namespace ember
