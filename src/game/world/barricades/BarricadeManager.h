#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/formula/Formula.h"
#include "engine/scene/Component.h"

namespace game {

class Barricade;

/// The singleton that lists the base's barricades and knows their health, their look and the price of repairs.
class BarricadeManager : public engine::Component {
public:
    static constexpr int kExecutionOrder = -1;

    float GetBarricadeMaxHealth() const;
    /// The look for the present level of the health upgrade.
    const engine::Object& CurrentVisualTemplate() const;
    /// In gems when `RepairUseGems` is on, else in coins.
    int RepairAllPrice() const;
    bool BarricadeNeedFix() const { return DamagedCount() > 0; }
    /// Something needs it, and the player can pay.
    bool CanRepair() const;
    /// The caller takes the price.
    void RepairAll();

    /// By level of the health upgrade; the last serves all further levels.
    std::vector<engine::Ref<engine::Object>> BarricadeVisualsTemplates;
    std::vector<engine::Ref<Barricade>> Barricades;
    engine::Event<Barricade&> OnRepairBarricade;
    /// After a repair, and when a barricade has gone: what there is to repair may have changed.
    engine::Event<> OnDamageChanged;

private:
    void Awake() override;
    int DamagedCount() const;

    engine::Formula m_barricadeRepairCost;
    engine::Formula m_barricadeHealth;

    DESCRIBE(BarricadeManager, (), BarricadeVisualsTemplates)
};

}  // namespace game
