/*
 * Lists what the lobby sells and ranks it by price over appeal. Each Add function looks through
 * the scene or the save, leaves out what is already owned or at its top level, and appends offers.
 * An offer carries a `buy` closure that walks and taps through Hands, then waits until the game's
 * own state shows the purchase. The closures run later than the survey, so they capture by value
 * and keep the old level where they need something to compare with.
 */
#include "playtest/bot/Shopping.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/Reflect.h"
#include "engine/scene/Scene.h"
#include "framework/ui/views/UIView.h"
#include "framework/ui/views/UIViewManager.h"
#include "game/Shortcuts.h"
#include "game/combat/drone/DroneManager.h"
#include "game/combat/player/PlayerController.h"
#include "game/combat/shooters/NPCShooterHolder.h"
#include "game/combat/weapons/WeaponBase.h"
#include "game/combat/weapons/WeaponHolder.h"
#include "game/combat/weapons/WeaponManager.h"
#include "game/screens/upgrades/NPCShooterUpgradeButton.h"
#include "game/screens/upgrades/PlayerUpgradeButton.h"
#include "game/world/hud/BuyBuildSectionButton.h"
#include "game/world/merchants/DroneModuleMerchantTrigger.h"
#include "game/world/sections/ManualSectionUnlocker.h"
#include "game/world/sections/Section.h"
#include "game/world/sections/SectionUnlocker.h"
#include "game/world/sections/SectionUnlockerTrigger.h"
#include "game/world/upgrades/UpgradeSystem.h"
#include "game/world/worlds/WorldManager.h"
#include "playtest/Walking.h"
#include "playtest/bot/Chores.h"
#include "playtest/bot/Hands.h"

