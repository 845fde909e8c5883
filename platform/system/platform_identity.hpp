#pragma once
#include <optional>
#include <string_view>

namespace ember {

/// The platforms the game knows how to behave on.
enum class RuntimePlatform { Linux, Windows, MacOS, Android, IOS };

/// The platform this binary was built for.
RuntimePlatform BuildPlatform();

/// The command line's spelling: "linux", "windows", "macos", "android" or "ios".
std::string_view PlatformName(RuntimePlatform platform);
/// Reads the command line's spelling back, exactly as PlatformName writes it (lower case, no spaces);
/// anything else is nullopt.
std::optional<RuntimePlatform> ParsePlatformName(std::string_view name);

/// Which platform the game believes it runs on: the build's own unless overridden (`--platform`),
/// so a desktop run can behave as a phone for testing.
class PlatformIdentity final {
  public:
    PlatformIdentity() : platform_(BuildPlatform()) {}
    explicit PlatformIdentity(RuntimePlatform platform) : platform_(platform) {}

    RuntimePlatform Platform() const { return platform_; }
    void Override(RuntimePlatform platform) { platform_ = platform; }
    /// True on Android and iOS.
    bool IsMobile() const {
        return platform_ == RuntimePlatform::Android || platform_ == RuntimePlatform::IOS;
    }

  private:
    RuntimePlatform platform_;
};

}  // namespace ember
