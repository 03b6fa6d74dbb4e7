/*
 * Works out the health, look and repair price of the barricades from the level of the health
 * upgrade. The level is read anew for each answer, so an upgrade counts at once; only the two
 * formulas are kept. Barricades enter and leave the public list themselves, and the damage count
 * and RepairAll walk it.
 */
#include "game/world/barricades/BarricadeManager.h"

#include "engine/scene/Object.h"
#include "game/Shortcuts.h"
#include "game/world/barricades/Barricade.h"
#include "game/world/upgrades/UpgradeSystem.h"
#include "game/world/worlds/WorldManager.h"

namespace game {
using namespace engine;
using namespace Shortcuts;

namespace {

int HealthLevel() {
    return Get<UpgradeSystem>()->GetUpgradeLevel(EUpgradeType::BARRICADE_HEALTH);
}

}  // namespace

void BarricadeManager::Awake() {
    InitSingleton(this);
    // Barricade::Awake asks for the maximum health, so the formulas must be ready by then.
    m_barricadeRepairCost = Formula(GameParameters().BarricadeRepairAllPriceFormula.Value());
    m_barricadeHealth = Formula(GameParameters().BarricadeHealthUpgradeValueFormula.Value());
}

float BarricadeManager::GetBarricadeMaxHealth() const {
    return m_barricadeHealth.Evaluate({{"level", HealthLevel()}});
}

const Object& BarricadeManager::CurrentVisualTemplate() const {
    const int last = static_cast<int>(BarricadeVisualsTemplates.size()) - 1;
    // With 3 templates, level 5 gives index 2. At least one template is needed, or at() throws.
    return *BarricadeVisualsTemplates.at(Clamp(HealthLevel(), 0, last));
}

int BarricadeManager::RepairAllPrice() const {
    if (GameParameters().RepairUseGems) return GameParameters().RepairHCCost;
    return m_barricadeRepairCost.EvaluateInt({{"level", HealthLevel()},
                                              {"coin_mult", Get<WorldManager>()->GetCoinMultiplier()},
                                              {"barricade_amount", DamagedCount()}});
}

bool BarricadeManager::CanRepair() const {
    const auto currency = GameParameters().RepairUseGems ? HardCurrency() : MainCurrency();
    return BarricadeNeedFix() && Inventory().GetMoney(currency) >= static_cast<float>(RepairAllPrice());
}

void BarricadeManager::RepairAll() {
    // Intact barricades are repaired too, and each repair raises both events. Their listeners must
    // not add or remove barricades during this loop.
    for (const Ref<Barricade>& barricade : Barricades) barricade->Repair();
}

int BarricadeManager::DamagedCount() const {
    return static_cast<int>(std::ranges::count_if(Barricades, [](const Ref<Barricade>& barricade) {
        // Inactive barricades neither ask for a repair nor add to its price.
        return barricade->Owner().IsActive() && barricade->CanBeRepaired();
    }));
}

}  // namespace game
