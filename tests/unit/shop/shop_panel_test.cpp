#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/button.hpp"
#include "platform/ui/text_label.hpp"
#include "save/store_keys.hpp"
#include "shop/controllador_bonus.hpp"
#include "shop/controllador_weapon.hpp"
#include "shop/controller_shop.hpp"
#include "tests/support/game_world.hpp"

namespace ember::test {
namespace {

constexpr Color kWhite{1, 1, 1, 1};

/// What the panel shows: the caption, the price, the balance, whether the button takes presses,
/// whether the price is white, and which display object is on.
struct Shown {
    std::string caption;
    std::string price;
    std::string balance;
    bool interactive = false;
    bool priceWhite = true;
    int displayed = -1;
};

/// One shop panel of `Shop` with `items` display objects, its texts and its action button, staged
/// so its fields are set before its calls begin.
template <class Shop>
class Panel {
public:
    using Stager = std::function<SceneObject&(const std::string&, SceneObject*)>;
    Panel(const Stager& make, int items, std::vector<Ref<SceneObject>> Shop::*array,
          Ref<SceneObject> Shop::*button, void (Shop::*act)()) {
        root = &make("Panel", nullptr);
        shop = &root->AddComponent<Shop>();
        for (int i = 0; i < items; ++i) {
            SceneObject& item = make("Item" + std::to_string(i), root);
            item.SetActive(false);
            (shop->*array).push_back(&item);
            displays.push_back(&item);
        }
        SceneObject& action = make("Action", root);
        actionButton = &action.AddComponent<Button>();
        // As the scene binds it: a click does nothing while the button is not interactive.
        actionButton->onClick.Add([shop = shop, act] { (shop->*act)(); });
        shop->*button = &action;
        shop->textButtom = &make("Caption", &action).AddComponent<TextLabel>();
        shop->totalCoins = &make("Balance", root).AddComponent<TextLabel>();
        shop->cost = &make("Cost", root).AddComponent<TextLabel>();
    }

    Shown Now() const {
        Shown shown{shop->textButtom->Text(),         shop->cost->Text(),
                    shop->totalCoins->Text(),         actionButton->Interactive(),
                    shop->cost->GetColor() == kWhite, -1};
        for (std::size_t i = 0; i < displays.size(); ++i) {
            if (displays[i]->ActiveSelf()) shown.displayed = static_cast<int>(i);
        }
        return shown;
    }

