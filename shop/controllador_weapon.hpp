#pragma once
#include <vector>

#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"
#include "shop/shop_panel.hpp"

namespace ember {

class SceneObject;
class TextLabel;
template <class T>
class TypeBuilder;

/// The weapon shop's panel: shows one weapon at a time with its price and the coin balance, and its
/// action button buys or equips it. Everything it knows is in the store.
class ControlladorWeapon final : public Behaviour {
public:
    std::vector<Ref<SceneObject>> weapons;  ///< one display object per weapon, in index order
    Ref<TextLabel> textButtom;              ///< the action button's caption
    Ref<TextLabel> totalCoins;              ///< the coin balance
    Ref<TextLabel> cost;                    ///< the price of the weapon on show; empty when nothing to pay
    Ref<SceneObject> buttonWeapon;          ///< carries the action button
    Ref<SceneObject> costIcon;              ///< optional: a coin beside the price, hidden with it

    ControlladorWeapon();
    static void Describe(TypeBuilder<ControlladorWeapon>& t);

    /// Shows weapon `number` (the browse buttons).
    void SetWeapon(int number);
    /// The action button: buys the weapon on show, or equips it.
    void InicialWeapon();
    /// Pays `value` coins and owns weapon `selected`; refused when it is not for sale, already
    /// owned, or the balance is short.
    void BuyWeapon(int value, int selected);
    /// Equips weapon `selected`, if it is owned.
    void EquipWeapon(int selected);
    /// Colours the price and enables the action button by whether the balance covers it.
    void CheckValue();
    /// Switches on the display object of weapon `number`, every other one off.
    void showDetails(int number);
    /// The next and the previous weapon, wrapping round (arrow buttons, left and right keys).
    void NextWeapon();
    void PreviousWeapon();

    void OnEnable() override;
    void OnStart() override;

    /// What the action button does now.
    ShopPanel::Action NextAction() const { return panel_.NextAction(); }

private:
    ShopPanel panel_;
};

}  // namespace ember