namespace playtest {
namespace {

using namespace engine;
using namespace game;
using namespace game::Shortcuts;
using Offers = std::vector<Offer>;

// Appeal divides the price: a room for 300 ranks as 300 / 1.5 = 200 and so comes before a trap for
// 190, which ranks as 190 / 0.9 = 211.
constexpr float kRoomAppeal = 1.5f;
constexpr float kDefenceAppeal = 0.9f;
constexpr float kWeaponLevelAppeal = 2;
constexpr float kModuleAppeal = 0.6f;
/// By `EUpgradeType`.
constexpr float kUpgradeAppeal[] = {1.3f, 1.2f, 1, 0.6f, 0.8f, 0.5f};

// Null when there is neither a live view nor a template. A template is enough to learn which
// buttons a sheet has without visiting its circle.
Ref<VeskLib::UIView> ViewOf(const UpgradeTrigger& circle) {
    Ref<VeskLib::UIView> view;
    Get<VeskLib::UIViewManager>()->GetAliveViewOrTemplate(circle.ScreenName(), view);
    return view;
}

/// Stands in the circle and answers its sheet.
Object& Visit(Hands& hands, const UpgradeTrigger& circle) {
    const auto isOpen = [&] { return Get<VeskLib::UIViewManager>()->IsViewActive(circle.ScreenName()); };
    // The tutorial closes the first sheet with the player still in its circle, and only a new visit opens it again.
    constexpr float kStepBack = 2.2f;
    // The 2.2 metres lie beyond the 1.7 at which Hands reckons that the player touches a circle,
    // so the walk back in is a new visit.
    if (!isOpen() && Distance(Get<PlayerController>()->Position(), circle.Position()) < kStepBack) {
        hands.GoTo(OnGround(circle.Position() - circle.Owner().Forward() * kStepBack));
    }
    // The tutorial holds the player at the edge of the first one.
    hands.GoTo(OnGround(circle.Position()),
               [&] { return isOpen() && Get<PlayerController>()->PreventMove.HasToken(); });
    // The walk can also end by arrival, before the sheet is up, so its opening is awaited
    // separately.
    hands.Await(circle.ScreenName(), isOpen);
    return ViewOf(circle)->Owner();
}

void AddRooms(Offers& offers) {
    for (const auto& circle : Scenes::FindAll<SectionUnlockerTrigger>()) {
        const Ref<Section> section =
            Section::Find(circle->Owner().GetComponentInParent<SectionUnlocker>()->SectionId());
        if (section->Unlocked() || section->Hidden()) continue;
        const auto buy = [=](Hands& hands) {
            constexpr double kPayingSeconds = 8, kBuildingSeconds = 1;
            // The walk stops early if the room opens on the way. Otherwise the player stays in the
            // circle while the wait runs, since waiting lets go of the joystick.
            hands.GoTo(OnGround(circle->Position()), [=] { return section->Unlocked(); });
            hands.Await(
                "the room", [=] { return section->Unlocked(); }, kPayingSeconds);
            hands.Wait(kBuildingSeconds);
        };
        // Coins already paid in count: a room that costs 500 and has received 200 is offered for
        // 300.
        offers.push_back({section->UniqueId(), section->Cost() - section->CoinSpent(), false, kRoomAppeal, buy});
    }
}

void AddPostsAndTraps(Offers& offers) {
    for (const auto& marker : Scenes::FindAll<ManualSectionUnlocker>()) {
        // The section may still be inactive before it is bought, so the search has to include
        // inactive objects.
        const auto section = marker->Owner().GetComponentInChildren<Section>(Search::IncludeInactive);
        if (section->Unlocked()) continue;
        const auto buy = [=](Hands& hands) {
            hands.GoTo(OnGround(marker->Position()));
            std::vector<Ref<BuyBuildSectionButton>> buttons;
            // The list is rebuilt at each glance and keeps only buttons that can be tapped. It
            // isn't empty once the wait is over, which the remainder below relies on.
            hands.Await("the build panel", [&] {
                buttons = Scenes::FindAll<BuyBuildSectionButton>();
                std::erase_if(buttons, [](const auto& button) { return !Hands::CanTap(button->Owner()); });
                return !buttons.empty();
            });
            // Where there is a choice of traps, it takes turns.
            hands.Tap(&buttons[SaveData().TrapSectionData.size() % buttons.size()]->Owner());
            hands.Await("the building", [=] { return section->Unlocked(); });
        };
        offers.push_back({section->UniqueId(), section->Cost(), false, kDefenceAppeal, buy});
    }
}

void AddUpgrade(Offers& offers, Ref<UpgradeTrigger> circle, EUpgradeType type) {
    const Ref<UpgradeSystem> upgrades = Get<UpgradeSystem>();
    // Several sheets may show the same upgrade. The first circle found gets the offer, and the
    // name serves as the key.
    const bool isListed = std::ranges::count(offers, EnumName(type), &Offer::name) > 0;
    // Only the top level rules an upgrade out. Other refusals, such as a lack of money, still
    // leave an offer, as affordability is asked separately.
    if (isListed || upgrades->CanUpgrade(type) == EUpgradePurchaseResponse::MAX_LEVEL) return;
    const auto buy = [=, level = upgrades->GetUpgradeLevel(type)](Hands& hands) {
        // If no button on the sheet has this type, nothing is tapped and the wait below throws.
        for (const auto& button : Visit(hands, *circle).GetComponentsInChildren<PlayerUpgradeButton>()) {
            if (button->UpgradeType() == type) hands.Tap(&button->Owner());
        }
        hands.Await("the upgrade", [=] { return upgrades->GetUpgradeLevel(type) > level; });
    };
    // The enum's number is the index, so the order of the table has to follow the enum.
    const float appeal = kUpgradeAppeal[static_cast<int>(type)];
    offers.push_back({std::string(EnumName(type)), upgrades->GetUpgradePrice(type), false, appeal, buy});
}

void AddUpgrades(Offers& offers) {
    for (const auto& circle : Scenes::FindAll<UpgradeTrigger>()) {
        const Ref<VeskLib::UIView> sheet = ViewOf(*circle);
        if (!sheet) continue;
        for (const auto& button :
             sheet->Owner().GetComponentsInChildren<PlayerUpgradeButton>(Search::IncludeInactive)) {
            AddUpgrade(offers, circle, button->UpgradeType());
        }
    }
}

void AddGuardLevels(Offers& offers) {
    for (const auto& post : Scenes::FindAll<NPCShooterHolder>()) {
        if (post->IsMaxLevel()) continue;
        // The level is taken when the offer is made, and the purchase counts once the post's level
        // exceeds it.
        const auto buy = [=, level = post->Level()](Hands& hands) {
            hands.Tap(&Visit(hands, *post).GetComponentInChildren<NPCShooterUpgradeButton>()->Owner());
            hands.Await("the guard's level", [=] { return post->Level() > level; });
        };
        offers.push_back({post->UniqueId() + " level", post->UpgradePrice(), false, kDefenceAppeal, buy});
    }
}

/// A weapon that costs more than the one in hand is taken to be better.
void AddWeapons(Offers& offers) {
    const auto priceOf = [](WeaponType type) { return Get<WeaponManager>()->GetWeaponTemplate(type).UnlockCost(); };
    for (const auto& spot : Scenes::FindAll<WeaponHolder>()) {
        const WeaponType type = spot->GetWeaponType();
        if (SaveData().AllWeaponData[type].Unlocked) continue;
        // Weapons at the same price as the one in hand stay on offer; only cheaper ones are
        // dropped.
        if (priceOf(type) < priceOf(SaveData().LastEquippedUnlockedWeapon)) continue;
        const auto buy = [=](Hands& hands) {
            hands.GoTo(OnGround(spot->Position()));
            hands.Tap(spot->Owner().FindDescendant("UnlockWeapon"));
            hands.Await("the weapon", [=] { return SaveData().CurrentWeapon == type; });
        };
        offers.push_back({std::string(EnumName(type)), priceOf(type), true, 1, buy});
    }
}

void AddWeaponLevel(Offers& offers) {
    const WeaponType type = SaveData().CurrentWeapon;
    const WeaponData& weapon = SaveData().AllWeaponData[type];
    if (!weapon.Unlocked || weapon.Level >= WeaponManager::kMaxLevel || !HasInventory()) return;
    // The closure keeps the type and level but reads the save afresh, so it doesn't depend on the
    // `weapon` reference.
    const auto buy = [type, level = weapon.Level](Hands& hands) {
        PickFromInventory(hands, "WeaponTab", fmt::format("Weapon_{}", EnumName(type)));
        hands.Tap("Upgrade");
        hands.Await("the weapon's level", [=] { return SaveData().AllWeaponData[type].Level > level; });
    };
    offers.push_back({fmt::format("{} level", EnumName(type)), Get<WeaponManager>()->GetUpgradeCost(type), false,
                      kWeaponLevelAppeal, buy});
}

/// Only those for coins: gems are kept for weapons.
void AddModules(Offers& offers) {
    const auto seller = Scenes::FindFirst<DroneModuleMerchantTrigger>();
    if (!seller) return;
    int number = 0;
    for (const auto& cards : SaveData().LastDroneModuleSellableInfos) {
        // Counted before anything is skipped, because the number names the card's place on the
        // sheet: if the first is sold, the second is still "Offer2".
        ++number;
        if (cards->Sold || cards->Currency != MainCurrency()) continue;
        if (Get<DroneManager>()->IsDroneModuleMaxLevel(cards->ModuleType)) continue;
        const auto buy = [=](Hands& hands) {
            hands.Tap(Visit(hands, *seller).FindDescendant("Offer" + std::to_string(number)));
            hands.Await("the cards", [=] { return cards->Sold; });
        };
        // The offer has to show the price after the world's multiplier: 100 at a multiplier of 1.5
        // becomes 150.
        const int price = RoundToInt(static_cast<float>(cards->Price) * Get<WorldManager>()->GetCoinMultiplier());
        offers.push_back({std::string(EnumName(cards->ModuleType)) + " cards", price, false, kModuleAppeal, buy});
    }
}

}  // namespace

// Having exactly the price is enough.
bool Offer::IsAffordable() const {
    return Inventory().GetMoney(costsGems ? HardCurrency() : MainCurrency()) >= static_cast<float>(price);
}

std::vector<Offer> OffersInLobby() {
    Offers offers;
    for (const auto add :
         {AddRooms, AddPostsAndTraps, AddUpgrades, AddGuardLevels, AddWeapons, AddWeaponLevel, AddModules})
        add(offers);
    // Gems and coins are ranked by the bare number, so a weapon for 60 gems comes before a room
    // for 300 coins. Ties keep the order of the list above, rooms first.
    std::ranges::stable_sort(offers, {},
                             [](const Offer& offer) { return static_cast<float>(offer.price) / offer.appeal; });
    return offers;
}

}  // namespace playtest