    SceneObject* root = nullptr;
    Shop* shop = nullptr;
    Button* actionButton = nullptr;
    std::vector<SceneObject*> displays;
};

class ShopPanelTest : public GameWorld {
protected:
    /// A live panel with `items` display objects, after its first frame.
    template <class Shop>
    Panel<Shop> Open(int items, std::vector<Ref<SceneObject>> Shop::*array, Ref<SceneObject> Shop::*button,
                     void (Shop::*act)()) {
        Panel<Shop> panel([this](const std::string& name,
                                 SceneObject* parent) -> SceneObject& { return Staged(name, parent); },
                          items, array, button, act);
        Live();
        Frames(1);
        return panel;
    }
    Panel<ControllerShop> SkinPanel() {
        return Open(6, &ControllerShop::skins, &ControllerShop::buttonSkin, &ControllerShop::InicialSkin);
    }
    Panel<ControlladorWeapon> WeaponPanel() {
        return Open(10, &ControlladorWeapon::weapons, &ControlladorWeapon::buttonWeapon,
                    &ControlladorWeapon::InicialWeapon);
    }
    Panel<ControlladorBonus> BonusPanel() {
        return Open(4, &ControlladorBonus::bonuses, &ControlladorBonus::buttonBonus,
                    &ControlladorBonus::InicialBonus);
    }
    int Stored(std::string_view key) const { return store->GetInt(key, -1); }
    /// Runs a frame, so what the panel wrote is committed as the game's frame end does.
    void EndFrame() { Frames(1); }
};

TEST_F(ShopPanelTest, AFirstVisitShowsTheFreeSkinEquippedAndOwnsIt) {
    const Panel<ControllerShop> panel = SkinPanel();
    const Shown shown = panel.Now();
    EXPECT_EQ(shown.caption, "Equiped");
    EXPECT_EQ(shown.price, "");
    EXPECT_FALSE(shown.interactive);
    EXPECT_EQ(shown.balance, "0");
    EXPECT_EQ(shown.displayed, 0);
    EXPECT_EQ(Stored(keys::OwnSkinKey(0)), 1);
    EXPECT_EQ(Stored(keys::kSelectedSkin), 0);
    EXPECT_EQ(Stored(keys::SkinKey(0)), 1);
}

// Each state an item can be shown in, for a balance of 1000 coins with skin 2 equipped and skin 4
// owned.
TEST_F(ShopPanelTest, EachItemShowsTheCaptionPriceAndButtonOfItsState) {
    store->SetInt(keys::kCoins, 1000);
    store->SetInt(keys::kEquipedSkin, 2);
    store->SetInt(keys::OwnSkinKey(2), 1);
    store->SetInt(keys::OwnSkinKey(4), 1);
    const Panel<ControllerShop> panel = SkinPanel();
    EXPECT_EQ(panel.Now().caption, "Equiped") << "the panel opens on the equipped skin";
    EXPECT_EQ(panel.Now().displayed, 2);
    struct Case {
        int item;
        Shown expected;
    };
    const Case cases[] = {
        {0, {"Equip", "", "1000", true, true, 0}},      // the free item, another equipped
        {1, {"BUY", "600", "1000", true, true, 1}},     // affordable
        {2, {"Equiped", "", "1000", false, true, 2}},   // equipped
        {3, {"BUY", "1200", "1000", false, false, 3}},  // too dear: red, disabled
        {4, {"EQUIP", "", "1000", true, true, 4}},      // owned
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("skin " + std::to_string(c.item));
        panel.shop->SetSkin(c.item);
        const Shown shown = panel.Now();
        EXPECT_EQ(shown.caption, c.expected.caption);
        EXPECT_EQ(shown.price, c.expected.price);
        EXPECT_EQ(shown.interactive, c.expected.interactive);
        EXPECT_EQ(shown.priceWhite, c.expected.priceWhite);
        EXPECT_EQ(shown.displayed, c.expected.displayed);
        EXPECT_EQ(Stored(keys::kSelectedSkin), c.item);
    }
}

TEST_F(ShopPanelTest, BuyingAtExactlyThePriceLeavesNothingAndThenEquips) {
    store->SetInt(keys::kCoins, 1200);
    const Panel<ControllerShop> panel = SkinPanel();
    panel.shop->SetSkin(3);
    panel.actionButton->Click();
    EXPECT_EQ(Stored(keys::kCoins), 0);
    EXPECT_EQ(Stored(keys::OwnSkinKey(3)), 1);
    EXPECT_EQ(panel.Now().caption, "EQUIP");
    EXPECT_EQ(panel.Now().price, "");
    EXPECT_EQ(panel.Now().balance, "0") << "the balance shows what is left at once";
    EXPECT_EQ(store->GetInt(keys::kEquipedSkin, 0), 0) << "buying does not equip";

    panel.actionButton->Click();
    EXPECT_EQ(Stored(keys::kEquipedSkin), 3);
    EXPECT_EQ(panel.Now().caption, "Equiped");
    EXPECT_FALSE(panel.Now().interactive);
    EXPECT_EQ(Stored(keys::kCoins), 0);
}

// The affordability check is the only guard the buttons have; a purchase called some other way
// (by name from level data, twice in one frame) must still never take coins it should not.
TEST_F(ShopPanelTest, APurchaseThatCannotBeMadeChangesNothing) {
    store->SetInt(keys::kCoins, 700);
    store->SetInt(keys::OwnWeaponKey(2), 1);
    const Panel<ControlladorWeapon> panel = WeaponPanel();
    struct Case {
        const char* why;
        int price, item;
    };
    const Case cases[] = {
        {"too few coins", 900, 3},           {"already owned", 700, 2},     {"past the price list", 100, 12},
        {"past the panel's items", 100, 10}, {"a negative price", -500, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        panel.shop->BuyWeapon(c.price, c.item);
        EndFrame();
        EXPECT_EQ(Stored(keys::kCoins), 700);
        EXPECT_EQ(store->GetInt(keys::OwnWeaponKey(c.item), 0), c.item == 2 ? 1 : 0);
        EXPECT_TRUE(Logged(LogLevel::Warning, "not bought"));
    }
}

TEST_F(ShopPanelTest, ATooDearItemCannotBeBoughtWithItsButton) {
    store->SetInt(keys::kCoins, 499);
    const Panel<ControlladorBonus> panel = BonusPanel();
    panel.shop->SetBonus(1);
    EXPECT_FALSE(panel.Now().interactive);
    EXPECT_FALSE(panel.Now().priceWhite);
    panel.actionButton->Click();
    panel.shop->InicialBonus();  // a press that reaches the panel anyway buys nothing either
    EndFrame();
    EXPECT_EQ(Stored(keys::kCoins), 499);
    EXPECT_EQ(store->GetInt(keys::OwnBonusKey(1), 0), 0);
    EXPECT_EQ(panel.Now().caption, "BUY");
}

TEST_F(ShopPanelTest, ASecondPressOnTheSameFrameDoesNotPayTwice) {
    store->SetInt(keys::kCoins, 1500);
    const Panel<ControlladorBonus> panel = BonusPanel();
    panel.shop->SetBonus(2);
    panel.shop->BuyBonus(700, 2);
    panel.shop->BuyBonus(700, 2);
    EndFrame();
    EXPECT_EQ(Stored(keys::kCoins), 800);
    EXPECT_EQ(Stored(keys::OwnBonusKey(2)), 1);
    EXPECT_TRUE(Logged(LogLevel::Info, "800Coins"));
}

TEST_F(ShopPanelTest, OnlyAnOwnedItemCanBeEquipped) {
    const Panel<ControllerShop> panel = SkinPanel();
    panel.shop->EquipSkin(5);
    panel.shop->EquipSkin(9);
    EXPECT_EQ(store->GetInt(keys::kEquipedSkin, 0), 0);
    EXPECT_TRUE(Logged(LogLevel::Warning, "skin 5 not equipped"));
    store->SetInt(keys::OwnSkinKey(5), 1);
    panel.shop->EquipSkin(5);
    EXPECT_EQ(Stored(keys::kEquipedSkin), 5);
}

// The weapon and bonus a player equipped stay equipped when the shop opens again.
TEST_F(ShopPanelTest, OpeningTheWeaponAndBonusPanelsKeepsWhatIsEquipped) {
    store->SetInt(keys::kEquipedWeapon, 5);
    store->SetInt(keys::OwnWeaponKey(5), 1);
    store->SetInt(keys::kEquipedBonus, 3);
    store->SetInt(keys::OwnBonusKey(3), 1);
    const Panel<ControlladorWeapon> weapons = WeaponPanel();
    const Panel<ControlladorBonus> bonuses = BonusPanel();
    EXPECT_EQ(Stored(keys::kEquipedWeapon), 5);
    EXPECT_EQ(Stored(keys::kEquipedBonus), 3);
    EXPECT_EQ(weapons.Now().caption, "Equiped");
    EXPECT_EQ(weapons.Now().displayed, 5);
    EXPECT_EQ(bonuses.Now().displayed, 3);
    EXPECT_EQ(Stored(keys::OwnWeaponKey(0)), 1);
    EXPECT_EQ(Stored(keys::OwnBonusKey(0)), 1);
}

TEST_F(ShopPanelTest, ShowingThePanelAgainShowsTheEquippedItemAndTheNewBalance) {
    store->SetInt(keys::kCoins, 2000);
    const Panel<ControllerShop> panel = SkinPanel();
    panel.shop->SetSkin(1);
    panel.actionButton->Click();  // buys skin 1: 1400 left
    panel.root->SetActive(false);
    store->SetInt(keys::kCoins, 1900);  // a level paid out meanwhile
    panel.root->SetActive(true);
    EXPECT_EQ(panel.Now().displayed, 0);
    EXPECT_EQ(panel.Now().caption, "Equiped");
    EXPECT_EQ(panel.Now().balance, "1900");
}

TEST_F(ShopPanelTest, BrowsingWrapsRoundTheItems) {
    const Panel<ControlladorBonus> panel = BonusPanel();
    panel.shop->PreviousBonus();
    EXPECT_EQ(Stored(keys::kSelectedBonus), 3);
    EXPECT_EQ(panel.Now().displayed, 3);
    panel.shop->NextBonus();
    panel.shop->NextBonus();
    EXPECT_EQ(Stored(keys::kSelectedBonus), 1);
    EXPECT_EQ(panel.Now().price, "500");
}

}  // namespace
}  // namespace ember::test
