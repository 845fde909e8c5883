/*
 * Puts the bonus shop's names on a shared ShopPanel. The constructor ties the panel to kBonusShop
 * and to this component's own fields, and after that each action is handed straight to the panel,
 * so a change to how buying or equipping works belongs there and not here.
 */
#include "shop/controllador_bonus.hpp"

#include "platform/core/scene_object.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/ui/text_label.hpp"
#include "shop/shop_kind.hpp"

namespace ember {

// The panel is given the addresses of the fields, not their contents, as the fields are still
// empty at this point. Their order must match what ShopPanel expects.
ControlladorBonus::ControlladorBonus()
    : panel_(kBonusShop, *this, {&bonuses, &textButtom, &totalCoins, &cost, &buttonBonus, &costIcon}) {}

// Fields and methods are registered under text names, which have to be kept in step by hand when a
// member is renamed.
void ControlladorBonus::Describe(TypeBuilder<ControlladorBonus>& t) {
    t.Field("bonuses", &ControlladorBonus::bonuses)
        .Field("textButtom", &ControlladorBonus::textButtom)
        .Field("totalCoins", &ControlladorBonus::totalCoins)
        .Field("cost", &ControlladorBonus::cost)
        .Field("costIcon", &ControlladorBonus::costIcon)
        .Field("buttonBonus", &ControlladorBonus::buttonBonus)
        .Method("SetBonus", &ControlladorBonus::SetBonus)
        .Method("InicialBonus", &ControlladorBonus::InicialBonus)
        .Method("EquipBonus", &ControlladorBonus::EquipBonus)
        .Method("CheckValue", &ControlladorBonus::CheckValue)
        .Method("showDetails", &ControlladorBonus::showDetails)
        .Method("NextBonus", &ControlladorBonus::NextBonus)
        .Method("PreviousBonus", &ControlladorBonus::PreviousBonus);
}

void ControlladorBonus::SetBonus(int number) {
    panel_.Show(number);
}
void ControlladorBonus::InicialBonus() {
    panel_.Act();
}
void ControlladorBonus::BuyBonus(int value, int selected) {
    panel_.Buy(value, selected);
}
void ControlladorBonus::EquipBonus(int selected) {
    panel_.Equip(selected);
}
void ControlladorBonus::CheckValue() {
    panel_.CheckValue();
}
void ControlladorBonus::showDetails(int number) {
    panel_.ShowDetails(number);
}
void ControlladorBonus::NextBonus() {
    panel_.Browse(1);
}
void ControlladorBonus::PreviousBonus() {
    panel_.Browse(-1);
}
void ControlladorBonus::OnEnable() {
    panel_.OnShown();
}
void ControlladorBonus::OnStart() {
    panel_.OnFirstStart();
}

EMBER_REGISTER_COMPONENT(ControlladorBonus);

}  // namespace ember
