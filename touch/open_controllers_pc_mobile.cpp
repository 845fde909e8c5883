/*
 * Chooses between the touch page and the keyboard page when the player opens the controls menu.
 * The choice rests on the platform the world reports, and the chosen page is activated before the
 * menu panel is hidden.
 */
#include "touch/open_controllers_pc_mobile.hpp"

#include "platform/core/scene_object.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/system/platform_identity.hpp"

namespace ember {

void OpenControllersPcMobile::Describe(TypeBuilder<OpenControllersPcMobile>& t) {
    t.Field("ControlsPc", &OpenControllersPcMobile::ControlsPc)
        .Field("ControlsMobile", &OpenControllersPcMobile::ControlsMobile)
        .Field("Panel", &OpenControllersPcMobile::Panel)
        .Method("ChoosePlatform", &OpenControllersPcMobile::ChoosePlatform);
}

void OpenControllersPcMobile::ChoosePlatform() {
    const PlatformIdentity* identity = GetWorld().Find<PlatformIdentity>();
    // A world without a PlatformIdentity falls back to the platform the program was built for.
    const RuntimePlatform platform = identity ? identity->Platform() : BuildPlatform();
    // Only the two phone platforms get the touch page; every desktop, named or not, the keyboard's.
    const bool phone = platform == RuntimePlatform::Android || platform == RuntimePlatform::IOS;
    // On Android this activates ControlsMobile, on a desktop ControlsPc. If that page isn't set,
    // the panel below is still closed.
    if (SceneObject* page = phone ? ControlsMobile.Get() : ControlsPc.Get()) page->SetActive(true);
    if (Panel) Panel->SetActive(false);
}

EMBER_REGISTER_COMPONENT(OpenControllersPcMobile);

}  // namespace ember
