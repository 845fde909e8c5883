#pragma once
#include <string>
#include <vector>

#include "platform/core/object.hpp"

namespace ember {

class Behaviour;
class Log;
class SceneObject;
class Store;
class TextLabel;
struct ShopKind;

/// One shop panel's rules, shared by the skin, weapon and bonus shops: the component owns the
/// level-data fields and hands this class pointers to them, so the three read and act alike.
///
/// The action button's next step is kept here, not read back from its caption, so a translated
/// caption cannot change what a press does.
class ShopPanel {
public:
    /// The component's fields, which outlive the panel (both belong to the component).
    struct Widgets {
        std::vector<Ref<SceneObject>>* items = nullptr;  ///< one display object per item
        Ref<TextLabel>* caption = nullptr;               ///< the action button's caption
        Ref<TextLabel>* balance = nullptr;               ///< the coin balance
        Ref<TextLabel>* price = nullptr;                 ///< the price of the item on show
        Ref<SceneObject>* button = nullptr;              ///< carries the action button
        Ref<SceneObject>* costIcon = nullptr;            ///< optional: shown while a price is
    };
    /// What the action button does now.
    enum class Action { Buy, Equip, None };

    /// The captions' text ids (data/locale): "BUY", "EQUIP", "Equip" for the free first item,
    /// "Equiped" in English.
    static constexpr const char* kBuyCaption = "shop.buy";
    static constexpr const char* kEquipCaption = "shop.equip";
    static constexpr const char* kEquipFreeCaption = "shop.equip_free";
    static constexpr const char* kEquipedCaption = "shop.equipped";

    ShopPanel(const ShopKind& kind, Behaviour& owner, Widgets widgets);

    /// Shows item `number`: its picture, price and the button's state.
    void Show(int number);
    /// The action button: buys the item on show, or equips it.
    void Act();
    /// Pays `value` coins and owns `item`; refused (logged, nothing written) when the item is not
    /// for sale, already owned, or the balance is short.
    void Buy(int value, int item);
    /// Equips `item`; refused (logged) when it is not owned.
    void Equip(int item);
    /// Colours the price red and disables the button when the balance does not cover it.
    void CheckValue();
    /// Switches on the display object of item `number` and every other one off.
    void ShowDetails(int number);
    /// Shows the item on show `step` places on, wrapping round the items (browse buttons, keys).
    void Browse(int step);

    /// Each time the panel becomes active, before its first start.
    void OnShown();
    /// Once, the first time the panel is active after its scene loads.
    void OnFirstStart();

    Action NextAction() const { return action_; }

private:
    Store& GetStore() const;
    Log& GetLog() const;
    int ItemCount() const;
    void SetCaption(const char* textId);
    void SetPriceText(std::string text);
    void SetButtonInteractive(bool interactive);
    void ShowBalance();
    void ShowEquiped(bool shown);
    void MarkFirstItemOwned();

    const ShopKind& kind_;
    Behaviour& owner_;
    Widgets widgets_;
    Action action_ = Action::None;
};

}  // namespace ember
