/*
 * Holds the scripted visits that lead to views ordinary play may miss. Each stop prepares the
 * save, parameters or purse, then taps through the screens by way of the Guide. Changes that the
 * game must start with come before JumpTo, as that restarts it; purses are emptied after JumpTo,
 * as that fills them. Stops lists the visits in the order in which the tour makes them.
 */
#include "playtest/tour/Stops.h"

#include "engine/scene/Scene.h"
#include "framework/parameters/GameParametersManager.h"
#include "framework/parameters/ParameterValue.h"
#include "framework/services/levels/BaseLevel.h"
#include "framework/ui/views/UIViewManager.h"
#include "game/Shortcuts.h"
#include "game/combat/drone/DroneManager.h"
#include "game/combat/drone/DroneModuleReward.h"
#include "game/combat/weapons/WeaponManager.h"
#include "game/screens/chests/TreasureChestScreen.h"
#include "game/screens/offers/BubbleRV.h"
#include "game/world/sections/SectionUnlockerTrigger.h"
#include "game/world/worlds/WorldList.h"
#include "playtest/Elements.h"
#include "playtest/Session.h"
#include "playtest/tour/Guide.h"

namespace playtest {

namespace {

using namespace engine;
using namespace game;
using namespace game::Shortcuts;

void EmptyPurse(Ref<VeskLib::GCurrency> currency) {
    Inventory().RemoveMoney(currency, Inventory().GetMoney(currency));
}

/// Photographs a screen that builds up, once its last button is there, and taps that.
void TakeFinale(Guide& guide, const char* button, const std::string& picture) {
    constexpr double kBuildUpSeconds = 3;
    // Watch keeps looking for new views while the screen builds up, and throws an Interruption if
    // the button never comes.
    guide.Watch(button, [=] { return CanTap(button); });
    guide.hands.Wait(kBuildUpSeconds);
    guide.album.Take(picture);
    guide.Tap({button});
}

void SeeMenus(Guide& guide) {
    for (const char* button : {"OpenDailyReward", "OpenMissions", "OpenAchievements", "OpenShop"}) {
        // Each button has an Attempt of its own, so one that can't be tapped costs only its own
        // menu. Attempt also clears the lobby before the next.
        guide.Attempt([&] { guide.Tap({button}); });
    }
    guide.Attempt([&] { guide.Tap({"Settings", "Privacy"}); });
    // Whatever this brings up is looked at by the ClearLobby that ends the caller's own Attempt.
    guide.session.PressKey(Key::Escape);
}

void SeeInventory(Guide& guide) {
    SaveData().AllWeaponData.at(WeaponType::MINIGUN).Discovered = false;
    Get<WeaponManager>()->UnlockWeapon(WeaponType::UZI);
    Get<WeaponManager>()->UpgradeWeapon(WeaponType::UZI);
    Get<DroneManager>()->UnlockDrone();
    Get<DroneManager>()->IncreaseModuleQuantity(EDroneModuleType::TESLA, 1);
    guide.TapAndTake({"OpenInventory", "Weapon_MINIGUN"}, "Inventory-tooltip");
    guide.TapAndTake({"DroneTab", "Module_TESLA"}, "Inventory-modules");
    guide.TapAndTake({"SkinTab", "NextSkin"}, "Inventory-skins");
    guide.TapAndTake({"WeaponTab", "Weapon_UZI"}, "Inventory-weapon");
    guide.Tap({"Equip", "MakeGolden"});
    TakeFinale(guide, "Claim", "GoldGunUpgradeScreen-revealed");
    guide.TapAndTake({"Weapon_LASERGUN"}, "Inventory-premium");
    // With nothing to pay with, the unlocking leads to the offer of gems. It also makes the check
    // below simple: any balance above zero has arrived since.
    EmptyPurse(HardCurrency());
    guide.Tap({"Unlock", "WatchForGems"});
    guide.Watch("the gems", [] { return Inventory().GetMoney(HardCurrency()) > 0; });
}

void SeeChests(Guide& guide) {
    for (const std::string view : {"TreasureChestScreen", "BigTreasureChestScreen"}) {
        const Object& screen = Get<VeskLib::UIViewManager>()->GetView(view)->Owner();
        screen.GetComponent<TreasureChestScreen>()->Show(
            {.reward = &Get<DroneManager>()->DroneModuleRewards.back()->Owner()});
        TakeFinale(guide, "Collect", view + "-open");
        // The second screen is shown directly and not by a tap, so the lobby has to be cleared of
        // the first one here.
        guide.ClearLobby();
    }
}

/// The video for a room is offered to one who steps on its circle with an empty purse.
void SeeSectionOffer(Guide& guide) {
    SaveData().SectionData.clear();
    Override("SectionRVProbability", 1.0f);
    guide.JumpTo(LevelManager().CurrentLevelIndex());
    // Has to follow JumpTo, which tops the purse up to 48000.
    EmptyPurse(MainCurrency());
    guide.StepOn(Scenes::FindFirst<SectionUnlockerTrigger>()->Position());
}

void SeeOffersAndDefeat(Guide& guide) {
    constexpr double kDriftSeconds = 2;
    Override("TryWeaponAskFirstCooldown", 0);
    int level = LevelManager().CurrentLevelIndex();
    while (LevelManager().GetLevelForIndex(level)->LevelTag() == "bonus") ++level;  // nobody is defeated in the arena
    guide.JumpTo(level);
    guide.StartLevel();
    BubbleRV::Offer(BubbleRV::RewardType::HARD_CURRENCY, BubbleRV::kComputedAmount, true);
    guide.hands.Wait(kDriftSeconds);
    // Watch runs the game without a bot and with the finger lifted, so the player does nothing to
    // avoid defeat. The look inside Watch is what marks the screen as shown.
    guide.Watch("the defeat", [&] { return guide.album.HasShown("GameOverScreen"); });
}

void SeeArena(Guide& guide) {
    int index = 0;
    while (LevelManager().GetLevelForIndex(index)->LevelTag() != "bonus") {
        // Searches from level 0 up to and including the current one: at level 12 it throws when
        // the index reaches 13.
        if (++index > LevelManager().CurrentLevelIndex()) throw Interruption("no level leads to the arena");
    }
    guide.JumpTo(index);
    guide.Tap({"Start", "EnterArena"});
    guide.hands.Wait(5);
    guide.album.Take("arena");
    TakeFinale(guide, "BonusLevelRecap/Claim", "BonusLevelRecap");
}

/// From the last level of the first world, with a weapon that is sure to win it.
void SeeFlight(Guide& guide) {
    constexpr int kUpgradeLevel = 5;
    Get<WeaponManager>()->UnlockWeapon(WeaponType::THUNDER_HAMMER);
    SaveData().CurrentWeapon = WeaponType::THUNDER_HAMMER;
    for (const auto type : EnumValues<EUpgradeType>()) SaveData().UpgradeLevels[type] = kUpgradeLevel;
    // The second world's first level less one: if that world starts at 10, this jumps to 9.
    guide.JumpTo(Get<WorldList>()->WorldDefinitions.begin()[1].first - 1);
    guide.Play("the helicopter", [] { return CanTap("NextWorld"); });
    guide.Tap({"NextWorld"});
    TakeFinale(guide, "FlyOn", "WorldRecap");
}

}  // namespace

// The array is static, so the span stays valid after the return. JumpTo resets the level, the
// purses and the tutorial tags but not the rest of the save, so a stop placed after SeeFlight
// would find its weapon and upgrades still there.
std::span<const Stop> Stops() {
    static constexpr Stop kStops[] = {SeeMenus,           SeeInventory, SeeChests, SeeSectionOffer,
                                      SeeOffersAndDefeat, SeeArena,     SeeFlight};
    return kStops;
}

void Override(const std::string& name, const VeskLib::ParameterValue& value) {
    VeskLib::GameParametersManager::Find(name)->SetValue(name, value, true);
}

}  // namespace playtest
