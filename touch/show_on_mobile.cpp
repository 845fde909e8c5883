/*
 * Sets its object active or inactive once, at start, by whether the platform is mobile; a world
 * without a PlatformIdentity is judged by a default-built one.
 */
#include "touch/show_on_mobile.hpp"

#include "platform/core/scene_object.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/system/platform_identity.hpp"

namespace ember {

void ShowOnMobile::Describe(TypeBuilder<ShowOnMobile>&) {}

void ShowOnMobile::OnStart() {
    const PlatformIdentity* identity = GetWorld().Find<PlatformIdentity>();
    const bool mobile = identity ? identity->IsMobile() : PlatformIdentity().IsMobile();
    GetObject().SetActive(mobile);
}

EMBER_REGISTER_COMPONENT(ShowOnMobile);

}  // namespace ember
