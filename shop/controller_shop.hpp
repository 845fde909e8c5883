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

/// The skin shop's panel: shows one skin at a time with its price and the coin balance, and its
/// action button buys or equips it. Everything it knows is in the store.
class ControllerShop final : public Behaviour {
public:
    std::vector<Ref<SceneObject>> skins;  ///< one display object per skin, in index order
    Ref<TextLabel> textButtom;            ///< the action button's caption
    Ref<TextLabel> totalCoins;            ///< the coin balance
    Ref<TextLabel> cost;                  ///< the price of the skin on show; empty when nothing to pay
    Ref<SceneObject> buttonSkin;          ///< carries the action button
    Ref<SceneObject> costIcon;            ///< optional: a coin beside the price, hidden with it

    ControllerShop();
    static void Describe(TypeBuilder<ControllerShop>& t);

    /// Shows skin `number` (the browse buttons).
    void SetSkin(int number);
    /// The action button: buys the skin on show, or equips it.
    void InicialSkin();
    /// Pays `value` coins and owns skin `selected`; refused when it is not for sale, already
    /// owned, or the balance is short.
    void BuySkin(int value, int selected);
    /// Equips skin `selected`, if it is owned.
    void EquipSkin(int selected);
    /// Colours the price and enables the action button by whether the balance covers it.
    void CheckValue();
    /// Switches on the display object of skin `number`, every other one off.
    void showDetails(int number);
    /// The next and the previous skin, wrapping round (arrow buttons, left and right keys).
    void NextSkin();
    void PreviousSkin();

    void OnEnable() override;
    void OnStart() override;

    /// What the action button does now.
    ShopPanel::Action NextAction() const { return panel_.NextAction(); }

private:
    ShopPanel panel_;
};

}  // namespace ember
