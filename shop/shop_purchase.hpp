#pragma once
#include <string_view>

namespace ember {

class Store;
struct ShopKind;

/// How a purchase ended. Only `Bought` changed the store.
enum class PurchaseResult { Bought, AlreadyOwned, NoSuchItem, TooFewCoins };

/// True when the stored flag of `item` says it is owned.
bool IsOwned(const Store& store, const ShopKind& kind, int item);

/// Pays `price` coins for `item` and marks it owned, both in the same frame, so the store's
/// end-of-frame commit keeps the two together: the coins are never taken without the item. Refused,
/// with nothing written, when the item has no price in the list (or `price` is negative), when it is
/// already owned (it would be paid twice) and when the balance is short.
PurchaseResult Purchase(Store& store, const ShopKind& kind, int item, int price);

/// What a refusal means, for the log.
std::string_view Describe(PurchaseResult result);

}  // namespace ember
