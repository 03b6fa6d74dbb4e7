#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "framework/parameters/GameParameterReference.h"
#include "game/combat/projectiles/BulletInfo.h"
#include "game/combat/weapons/IWeaponWielder.h"
#include "game/combat/weapons/WeaponType.h"

namespace engine {
class ParticleSystem;
class Renderer;
}  // namespace engine

namespace game {

class BulletProvider;

BOOST_DEFINE_ENUM_CLASS(WeaponAnimationType, TWO_HANDED_GUN, ONE_HANDED_GUN, MELEE, THROWABLE)
BOOST_DEFINE_ENUM_CLASS(WeaponHand, LEFT, RIGHT)

/// Turns a wielder's fire orders into projectiles, beams or blows; it never acts by itself.
/// A wielder clones a template, whose values are those of level 0, and binds the clone with `Setup`.
class WeaponBase : public engine::Component {
public:
    /// `killer` is credited with the kills.
    void Setup(IWeaponWielder* wielder, IZombieKiller* killer);

    /// The player's order: `amount` shots are due, at targets listed nearest first. False when there is nothing to do.
    bool Shoot(std::span<const ZombieRef> zombiesInRange, int amount, float baseDamage);
    /// The order of an allied shooter or the drone. Throws for the weapons that only the player can use.
    virtual bool ShootNPC(const ZombieRef& target, float baseDamage);

    /// At the saved level of its type.
    void ApplyLevelStats();
    /// Levels never compound: the stats follow from the type's template.
    void ApplyLevelStats(int level);
    virtual void ApplyDroneLevelStats(int /*level*/) {}

    /// The events of the wielder's attack clip: the blow, the question whether another is needed, and the effect.
    virtual void OnWeaponAnimHit() {}
    virtual void OnWeaponAnimCheckNeedHit() {}
    virtual void OnWeaponAnimPlayFX() {}

    /// Gold changes the look and never a stat.
    void MakeGolden() { SetGolden(true); }
    void MakeNotGolden() { SetGolden(false); }
    /// Golden if the save says so.
    void TryMakeGolden();

    /// The factors that the stat panels show.
    float GetDamageForLevel(int level) const;
    float GetFireRateForLevel(int level) const;
    float GetUpgradeDamagePercentage() const;
    float GetUpgradeFireRatePercentage() const;

    WeaponType GetWeaponType() const { return m_weaponType; }
    WeaponAnimationType AnimationType() const { return m_weaponAnimationType; }
    WeaponHand Hand() const { return m_weaponHand; }
    bool IsPremium() const { return m_isPremium; }
    int UnlockInWorld() const { return m_unlockInWorld; }
    bool AutoDiscovered() const { return m_autoDiscovered; }
    bool AutoUnlocked() const { return m_autoUnlocked; }
    bool HideInInventory() const { return m_hideInInventory; }
    /// In gems.
    int UnlockCost() const { return m_unlockCost; }
    float DamageFactor() const { return m_damageFactor; }
    float FireRateFactor() const { return m_fireRateFactor; }
    engine::Ref<engine::ParticleSystem> GoldVFX() const { return m_goldVFX; }
    engine::Vec3 InventoryCharacterOffset() const { return m_inventoryCharacterOffset; }

    float ShootRange = 8;  ///< Within which the wielder picks targets.
    std::string UINameKey;
    std::string UIDescriptionKey;

protected:
    /// Carries out the player's order; there is a target, and `amount` is not 0.
    virtual void Fire(std::span<const ZombieRef> targets, int amount, float baseDamage) = 0;
    /// Ends an attack that lasts from one order to the next. Called when an order finds nothing to shoot at.
    virtual void StopAttacking() {}
    /// Has `StopAttacking` also called when the player dies and when the game pauses.
    void StopWhenInterrupted();
    /// What a level changes besides the damage and fire-rate factors, which are already set.
    virtual void ApplyLevelFormulas(int /*level*/) {}
    virtual void SetGolden(bool golden);

    /// The owner, damage and knockback of one shot.
    BulletInfo MakeBulletInfo(float baseDamage) const;
    /// The provider on the weapon's object.
    BulletProvider& Provider();
    IWeaponWielder& Wielder() const { return *m_wielder; }

    float m_fireRateFactor = 1;
    std::string m_shootSound;
    std::string m_shootSoundNPC;

private:
    bool m_isPremium = false;
    int m_unlockInWorld = 0;
    WeaponType m_weaponType = WeaponType::RIFLE;
    WeaponAnimationType m_weaponAnimationType = WeaponAnimationType::TWO_HANDED_GUN;
    WeaponHand m_weaponHand = WeaponHand::RIGHT;
    bool m_autoDiscovered = false;
    bool m_autoUnlocked = false;
    bool m_hideInInventory = false;
    float m_damageFactor = 1;
    float m_knockbackForce = 0;
    engine::Ref<engine::ParticleSystem> m_goldVFX;
    std::vector<engine::Ref<engine::Renderer>> m_goldAffectedRenderers;
    engine::Vec3 m_inventoryCharacterOffset{0};
    VeskLib::GameParameterReference<int> m_unlockCost;

    engine::Ref<IWeaponWielder> m_wielder;
    engine::Ref<IZombieKiller> m_killer;
    engine::Ref<BulletProvider> m_bulletProvider;

    DESCRIBE(WeaponBase, (), m_isPremium, m_unlockInWorld, m_weaponType, m_weaponAnimationType, m_weaponHand,
             m_autoDiscovered, m_autoUnlocked, m_hideInInventory, m_damageFactor, m_fireRateFactor, m_knockbackForce,
             m_shootSound, m_shootSoundNPC, m_goldVFX, m_goldAffectedRenderers, m_inventoryCharacterOffset,
             m_unlockCost, ShootRange, UINameKey, UIDescriptionKey)
};

}  // namespace game
