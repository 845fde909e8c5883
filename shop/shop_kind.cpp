/*
 * Holds the three shops' descriptions as data: key names, prices and item counts, which the shop
 * components pass to their panels.
 */
#include "shop/shop_kind.hpp"

#include "save/store_keys.hpp"
#include "save/store_ranges.hpp"

namespace ember {

// The bound is the length of the price list, not the item count. A result of -1 means no price,
// which differs from 0, the price of item 0 in each shop.
int ShopKind::PriceOf(int item) const {
    if (item < 0 || item >= static_cast<int>(prices.size())) return -1;
    return prices[static_cast<std::size_t>(item)];
}

// Skin 6 costs the same as skin 4: the list is the shop's as it was priced, not a formula.
const ShopKind kSkinShop{"skin",
                         keys::OwnSkinKey,
                         keys::kEquipedSkin,
                         keys::kSelectedSkin,
                         {0, 600, 800, 1200, 1500, 1800, 1500, 2000, 2500, 3000},
                         keys::kSkinCount,
                         false};
const ShopKind kWeaponShop{"weapon",
                           keys::OwnWeaponKey,
                           keys::kEquipedWeapon,
                           keys::kSelectedWeapon,
                           {0, 500, 700, 900, 1000, 1200, 1500, 1700, 2000, 3000},
                           keys::kWeaponCount,
                           false};
// The list has ten prices while kBonusCount is 4, so PriceOf(5) still answers 1000.
const ShopKind kBonusShop{"bonus",
                          keys::OwnBonusKey,
                          keys::kEquipedBonus,
                          keys::kSelectedBonus,
                          {0, 500, 700, 1000, 1000, 1000, 1000, 1000, 1000, 1000},
                          keys::kBonusCount,
                          true};

}  // namespace ember
