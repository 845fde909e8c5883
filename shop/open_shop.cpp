/*
 * Switches to the shop scene: Open, registered by name, asks the world's SceneManager to load the
 * scene that ShopScreen names.
 */
#include "shop/open_shop.hpp"

#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/scene/scene_manager.hpp"
#include "shop/shop_screen.hpp"

namespace ember {

void OpenShop::Describe(TypeBuilder<OpenShop>& t) {
    t.Method("Open", &OpenShop::Open);
}

void OpenShop::Open() {
    GetWorld().Get<SceneManager>().LoadScene(ShopScreen::kShopScene);
}

EMBER_REGISTER_COMPONENT(OpenShop);

}  // namespace ember
