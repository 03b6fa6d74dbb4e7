/*
 * Reads the game's state to decide whether a lobby errand is due, then walks, taps and waits
 * through Hands to do it. Nothing is remembered between calls: each looks afresh, so calling again
 * takes up whatever is left. The reward errands share the way through the daily menu, and the
 * drone's errand goes through the inventory helpers at the end.
 */
#include "playtest/bot/Chores.h"

#include <fmt/format.h>

#include <algorithm>
#include <ranges>

#include "engine/assets/Reflect.h"
#include "engine/scene/Scene.h"
#include "game/Shortcuts.h"
#include "game/combat/drone/DroneManager.h"
#include "game/meta/daily_reward/DailyRewardManager.h"
#include "game/meta/missions/AchievementManager.h"
#include "game/meta/missions/MissionManager.h"
#include "game/screens/daily_reward/DailyRewardSlot.h"
#include "game/screens/missions/MissionRows.h"
#include "game/world/barricades/Barricade.h"
#include "game/world/barricades/BarricadeManager.h"
#include "game/world/pickups/CoinObject.h"
#include "game/world/pickups/TreasureChestObject.h"
#include "playtest/Elements.h"
#include "playtest/Walking.h"
#include "playtest/bot/Hands.h"

namespace playtest {
namespace {

using namespace engine;
using namespace game;
using namespace game::Shortcuts;

constexpr double kOpeningSeconds = 0.5;
constexpr double kPayoutSeconds = 2;

// Unfolds the menu first if it is folded, since the entry is looked for only afterwards. On false
// the menu may have been left unfolded.
bool OpenFromMenu(Hands& hands, const std::string& entry) {
    if (CanTap("DailyMenu/Unfold")) hands.Tap("DailyMenu/Unfold");
    if (!CanTap(entry)) return false;
    hands.Tap(entry);
    return true;
}

bool ClaimDailyReward(Hands& hands) {
    // The order matters: the menu is not touched unless a reward is waiting.
    if (!DailyRewardManager::IsStandardRewardWaiting() || !OpenFromMenu(hands, "OpenDailyReward")) return false;
    for (const auto& slot : Scenes::FindAll<DailyRewardSlot>()) {
        if (!slot->IsVip() && slot->Owner().Find("Claim")->IsActiveSelf()) hands.Tap(&slot->Owner());
    }
    // True even if no slot was tapped, because the screen has been opened by now.
    return true;
}

// Collects from the first row whose button is active and leaves the others to later calls. Once
// the screen is open the answer is true, whether or not there was such a row.
bool ClaimRow(Hands& hands, const std::string& entry) {
    if (!OpenFromMenu(hands, entry)) return false;
    hands.Wait(kOpeningSeconds);
    for (const auto& row : Scenes::FindAll<MissionRow>()) {
        if (!row->CollectButton().IsActive()) continue;
        hands.Tap(&row->CollectButton());
        break;
    }
    return true;
}

}  // namespace

bool GatherCoins(Hands& hands) {
    if (!Scenes::FindFirst<CoinObject>()) return false;
    constexpr double kFlightSeconds = 10;
    hands.Await(
        "the coins", [] { return !Scenes::FindFirst<CoinObject>(); }, kFlightSeconds);
    return true;
}

bool RepairBarricade(Hands& hands) {
    constexpr float kSmallChange = 0.05f;  // of the coins: worth paying to be spared the walk
    constexpr float kWithinReach = 0.8f;   // metres
    const BarricadeManager& barricades = *Get<BarricadeManager>();
    if (!barricades.BarricadeNeedFix()) return false;
    const float price = static_cast<float>(barricades.RepairAllPrice());
    // With 1000 coins it pays up to 50 for the whole repair; a dearer one is done on foot, one
    // barricade at a time.
    if (price <= Inventory().GetMoney(MainCurrency()) * kSmallChange && CanTap("RepairAll")) {
        hands.Tap("RepairAll");
        return true;
    }
    Ref<Barricade> nearest;
    const auto distance = [](const Barricade& to) { return Length(OnGround(to.Position()) - PlayerPlace()); };
    for (const Ref<Barricade>& barricade : barricades.Barricades) {
        if (barricade->CanBeRepaired() && (!nearest || distance(*barricade) < distance(*nearest))) nearest = barricade;
    }
    const auto isWhole = [&] { return !nearest->CanBeRepaired(); };
    // A point on the player's side of the planks, `depth` metres in. The walk below ends 0.8 m
    // from them, and one who starts nearer than 2.4 m goes back to 2.4 m first.
    const auto inside = [&](float depth) { return OnGround(nearest->Position() - nearest->Owner().Forward() * depth); };
    // It takes a step up to the planks, so one who stands there already must step back first.
    if (distance(*nearest) < 3 * kWithinReach) hands.GoTo(inside(3 * kWithinReach), isWhole);
    hands.GoTo(inside(kWithinReach), isWhole);
    hands.Await("the repair", isWhole);
    return true;
}

bool OpenChest(Hands& hands) {
    for (const auto& chest : Scenes::FindAll<TreasureChestObject>()) {
        // The save lists opened chests by id, so those still standing in the scene are passed
        // over.
        if (std::ranges::count(SaveData().OpenedChest, chest->UniqueId()) > 0) continue;
        hands.GoTo(OnGround(chest->Position()));
        // No free spot means that a screen already covers the lobby, and then there is nothing
        // left to tap.
        if (FreeSpot()) hands.Tap(chest->Owner().FindDescendant("OpenChest"));
        hands.Await("the chest's screen", [] { return !FreeSpot(); });
        return true;
    }
    return false;
}

bool ClaimReward(Hands& hands) {
    // The first claim that succeeds ends the chain, so one call opens one screen at most. Each
    // waiting check stands before its claim to keep the menu shut when nothing is due.
    const bool claimed =
        ClaimDailyReward(hands) ||
        (Get<MissionManager>()->HasFinishedQuestWaiting() && ClaimRow(hands, "OpenMissions")) ||
        (Get<AchievementManager>()->HasFinishedAchievementsWaiting() && ClaimRow(hands, "OpenAchievements"));
    if (claimed) hands.Wait(kPayoutSeconds);
    return claimed;
}

bool EquipBestModule(Hands& hands) {
    if (!SaveData().DroneData.IsUnlocked || !HasInventory()) return false;
    // Rarity and level weigh the same: rarity 1 at level 4 ties with rarity 2 at level 3.
    const auto rank = [](EDroneModuleType type) {
        return static_cast<int>(Get<DroneManager>()->GetDroneModuleRarity(type)) +
               SaveData().DroneModulesData[type].Level;
    };
    EDroneModuleType best = SaveData().DroneData.EquippedModule;
    for (const auto& [type, module] : SaveData().DroneModulesData) {
        // Only a strictly higher rank wins, so a tie keeps the equipped module and the bot doesn't
        // swap back and forth between equals.
        if (module.Quantity > 0 && rank(type) > rank(best)) best = type;
    }
    if (best == SaveData().DroneData.EquippedModule) return false;
    PickFromInventory(hands, "DroneTab", fmt::format("Module_{}", EnumName(best)));
    hands.Tap("Equip");
    return true;
}

bool HasInventory() {
    // A second unlocked weapon is the sign; with one alone the answer is false.
    return std::ranges::count(SaveData().AllWeaponData | std::views::values, true, &WeaponData::Unlocked) > 1;
}

void PickFromInventory(Hands& hands, const std::string& tab, const std::string& slot) {
    hands.StepOffCircles();
    hands.Tap("OpenInventory");
    hands.Tap(tab);
    // The slot may not exist until the tab has been built, so it is awaited by name and looked up
    // again for the tap.
    hands.Await(slot, [&] { return Scenes::Find(slot).Get() != nullptr; });
    hands.Tap(Scenes::Find(slot));
}

}  // namespace playtest
