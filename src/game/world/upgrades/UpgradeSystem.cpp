/*
 * Sells upgrades from one table of rules, whose rows say where an upgrade's price formula, limits
 * and label are found. A purchase reads the saved level, checks it against the cap and the coins,
 * then saves, reports, charges and tells the listeners. The formulas are built once in `Awake`, in
 * the table's order, so that one index serves both. Caps and prices also depend on the current
 * world, and can change when the world does.
 */
#include "game/world/upgrades/UpgradeSystem.h"

#include <array>

#include "game/Shortcuts.h"
#include "game/world/worlds/WorldManager.h"
#include "publishing/statistics/MyGameTj.h"

namespace game {
using namespace engine;
using namespace Shortcuts;

namespace {

using Parameters = VeskLib::GameParameterList;

/// When `UpgradeCostFactor` multiplies an upgrade's price.
enum class CostFactor { Never, FromMinLevel, Always };

// Holds pointers to members rather than values, so limits are read afresh at each call and a
// changed parameter or world counts at once.
struct UpgradeRules {
    const char* label;  // in the statistics
    decltype(&Parameters::DamageUpgradePriceFormula) price;
    decltype(&Parameters::DamageUpgradeMaxLevel) limit;
    int WorldDefinition::*worldLimit;
    CostFactor costFactor;
};

/// In the order of `EUpgradeType`.
constexpr std::array kRules{
    UpgradeRules{"Damage", &Parameters::DamageUpgradePriceFormula, &Parameters::DamageUpgradeMaxLevel,
                 &WorldDefinition::MaxDamageLevel, CostFactor::FromMinLevel},
    UpgradeRules{"Fire rate", &Parameters::FireRateUpgradePriceFormula, &Parameters::FireRateUpgradeMaxLevel,
                 &WorldDefinition::MaxFireRateLevel, CostFactor::FromMinLevel},
    UpgradeRules{"Health", &Parameters::HealtUpgradePriceFormula, &Parameters::HealthUpgradeMaxLevel,
                 &WorldDefinition::MaxHealthLevel, CostFactor::Always},
    UpgradeRules{"Speed", &Parameters::SpeedUpgradePriceFormula, &Parameters::SpeedUpgradeMaxLevel,
                 &WorldDefinition::MaxSpeedLevel, CostFactor::Always},
    UpgradeRules{"Barricade", &Parameters::BarricadeHealthUpgradePriceFormula,
                 &Parameters::BarricadeHealthUpgradeMaxLevel, &WorldDefinition::MaxBarricadeLevel, CostFactor::Always},
    UpgradeRules{"Traps", &Parameters::TrapsCooldownUpgradePriceFormula, &Parameters::TrapsCooldownUpgradeMaxLevel,
                 &WorldDefinition::MaxTrapLevel, CostFactor::Never},
};

std::size_t IndexOf(EUpgradeType type) {
    const auto index = static_cast<std::size_t>(type);
    // A negative value turns into a huge one in the unsigned cast, so this single test covers both
    // ends.
    if (index >= kRules.size()) throw std::out_of_range("type");
    return index;
}

bool Applies(CostFactor factor, int level) {
    // The minimum itself counts: if it is 5, the step from level 4 has the plain price and the
    // step from 5 the multiplied one.
    if (factor == CostFactor::FromMinLevel)
        return static_cast<float>(level) >= GameParameters().UpgradeCostFactorMinLevel;
    return factor == CostFactor::Always;
}

const WorldDefinition& CurrentWorld() {
    return *Get<WorldManager>()->CurrentWorldDefinition();
}

}  // namespace

void UpgradeSystem::Awake() {
    InitSingleton(this);
    for (const UpgradeRules& rules : kRules) m_priceFormulas.emplace_back((GameParameters().*rules.price).Value());
}

int UpgradeSystem::GetUpgradeLevel(EUpgradeType type) const {
    const auto& levels = SaveData().UpgradeLevels;
    // Looks the type up without `[]`, which would add an entry to the save just by reading.
    const auto saved = levels.find(type);
    return saved == levels.end() ? 0 : saved->second;
}

int UpgradeSystem::GetUpgradeMaxLevel(EUpgradeType type) const {
    const UpgradeRules& rules = kRules[IndexOf(type)];
    // With a game limit of 50 and a world limit of 10, the cap is 10.
    return std::min<int>(GameParameters().*rules.limit, CurrentWorld().*rules.worldLimit);
}

int UpgradeSystem::GetUpgradePrice(EUpgradeType type, int level) const {
    const std::size_t index = IndexOf(type);
    const int price =
        m_priceFormulas[index].EvaluateInt({{"level", level}, {"upgrade_mult", CurrentWorld().UpgradePriceMultiplier}});
    if (!Applies(kRules[index].costFactor, level)) return price;
    // The formula's result is already whole when the factor comes in, so a price of 15 with a
    // factor of 1.5 gives 22.5, which is then rounded again.
    return RoundToInt(GameParameters().UpgradeCostFactor * static_cast<float>(price));
}

EUpgradePurchaseResponse UpgradeSystem::CanUpgrade(EUpgradeType type, int level) const {
    // The cap comes first, so an upgrade at its maximum reports that even when the coins are short
    // too.
    if (level >= GetUpgradeMaxLevel(type)) return EUpgradePurchaseResponse::MAX_LEVEL;
    const bool isShort = Inventory().GetMoney(MainCurrency()) < static_cast<float>(GetUpgradePrice(type));
    return isShort ? EUpgradePurchaseResponse::NOT_ENOUGH_MONEY : EUpgradePurchaseResponse::VALID;
}

void UpgradeSystem::Upgrade(EUpgradeType type, bool isFree) {
    const int level = GetUpgradeLevel(type);
    const EUpgradePurchaseResponse response = CanUpgrade(type, level);
    if (response == EUpgradePurchaseResponse::MAX_LEVEL) return;
    // A free upgrade gets past a lack of coins, but not past the cap above.
    if (!isFree && response != EUpgradePurchaseResponse::VALID) return;

    SaveData().UpgradeLevels[type] = level + 1;
    MyGameTj(type, level + 1);
    // Takes the old level explicitly, since the save already holds the new one: going from 3 to 4
    // costs the price of step 3, not of step 4.
    const int price = isFree ? 0 : GetUpgradePrice(type, level);
    if (price > 0) Inventory().RemoveMoney(MainCurrency(), static_cast<float>(price));
    // Comes last, so that listeners find both the new level and the reduced balance.
    OnUpgrade(type);
}

void UpgradeSystem::MyGameTj(EUpgradeType type, int level) const {
    Relay::MyGameTj::self_world(std::to_string(CurrentWorld().WorldIndex),
                                {kRules[IndexOf(type)].label, std::to_string(level)});
}

void UpgradeSystem::SetUpgradeLevel(EUpgradeType type, int newLevel) {
    SaveData().UpgradeLevels[type] = newLevel;
    OnUpgrade(type);
}

}  // namespace game
