/*
 * Puts the weapon shop's names on a shared ShopPanel, which is built with kWeaponShop for the
 * prices and store keys and with this component's fields for the display. The methods add no
 * checks of their own: arguments go to the panel unchanged, and browsing is a step of 1 or -1.
 */
#include "shop/controllador_weapon.hpp"

#include "platform/core/scene_object.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/ui/text_label.hpp"
#include "shop/shop_kind.hpp"

namespace ember {

// panel_ is declared last in the class, so the fields whose addresses it takes here are already
// constructed. Moving it above them would change that order.
ControlladorWeapon::ControlladorWeapon()
    : panel_(kWeaponShop, *this, {&weapons, &textButtom, &totalCoins, &cost, &buttonWeapon, &costIcon}) {}

// BuyWeapon is not among the registered names, so a purchase started by name goes through
// InicialWeapon, which leaves the choice of action to the panel.
void ControlladorWeapon::Describe(TypeBuilder<ControlladorWeapon>& t) {
    t.Field("weapons", &ControlladorWeapon::weapons)
        .Field("textButtom", &ControlladorWeapon::textButtom)
        .Field("totalCoins", &ControlladorWeapon::totalCoins)
        .Field("cost", &ControlladorWeapon::cost)
        .Field("costIcon", &ControlladorWeapon::costIcon)
        .Field("buttonWeapon", &ControlladorWeapon::buttonWeapon)
        .Method("SetWeapon", &ControlladorWeapon::SetWeapon)
        .Method("InicialWeapon", &ControlladorWeapon::InicialWeapon)
        .Method("EquipWeapon", &ControlladorWeapon::EquipWeapon)
        .Method("CheckValue", &ControlladorWeapon::CheckValue)
        .Method("showDetails", &ControlladorWeapon::showDetails)
        .Method("NextWeapon", &ControlladorWeapon::NextWeapon)
        .Method("PreviousWeapon", &ControlladorWeapon::PreviousWeapon);
}

void ControlladorWeapon::SetWeapon(int number) {
    panel_.Show(number);
}
void ControlladorWeapon::InicialWeapon() {
    panel_.Act();
}
void ControlladorWeapon::BuyWeapon(int value, int selected) {
    panel_.Buy(value, selected);
}
void ControlladorWeapon::EquipWeapon(int selected) {
    panel_.Equip(selected);
}
void ControlladorWeapon::CheckValue() {
    panel_.CheckValue();
}
void ControlladorWeapon::showDetails(int number) {
    panel_.ShowDetails(number);
}
void ControlladorWeapon::NextWeapon() {
    panel_.Browse(1);
}
void ControlladorWeapon::PreviousWeapon() {
    panel_.Browse(-1);
}
void ControlladorWeapon::OnEnable() {
    panel_.OnShown();
}
void ControlladorWeapon::OnStart() {
    panel_.OnFirstStart();
}

EMBER_REGISTER_COMPONENT(ControlladorWeapon);

}  // namespace ember
