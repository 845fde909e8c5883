/*
 * Keeps a record of permission requests and logs each one; asking never changes the answer, which
 * stays no.
 */
#include "platform/system/permissions.hpp"

#include "platform/system/log.hpp"
#include "platform/system/platform_identity.hpp"

namespace ember {

bool Permissions::IsGranted(std::string_view) const { return false; }

void Permissions::Request(std::string_view permission) {
    // Repeated requests are kept as separate entries.
    requested_.emplace_back(permission);
    log_.Info("would ask for permission " + std::string(permission) + " (on " +
              std::string(PlatformName(platform_.Platform())) + ", no system dialog in this build)");
}

}  // namespace ember
