/*
 * Plays the inventory through its buttons and compares labels, prices and pages with the save.
 * Open boots with a given purse, discovers the shotgun without unlocking it and shows the screen,
 * and Press taps an element and waits for the screen to settle. The tests follow a weapon from its
 * unlocking to the golden reveal, then purchases that must fail, the premium grid, drone modules
 * and the tabs.
 */
#include "engine/canvas/Text.h"
#include "game/combat/drone/DroneManager.h"
#include "game/combat/weapons/WeaponManager.h"
#include "game/screens/inventory/GoldGunAnimation.h"
#include "game/screens/inventory/InventoryTab.h"
#include "support/GameFixture.h"

namespace game {
namespace {

using namespace engine;
using namespace Shortcuts;
using enum WeaponType;
using playtest::CanTap;

class InventoryTest : public GameFixture {
protected:
    void Open(float coins, float gems) {
        Boot({.level = 3, .coins = coins, .gems = gems});
        Weapons().DiscoverWeapon(SHOTGUN);
        Press("OpenInventory");
    }
    // Waits after the tap so that popups and pages have finished moving before the next step looks
    // at them.
    void Press(const std::string& element) {
        Tap(element);
        Game().Wait(0.6);
    }
    static WeaponManager& Weapons() { return *Get<WeaponManager>(); }
    // Uses at(), which throws for a weapon without a record, where operator[] would quietly add
    // one.
    static WeaponData& Saved(WeaponType type) { return SaveData().AllWeaponData.at(type); }
    // Searches the whole inventory, hidden parts included, so a test can ask whether a part is
    // active.
    static Object& Part(const std::string& name) { return *Get<InventoryTab>()->Owner().FindDescendant(name); }
    static std::string TextOf(const Object& label) { return label.GetComponent<Text>()->GetText(); }
};

TEST_F(InventoryTest, AWeaponIsUnlockedUpgradedToTheTopAndMadeGolden) {
    Open(5000, 900);
    float coins = Coins();
    float gems = Gems();
    Press("Weapon_SHOTGUN");
    // A weapon that is only discovered can be unlocked but not yet upgraded.
    EXPECT_FALSE(CanTap("Upgrade"));
    Press("Unlock");
    gems -= static_cast<float>(Weapons().GetWeaponTemplate(SHOTGUN).UnlockCost());
    // Unlocking equips the weapon at once, which is why no Equip button is left.
    EXPECT_EQ(SaveData().CurrentWeapon, SHOTGUN);
    EXPECT_FALSE(CanTap("Equip"));

    const Object& damage = *Part("Damage").Find("Figures");
    for (int level = 1; level <= WeaponManager::kMaxLevel; ++level) {
        // The figure shown plus the gain shown must equal the figure after the upgrade. Both
        // labels are read before the tap, as is the cost, because all of them change with the
        // level.
        const int promised = std::stoi(TextOf(*damage.Find("Value"))) + std::stoi(TextOf(*damage.Find("Gain")));
        coins -= static_cast<float>(Weapons().GetUpgradeCost(SHOTGUN));
        Press("Upgrade");
        EXPECT_EQ(Saved(SHOTGUN).Level, level);
        EXPECT_EQ(std::stoi(TextOf(*damage.Find("Value"))), promised);
    }
    EXPECT_FALSE(CanTap("Upgrade"));
    EXPECT_TRUE(Part("Weapon_SHOTGUN").Find("Stars/Star3")->IsActive());

    gems -= static_cast<float>(Weapons().GetGoldenCost(SHOTGUN));
    Press("MakeGolden");
    // The reveal takes the inventory's place until the golden weapon is claimed.
    EXPECT_FALSE(IsShowing("Inventory"));
    Press("Claim");
    EXPECT_TRUE(Saved(SHOTGUN).IsGolden);
    // The sums were kept from the prices quoted before each purchase, so anything charged twice or
    // at another price shows up here.
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(Gems(), gems);

    EXPECT_FALSE(Part("SlotPopup").IsActive()) << "it must not come back with the inventory";
    Press("Weapon_RIFLE");
    Press("Equip");
    EXPECT_EQ(SaveData().CurrentWeapon, RIFLE);
    Press("MakeGolden");
    Press("Claim");
    const Object& reveal = Get<VeskLib::UIViewManager>()->GetView(GoldGunAnimation::kViewName)->Owner();
    // This is the second reveal in one run. Only one weapon model may be there; the search
    // includes inactive ones, so a hidden leftover from the shotgun would count.
    EXPECT_EQ(reveal.GetComponentsInChildren<GoldAnimationWeaponParameter>(Search::IncludeInactive).size(), 1u);
}

TEST_F(InventoryTest, TheGoldenRevealEndsWhateverMomentThePlayerSpendsInTheBackground) {
    // The reveal flashes from 2.45 s to 2.7 s; a stay that spans the flash comes back in a single frame.
    const struct {
        WeaponType weapon;
        double away, back;  // seconds after the purchase
    } stays[] = {{RIFLE, 0.2, 5}, {SHOTGUN, 1, 3.5}, {UZI, 2.3, 2.9}, {DESERT_EAGLE, 2.55, 3.5}};
    // The first three stays span the whole flash, as with 2.3 to 2.9 seconds; the fourth begins in
    // the middle of it, at 2.55.
    Boot({.level = 3, .gems = 5000});
    for (const auto& stay : stays) {
        Weapons().DiscoverWeapon(stay.weapon);
        Saved(stay.weapon).Unlocked = true;
    }
    Press("OpenInventory");
    for (const auto& stay : stays) {
        SCOPED_TRACE(EnumName(stay.weapon));
        Press(fmt::format("Weapon_{}", EnumName(stay.weapon)));
        // Plain Tap is used here, because the 0.6 seconds that Press waits would shift the moments
        // in the table.
        Tap("MakeGolden");
        Game().Wait(stay.away);
        Game().SetFocus(false);
        Game().Wait(stay.back - stay.away);
        Game().SetFocus(true);
        // Stops the test if the button never comes, since the steps after it need the claim.
        ASSERT_TRUE(Game().WaitUntil([] { return CanTap("Claim"); }, 2)) << "the claim never came";
        Tap("Claim");
        Await(
            "the inventory", [&] { return IsShowing("Inventory"); }, 2);
        EXPECT_TRUE(Saved(stay.weapon).IsGolden);
    }
}

TEST_F(InventoryTest, TooFewCoinsOrGemsBuyNothing) {
    // One coin and one gem are less than any of the offers costs, but not zero, so a wrong charge
    // would be visible.
    Open(1, 1);
    const std::pair<const char*, const char*> offers[] = {
        {"Weapon_RIFLE", "Upgrade"}, {"Weapon_SHOTGUN", "Unlock"}, {"Weapon_RIFLE", "MakeGolden"}};
    for (const auto& [slot, button] : offers) {
        Press(slot);
        Press(button);
        // A lack of gems may bring up the offer of a video, which has to be closed before the drag
        // can reach the slot's popup.
        if (IsShowing("GemsRVPopup")) Press("GemsRVPopup/Close");
        Game().Drag({0.8f, 0.3f}, {0.8f, 0.25f}, 0.2);
        Game().Wait(1);
        EXPECT_FALSE(CanTap(button)) << "a drag closes the popup";
    }
    EXPECT_EQ(Coins(), 1);
    EXPECT_EQ(Gems(), 1);
    EXPECT_FALSE(Saved(SHOTGUN).Unlocked);
    EXPECT_EQ(Saved(RIFLE).Level, 0);
    EXPECT_FALSE(Saved(RIFLE).IsGolden);
}

TEST_F(InventoryTest, AnUndiscoveredWeaponOnlyTellsItsWorldAndABoughtPremiumOneChangesGrids) {
    Open(0, 5000);
    Press("Weapon_MINIGUN");
    EXPECT_FALSE(CanTap("Unlock"));
    // The tooltip must name the world in which the weapon can be unlocked.
    EXPECT_THAT(TextOf(*Part("WeaponTooltip").Find("Bubble/Label")),
                testing::HasSubstr(std::to_string(Weapons().GetWeaponTemplate(MINIGUN).UnlockInWorld())));

    Press("PremiumWeapons/Weapon_LASERGUN");
    Press("Unlock");
    EXPECT_EQ(SaveData().CurrentWeapon, LASERGUN);
    // The bought weapon's slot moves to the ordinary grid, while the premium one stays for the
    // weapons still on sale.
    EXPECT_EQ(Part("Weapon_LASERGUN").Parent()->Name(), "Weapons");
    EXPECT_TRUE(Part("PremiumWeapons").IsActive());
    // Once every weapon is unlocked, the premium grid has nothing to offer and disappears.
    for (const WeaponType type : Weapons().InventoryWeaponOrder) Weapons().UnlockWeapon(type);
    EXPECT_FALSE(Part("PremiumWeapons").IsActive());
}

TEST_F(InventoryTest, AFoundModuleIsMarkedUntilSeenAndCanBeEquipped) {
    Open(0, 0);
    EXPECT_FALSE(CanTap("DroneTab"));
    Press("Inventory/Close");
    Get<DroneManager>()->UnlockDrone();
    // Marks everything as seen and then only TESLA as new, so the badge can have no other cause.
    for (auto& [type, module] : SaveData().DroneModulesData) module.Seen = true;
    SaveData().DroneModulesData.at(EDroneModuleType::TESLA).Seen = false;
    Get<DroneManager>()->IncreaseModuleQuantity(EDroneModuleType::TESLA, 1);
    Press("OpenInventory");
    Press("DroneTab");
    EXPECT_TRUE(Part("DroneTab").Find("Badge")->IsActive());

    // No FREEZER has been found, so it can be selected but not equipped.
    Press("Module_FREEZER");
    EXPECT_FALSE(CanTap("Equip"));
    Press("Module_TESLA");
    // Selecting the module counts as seeing it, and with it goes the last reason for the badge.
    EXPECT_FALSE(Part("DroneTab").Find("Badge")->IsActive());
    Press("Equip");
    EXPECT_EQ(SaveData().DroneData.EquippedModule, EDroneModuleType::TESLA);
    EXPECT_FALSE(CanTap("Equip"));
    // The mark belongs to the equipped module alone.
    EXPECT_FALSE(Part("Module_RIFLE").Find("Equipped")->IsActive());
}

TEST_F(InventoryTest, OpenedStraightAtTheSkinsItShowsThatPageAlone) {
    Boot();
    Get<VeskLib::UIViewManager>()->ShowView(InventoryTab::kViewName);  // as the wardrobe does
    Get<InventoryTab>()->ShowTab(InventoryTab::ETabType::SKIN);
    Game().Wait(1);
    EXPECT_TRUE(CanTap("NextSkin"));
    // The page of weapons and the mark on its tab must be off, although nobody pressed a tab to
    // leave them.
    EXPECT_FALSE(Part("WeaponPage").IsActive());
    EXPECT_FALSE(Part("WeaponTab").Find("Selected")->IsActive());
    Press("WeaponTab");
    EXPECT_TRUE(CanTap("Weapon_RIFLE"));
    // Going back to the weapons must also bring back the figure that belongs to them and hide the
    // drone's.
    EXPECT_TRUE(Part("Gunner").IsActive());
    EXPECT_FALSE(Part("Flyer").IsActive());
}

}  // namespace
}  // namespace game
