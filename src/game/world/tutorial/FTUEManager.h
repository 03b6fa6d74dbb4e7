#pragma once

#include "engine/scene/Component.h"

namespace game {

class FTUEArrow;

/// The tags that the tutorial leaves in the save, in the order it does.
namespace FTUETag {
inline constexpr const char* kGameStarted = "GameStarted";
inline constexpr const char* kMoneyFirstSection = "MoneyFirstSection";
inline constexpr const char* kUnlockFirstSection = "UnlockFirstSection";
inline constexpr const char* kBoughtUpgrade = "BoughtUpgrade";
inline constexpr const char* kGameStarted2 = "GameStarted2";
inline constexpr const char* kRepairBarricade = "RepairBarricade";
inline constexpr const char* kGameStarted3 = "GameStarted3";
inline constexpr const char* kUnlockSecondSection = "UnlockSecondSection";
inline constexpr const char* kEquipShotgun = "EquipShotgun";
}  // namespace FTUETag

/// The first world's tutorial. Only its tags are saved: after a restart it runs from the top, passes every wait whose
/// tag is there, and so sets up views and sections again on its way to the first open lesson. A singleton from `Start`.
class FTUEManager : public engine::Component {
public:
    static constexpr int kExecutionOrder = 1;

    static bool HasTag(const std::string& tag);
    static void AddTag(const std::string& tag);
    static bool IsFinished() { return HasTag(FTUETag::kEquipShotgun); }
    void OnWeaponHolderOpened() { m_reachedWeaponHolder = true; }
    bool ReachedWeaponHolder() const { return m_reachedWeaponHolder; }

private:
    void Start() override;

    engine::Routine Teach();
    engine::Routine TeachMoving();
    engine::Routine TeachFirstLevel();
    engine::Routine TeachFirstSection();
    engine::Routine LookAtArrow();
    engine::Routine TeachUpgrading();
    engine::Routine TeachSecondLevel();
    engine::Routine TeachRepairing();
    engine::Routine TeachSecondSection();
    engine::Routine TeachShotgun();

    void ShowArrow(const std::string& id);
    void HideArrow();
    /// Saves the tag and hides the arrow.
    void Pass(const std::string& tag);

    engine::Ref<FTUEArrow> m_currentArrow;
    bool m_reachedWeaponHolder = false;
};

}  // namespace game
