/*
 * Picks the platform at compile time from predefined macros and converts platforms to and from
 * names, with both lookups scanning the same table.
 */
#include "platform/system/platform_identity.hpp"

#include <array>
#include <utility>

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

namespace ember {

namespace {

// A platform without a row here would be named "unknown" and could not be parsed.
constexpr std::array<std::pair<RuntimePlatform, std::string_view>, 5> kNames = {{
    {RuntimePlatform::Linux, "linux"},
    {RuntimePlatform::Windows, "windows"},
    {RuntimePlatform::MacOS, "macos"},
    {RuntimePlatform::Android, "android"},
    {RuntimePlatform::IOS, "ios"},
}};

}  // namespace

RuntimePlatform BuildPlatform() {
// Android defines __linux__ too, so it is asked first.
#if defined(__ANDROID__)
    return RuntimePlatform::Android;
#elif defined(_WIN32)
    return RuntimePlatform::Windows;
#elif defined(__APPLE__) && TARGET_OS_IPHONE
    // Tested before plain __APPLE__, which is defined on macOS too.
    return RuntimePlatform::IOS;
#elif defined(__APPLE__)
    return RuntimePlatform::MacOS;
#else
    // Every target not matched above counts as Linux.
    return RuntimePlatform::Linux;
#endif
}

std::string_view PlatformName(RuntimePlatform platform) {
    for (const auto& [known, name] : kNames) {
        if (known == platform) return name;
    }
    return "unknown";
}

// The match is exact and case-sensitive: "Linux" gives nullopt, and so does "unknown".
std::optional<RuntimePlatform> ParsePlatformName(std::string_view name) {
    for (const auto& [platform, known] : kNames) {
        if (known == name) return platform;
    }
    return std::nullopt;
}

}  // namespace ember
