/*
 * Runs one shop panel on top of the Store, which holds the coins, the owned flags and the selected
 * and equiped indexes. Show writes the selected index, draws the item and sets action_; Act later
 * reads both back to choose between Buy and Equip. The price label carries data too: CheckValue
 * and Act parse the amount from its text, so Show sets the text before it calls CheckValue. A
 * successful purchase or equip writes the store first and then brings caption, price and action_
 * into line.
 */
#include "shop/shop_panel.hpp"

#include <charconv>
#include <string>

#include "platform/core/behaviour.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/world.hpp"
#include "platform/store/store.hpp"
#include "platform/system/log.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text_label.hpp"
#include "save/store_keys.hpp"
#include "shop/shop_kind.hpp"
#include "shop/shop_purchase.hpp"

namespace ember {
namespace {

constexpr Color kPriceColor{1, 1, 1, 1};
constexpr Color kTooDearColor{1, 0.36f, 0.3f, 1};

// The price text as a whole number; an empty or garbled text is no price at all.
int ParsePrice(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing must reach the last character: "75" gives 75, but "12a" stops one character early
    // and gives 0, as does a number too large for int.
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

}  // namespace

// Pass the shared kind object itself, not a copy: OnFirstStart recognises the skin shop by its
// address.
ShopPanel::ShopPanel(const ShopKind& kind, Behaviour& owner, Widgets widgets)
    : kind_(kind), owner_(owner), widgets_(widgets) {}

Store& ShopPanel::GetStore() const {
    return owner_.GetWorld().Get<Store>();
}
Log& ShopPanel::GetLog() const {
    return owner_.GetWorld().GetLog();
}
int ShopPanel::ItemCount() const {
    return static_cast<int>(widgets_.items->size());
}

void ShopPanel::SetCaption(const char* textId) {
    if (TextLabel* caption = widgets_.caption->Get()) caption->SetTextId(textId);
}

void ShopPanel::SetPriceText(std::string text) {
    // Test for emptiness before the next line moves the text away.
    if (SceneObject* icon = widgets_.costIcon->Get()) icon->SetActive(!text.empty());
    if (TextLabel* price = widgets_.price->Get()) price->SetText(std::move(text));
}

void ShopPanel::SetButtonInteractive(bool interactive) {
    SceneObject* holder = widgets_.button->Get();
    if (Button* button = holder ? holder->GetComponent<Button>() : nullptr)
        button->SetInteractive(interactive);
}

void ShopPanel::ShowBalance() {
    if (TextLabel* balance = widgets_.balance->Get())
        balance->SetText(std::to_string(GetStore().GetInt(keys::kCoins, 0)));
}

void ShopPanel::ShowEquiped(bool shown) {
    SetCaption(shown ? kEquipedCaption : kEquipFreeCaption);
    SetButtonInteractive(!shown);
    action_ = shown ? Action::None : Action::Equip;
}

void ShopPanel::Show(int number) {
    // The item shown before may have left the price red.
    if (TextLabel* price = widgets_.price->Get()) price->SetColor(kPriceColor);
    Store& store = GetStore();
    // Act and Browse start from this stored index, so it has to follow what is on show.
    store.SetInt(kind_.selectedKey, number);
    const int equiped = store.GetInt(kind_.equipedKey, 0);
    // An index past the list keeps whatever price was shown; buying refuses such an item.
    if (number >= 0 && number < static_cast<int>(kind_.prices.size()))
        SetPriceText(std::to_string(kind_.prices[static_cast<std::size_t>(number)]));
    // Switch the picture before the early returns below, so it changes for free, equiped and owned
    // items alike.
    ShowDetails(number);
    // Item 0 is the free one: no ownership check and no price, just equiped or ready to equip.
    if (number == 0) {
        ShowEquiped(equiped == 0);
        SetPriceText("");
        return;
    }
    if (number == equiped) {
        SetButtonInteractive(false);
        SetCaption(kEquipedCaption);
        SetPriceText("");
        action_ = Action::None;
        return;
    }
    SetButtonInteractive(true);
    if (!IsOwned(store, kind_, number)) {
        SetCaption(kBuyCaption);
        action_ = Action::Buy;
        // Runs last because it reads the price text set above and may disable the button again;
        // action_ stays Buy even then.
        CheckValue();
        return;
    }
    SetCaption(kEquipCaption);
    SetPriceText("");
    action_ = Action::Equip;
}

void ShopPanel::CheckValue() {
    TextLabel* price = widgets_.price->Get();
    if (price) price->SetColor(kPriceColor);
    const int amount = price ? ParsePrice(price->Text()) : 0;
    // A balance equal to the price is enough: 50 coins buy a 50-coin item, 49 turn it red.
    if (GetStore().GetInt(keys::kCoins, 0) < amount) {
        if (price) price->SetColor(kTooDearColor);
        SetButtonInteractive(false);
        return;
    }
    SetButtonInteractive(true);
}

void ShopPanel::Act() {
    const int selected = GetStore().GetInt(kind_.selectedKey, 0);
    if (action_ == Action::Buy) {
        const TextLabel* price = widgets_.price->Get();
        Buy(price ? ParsePrice(price->Text()) : 0, selected);
    } else if (action_ == Action::Equip) {
        Equip(selected);
    }
}

void ShopPanel::Buy(int value, int item) {
    Store& store = GetStore();
    // An item with a price but no display object in this panel is refused before the store is
    // touched.
    const PurchaseResult result =
        item < ItemCount() ? Purchase(store, kind_, item, value) : PurchaseResult::NoSuchItem;
    if (result != PurchaseResult::Bought) {
        GetLog().Warning("shop \"" + owner_.GetObject().Path() + "\": " + std::string(kind_.name) + " " +
                         std::to_string(item) + " not bought for " + std::to_string(value) +
                         " coins: " + std::string(Describe(result)) + " (balance " +
                         std::to_string(store.GetInt(keys::kCoins, 0)) + ")");
        // Whatever the panel showed was out of date: show the item as it stands.
        if (item == store.GetInt(kind_.selectedKey, 0)) Show(item);
        return;
    }
    // Buying does not equip: the same button now offers Equip, and a second press does that.
    SetCaption(kEquipCaption);
    SetPriceText("");
    action_ = Action::Equip;
    ShowBalance();
    if (kind_.logsPurchase) GetLog().Info(std::to_string(store.GetInt(keys::kCoins, 0)) + "Coins");
}

void ShopPanel::Equip(int item) {
    Store& store = GetStore();
    // The range check keeps the stored equiped index within 0 to itemCount - 1, whatever flags the
    // store holds.
    if (item < 0 || item >= kind_.itemCount || !IsOwned(store, kind_, item)) {
        GetLog().Warning("shop \"" + owner_.GetObject().Path() + "\": " + std::string(kind_.name) + " " +
                         std::to_string(item) + " not equipped: it is not owned");
        return;
    }
    store.SetInt(kind_.equipedKey, item);
    SetCaption(kEquipedCaption);
    SetPriceText("");
    SetButtonInteractive(false);
    action_ = Action::None;
}

void ShopPanel::ShowDetails(int number) {
    for (int i = 0; i < ItemCount(); ++i) {
        // A number outside the list matches no i, so the pictures all go off.
        if (SceneObject* item = (*widgets_.items)[static_cast<std::size_t>(i)].Get())
            item->SetActive(i == number);
    }
}

void ShopPanel::Browse(int step) {
    const int count = ItemCount();
    if (count == 0) return;
    const int current = GetStore().GetInt(kind_.selectedKey, 0);
    // Adding count before the second remainder brings a negative one back in range: with 4 items,
    // -1 from item 0 gives -1, then 3, the last item.
    Show(((current + step) % count + count) % count);
}

void ShopPanel::MarkFirstItemOwned() {
    // Equip refuses an item without its stored flag, so the free item needs one before the player
    // can switch back to it.
    if (ItemCount() > 0) GetStore().SetInt(kind_.ownKey(0), 1);
}

void ShopPanel::OnShown() {
    // The balance may have changed in another panel or a level since this one was last shown.
    ShowBalance();
    // Opens on the equiped item, not the one last browsed; Show then overwrites the selected index
    // with it.
    const int number = GetStore().GetInt(kind_.equipedKey, 0);
    Show(number);
    MarkFirstItemOwned();
    ShowDetails(number);
}

void ShopPanel::OnFirstStart() {
    ShowBalance();
    // Written even when the panel has no display objects, where MarkFirstItemOwned writes nothing.
    if (&kind_ == &kSkinShop) GetStore().SetInt(keys::SkinKey(0), 1);
    MarkFirstItemOwned();
    const int number = GetStore().GetInt(kind_.equipedKey, 0);
    Show(number);
    ShowDetails(number);
}

}  // namespace ember
