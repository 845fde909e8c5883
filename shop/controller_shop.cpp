/*
 * Puts the skin shop's names on a shared ShopPanel. What sets this shop apart is the kSkinShop
 * description and the six field addresses given to the constructor; from then on the panel does
 * the work for the button, the arrows and the enable and start callbacks.
 */
#include "shop/controller_shop.hpp"

#include "platform/core/scene_object.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/ui/text_label.hpp"
#include "shop/shop_kind.hpp"

namespace ember {

// The first address is the list of display objects, and the remaining five are the labels, the
// button and the coin icon, in the panel's order.
ControllerShop::ControllerShop()
    : panel_(kSkinShop, *this, {&skins, &textButtom, &totalCoins, &cost, &buttonSkin, &costIcon}) {}

// These strings are separate from the C++ names, so renaming a member does not rename what is
// registered.
void ControllerShop::Describe(TypeBuilder<ControllerShop>& t) {
    t.Field("skins", &ControllerShop::skins)
        .Field("textButtom", &ControllerShop::textButtom)
        .Field("totalCoins", &ControllerShop::totalCoins)
        .Field("cost", &ControllerShop::cost)
        .Field("costIcon", &ControllerShop::costIcon)
        .Field("buttonSkin", &ControllerShop::buttonSkin)
        .Method("SetSkin", &ControllerShop::SetSkin)
        .Method("InicialSkin", &ControllerShop::InicialSkin)
        .Method("EquipSkin", &ControllerShop::EquipSkin)
        .Method("CheckValue", &ControllerShop::CheckValue)
        .Method("showDetails", &ControllerShop::showDetails)
        .Method("NextSkin", &ControllerShop::NextSkin)
        .Method("PreviousSkin", &ControllerShop::PreviousSkin);
}

void ControllerShop::SetSkin(int number) {
    panel_.Show(number);
}
void ControllerShop::InicialSkin() {
    panel_.Act();
}
void ControllerShop::BuySkin(int value, int selected) {
    panel_.Buy(value, selected);
}
void ControllerShop::EquipSkin(int selected) {
    panel_.Equip(selected);
}
void ControllerShop::CheckValue() {
    panel_.CheckValue();
}
void ControllerShop::showDetails(int number) {
    panel_.ShowDetails(number);
}
void ControllerShop::NextSkin() {
    panel_.Browse(1);
}
void ControllerShop::PreviousSkin() {
    panel_.Browse(-1);
}
void ControllerShop::OnEnable() {
    panel_.OnShown();
}
void ControllerShop::OnStart() {
    panel_.OnFirstStart();
}

EMBER_REGISTER_COMPONENT(ControllerShop);

}  // namespace ember
