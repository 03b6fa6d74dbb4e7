/*
 * Keeps the saved weapon records and passes their changes on. A change goes to the record first,
 * then to the weapon in the player's hand if it is of that type, then to listeners, and for
 * unlocks, upgrades and gilding to analytics. Awake must run before other code reads a record,
 * because lookups throw for a type that has none.
 */
#include "game/combat/weapons/WeaponManager.h"

#include <fmt/format.h>

#include "engine/animation/AnimatorController.h"
#include "framework/services/analytics/AnalyticManager.h"
#include "game/Shortcuts.h"
#include "game/combat/player/PlayerController.h"
#include "game/combat/weapons/WeaponParameters.h"
#include "game/world/worlds/WorldList.h"
#include "game/world/worlds/WorldManager.h"
#include "publishing/statistics/MyGameTj.h"

namespace game {

using namespace engine;
using namespace Shortcuts;

namespace {

WeaponData& RecordOf(WeaponType type) {
    return SaveData().AllWeaponData.at(type);
}

/// The weapon in the player's hand, if it is of that type.
WeaponBase* Held(WeaponType type) {
    const Ref<PlayerController> player = Get<PlayerController>();
    WeaponBase* weapon = player ? player->CurrentWeapon().Get() : nullptr;
    return weapon && weapon->GetWeaponType() == type ? weapon : nullptr;
}

void TrackAtThisLevel(const std::string& event) {
    Get<VeskLib::AnalyticManager>()->TrackDesignEvent(event, static_cast<float>(LevelManager().CurrentLevelIndex()));
}

void ReportLevel(WeaponType type) {
    Relay::MyGameTj::self_weapon(EnumName(type), {{"levels", std::to_string(RecordOf(type).Level)}});
}

float PriceMultiplierOfWorld(int position) {
    // Counts down through the list: position 2 passes two entries and returns the multiplier of
    // the third. A negative position never reaches 0 and ends in the throw.
    for (const auto& [firstLevel, world] : Get<WorldList>()->WorldDefinitions) {
        if (position-- == 0) return world->UpgradePriceMultiplier;
    }
    throw std::out_of_range("A weapon was upgraded in a world that is not listed");
}

}  // namespace

void WeaponManager::Awake() {
    InitSingleton(this);
    for (const WeaponType type : EnumValues<WeaponType>()) {
        // Adds a default record for a type the save lacks and leaves existing ones alone. It must
        // precede the two calls below, which look the record up.
        SaveData().AllWeaponData.try_emplace(type);
        if (GetWeaponTemplate(type).AutoDiscovered()) DiscoverWeapon(type);
        if (GetWeaponTemplate(type).AutoUnlocked()) UnlockWeapon(type);
    }
}

const WeaponBase& WeaponManager::GetWeaponTemplate(WeaponType type) const {
    // The enum value is the index, so the list must follow the order of WeaponType; a list that is
    // too short throws.
    return *Weapons.at(static_cast<std::size_t>(type));
}

const Object& WeaponManager::GetWeaponPlaceholderTemplate(WeaponType type) const {
    return *WeaponPlaceholders.at(static_cast<std::size_t>(type));
}

const Object& WeaponManager::GetWeaponGoldenPlaceholderTemplate(WeaponType type) const {
    return *WeaponGoldenPlaceholders.at(static_cast<std::size_t>(type));
}

Ref<AnimatorController> WeaponManager::GetAnimatorFor(WeaponAnimationType type) const {
    return AnimatorForWeapon.at(static_cast<std::size_t>(type));
}

void WeaponManager::DiscoverWeapon(WeaponType type) {
    // The exchange sets the flag and returns its old value, so the event fires on the first
    // discovery alone.
    if (!std::exchange(RecordOf(type).Discovered, true)) OnDiscoverWeapon(type);
}

void WeaponManager::UnlockWeapon(WeaponType type) {
    if (std::exchange(RecordOf(type).Unlocked, true)) return;
    // Fixes the world whose multiplier prices the first upgrade.
    RecordOf(type).LastUpgradeWorldIndex = Get<WorldManager>()->GetCurrentWorldIndex();
    OnWeaponUnlocked(type);
    TrackAtThisLevel(fmt::format("Weapon:Unlock:{}", EnumName(type)));
    ReportLevel(type);
}

void WeaponManager::UpgradeWeapon(WeaponType type) {
    // Set before ChangeLevel raises its event, so a listener that asks for the next price gets
    // this world's multiplier.
    RecordOf(type).LastUpgradeWorldIndex = Get<WorldManager>()->GetCurrentWorldIndex();
    ChangeLevel(type, 1);
    TrackAtThisLevel(fmt::format("Weapon:Upgrade:{}:{}", EnumName(type), RecordOf(type).Level));
    ReportLevel(type);
}

void WeaponManager::DowngradeWeapon(WeaponType type) {
    // Leaves the pricing world as it was. The caller must ensure a level above 0, as a negative
    // level has no price.
    ChangeLevel(type, -1);
}

void WeaponManager::ChangeLevel(WeaponType type, int change) {
    RecordOf(type).Level += change;
    // The record must already hold the new level, because ApplyLevelStats reads it from there.
    if (WeaponBase* held = Held(type)) held->ApplyLevelStats();
    OnWeaponUpgraded(type);
}

void WeaponManager::GoldenUpWeapon(WeaponType type) {
    RecordOf(type).IsGolden = true;
    if (WeaponBase* held = Held(type)) held->MakeGolden();
    OnWeaponGoldenUp(type);
    TrackAtThisLevel(fmt::format("Weapon:MakeGolden:{}", EnumName(type)));
    Relay::MyGameTj::self_weapon(EnumName(type));
}

void WeaponManager::GoldenDownWeapon(WeaponType type) {
    RecordOf(type).IsGolden = false;
    if (WeaponBase* held = Held(type)) held->MakeNotGolden();
    OnWeaponGoldenDown(type);
}

int WeaponManager::GetUpgradeCost(WeaponType type) const {
    const std::vector<int>& prices = WeaponParameters::Of(type).upgradeCost;
    const WeaponData& record = RecordOf(type);
    // The current level indexes the price of the next one: at level 1 the second entry counts, and
    // 150 with a multiplier of 1.5 costs 225.
    return RoundToInt(PriceMultiplierOfWorld(record.LastUpgradeWorldIndex) *
                      static_cast<float>(prices.at(record.Level)));
}

int WeaponManager::GetGoldenCost(WeaponType type) const {
    return WeaponParameters::Of(type).goldCost;
}

}  // namespace game
