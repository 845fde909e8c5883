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

/// The bonus shop's panel: shows one bonus at a time with its price and the coin balance, and its
/// action button buys or equips it. Everything it knows is in the store.
class ControlladorBonus final : public Behaviour {
public:
    std::vector<Ref<SceneObject>> bonuses;  ///< one display object per bonus, in index order
    Ref<TextLabel> textButtom;              ///< the action button's caption
    Ref<TextLabel> totalCoins;              ///< the coin balance
    Ref<TextLabel> cost;                    ///< the price of the bonus on show; empty when nothing to pay
    Ref<SceneObject> buttonBonus;           ///< carries the action button
    Ref<SceneObject> costIcon;              ///< optional: a coin beside the price, hidden with it

    ControlladorBonus();
    static void Describe(TypeBuilder<ControlladorBonus>& t);

    /// Shows bonus `number` (the browse buttons).
    void SetBonus(int number);
    /// The action button: buys the bonus on show, or equips it.
    void InicialBonus();
    /// Pays `value` coins and owns bonus `selected`; refused when it is not for sale, already
    /// owned, or the balance is short.
    void BuyBonus(int value, int selected);
    /// Equips bonus `selected`, if it is owned.
    void EquipBonus(int selected);
    /// Colours the price and enables the action button by whether the balance covers it.
    void CheckValue();
    /// Switches on the display object of bonus `number`, every other one off.
    void showDetails(int number);
    /// The next and the previous bonus, wrapping round (arrow buttons, left and right keys).
    void NextBonus();
    void PreviousBonus();

    void OnEnable() override;
    void OnStart() override;

    /// What the action button does now.
    ShopPanel::Action NextAction() const { return panel_.NextAction(); }

private:
    ShopPanel panel_;
};

}  // namespace ember
