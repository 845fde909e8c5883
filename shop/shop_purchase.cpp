/*
 * Decides and carries out a purchase against the stored coins and owned flags, with every check
 * made before the first write so that a refusal leaves the store as it was.
 */
#include "shop/shop_purchase.hpp"

#include "platform/store/store.hpp"
#include "save/store_keys.hpp"
#include "shop/shop_kind.hpp"

namespace ember {

bool IsOwned(const Store& store, const ShopKind& kind, int item) {
    // Only a stored 1 counts as owned; a missing flag reads as 0.
    return store.GetInt(kind.ownKey(item), 0) == 1;
}

PurchaseResult Purchase(Store& store, const ShopKind& kind, int item, int price) {
    // PriceOf only tells whether the item is for sale; the amount charged is `price`.
    if (kind.PriceOf(item) < 0 || price < 0) return PurchaseResult::NoSuchItem;
    if (IsOwned(store, kind, item)) return PurchaseResult::AlreadyOwned;
    const int balance = store.GetInt(keys::kCoins, 0);
    if (balance < price) return PurchaseResult::TooFewCoins;
    // With 120 coins and a price of 50, 70 remain.
    store.SetInt(keys::kCoins, balance - price);
    store.SetInt(kind.ownKey(item), 1);
    return PurchaseResult::Bought;
}

std::string_view Describe(PurchaseResult result) {
    switch (result) {
        case PurchaseResult::Bought:
            return "bought";
        case PurchaseResult::AlreadyOwned:
            return "already owned";
        case PurchaseResult::NoSuchItem:
            return "no such item for sale";
        case PurchaseResult::TooFewCoins:
            return "not enough coins";
    }
    return "unknown";
}

}  // namespace ember
