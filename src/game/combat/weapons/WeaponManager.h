#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "game/combat/weapons/WeaponBase.h"

namespace engine {
class AnimatorController;
class Material;
}  // namespace engine

namespace game {

/// The catalogue of weapons, and the only writer of what the save says about them but for their kill counts.
/// It takes no money and checks no level: callers do. Events come after the record and the held weapon have changed.
/// A singleton.
class WeaponManager : public engine::Component {
public:
    static constexpr int kExecutionOrder = -100;
    static constexpr int kMaxLevel = 3;

    const WeaponBase& GetWeaponTemplate(WeaponType type) const;
    /// The display model, about a metre long and centred on its origin.
    const engine::Object& GetWeaponPlaceholderTemplate(WeaponType type) const;
    const engine::Object& GetWeaponGoldenPlaceholderTemplate(WeaponType type) const;
    engine::Ref<engine::AnimatorController> GetAnimatorFor(WeaponAnimationType type) const;

    /// These two do nothing the second time.
    void DiscoverWeapon(WeaponType type);
    void UnlockWeapon(WeaponType type);
    void UpgradeWeapon(WeaponType type);
    void DowngradeWeapon(WeaponType type);
    void GoldenUpWeapon(WeaponType type);
    void GoldenDownWeapon(WeaponType type);

    /// Coins for the next level, at the prices of the world where the weapon was last unlocked or upgraded.
    /// Throws std::out_of_range for a level that has no price.
    int GetUpgradeCost(WeaponType type) const;
    /// In gems.
    int GetGoldenCost(WeaponType type) const;

    float UIStatsMultiplier() const { return m_uiStatsMultiplier; }
    engine::Ref<engine::Material> WeaponMaterial() const { return m_regularWeaponMaterial; }
    engine::Ref<engine::Material> GoldenWeaponMaterial() const { return m_goldenWeaponMaterial; }

    /// The first three are indexed by `WeaponType`.
    std::vector<engine::Ref<WeaponBase>> Weapons;
    std::vector<engine::Ref<engine::Object>> WeaponPlaceholders;
    std::vector<engine::Ref<engine::Object>> WeaponGoldenPlaceholders;
    std::vector<engine::Ref<engine::AnimatorController>> AnimatorForWeapon;  ///< By `WeaponAnimationType`.
    std::vector<WeaponType> InventoryWeaponOrder;

    engine::Event<WeaponType> OnDiscoverWeapon;
    engine::Event<WeaponType> OnWeaponUnlocked;
    engine::Event<WeaponType> OnWeaponUpgraded;  ///< Also when the level goes down.
    engine::Event<WeaponType> OnWeaponGoldenUp;
    engine::Event<WeaponType> OnWeaponGoldenDown;

private:
    void Awake() override;
    void ChangeLevel(WeaponType type, int change);

    engine::Ref<engine::Material> m_regularWeaponMaterial;
    engine::Ref<engine::Material> m_goldenWeaponMaterial;
    float m_uiStatsMultiplier = 1;

    DESCRIBE(WeaponManager, (), Weapons, WeaponPlaceholders, WeaponGoldenPlaceholders, AnimatorForWeapon,
             InventoryWeaponOrder, m_regularWeaponMaterial, m_goldenWeaponMaterial, m_uiStatsMultiplier)
};

}  // namespace game
