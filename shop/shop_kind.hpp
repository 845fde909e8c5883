#pragma once
#include <array>
#include <string>
#include <string_view>

namespace ember {

/// What tells the three shops apart: their stored keys, their price list and what a purchase
/// shows. Prices are whole coins; items past the list have no price and cannot be bought.
struct ShopKind {
    std::string_view name;  ///< "skin", "weapon", "bonus": for messages
    std::string (*ownKey)(int item);
    std::string_view equipedKey;
    std::string_view selectedKey;
    std::array<int, 10> prices;
    /// Items whose effects the tuning knows; the stored indexes are held to this range.
    int itemCount;
    /// The bonus shop writes "<balance>Coins" to the log after a purchase.
    bool logsPurchase;

    /// The price of `item`, or -1 when it has none.
    int PriceOf(int item) const;
};

extern const ShopKind kSkinShop;
extern const ShopKind kWeaponShop;
extern const ShopKind kBonusShop;

}  // namespace ember
