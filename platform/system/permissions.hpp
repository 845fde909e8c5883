#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace ember {

class Log;
class PlatformIdentity;

/// Run-time permission requests of a phone. Nothing in the game waits for the answer. Off a phone
/// a request is only logged ("would ask for permission ..."), so the order of the calls is visible
/// in reports; until the phone build exists no permission reads as granted.
class Permissions final {
public:
    /// Both must outlive this.
    Permissions(const PlatformIdentity& platform, Log& log) : platform_(platform), log_(log) {}

    bool IsGranted(std::string_view permission) const;
    void Request(std::string_view permission);
    /// Every request made, in order.
    const std::vector<std::string>& Requested() const { return requested_; }

private:
    const PlatformIdentity& platform_;
    Log& log_;
    std::vector<std::string> requested_;
};

}  // namespace ember
