/*
 * Holds what weapons share: it filters the player's orders before the subclass fires, derives
 * stats from level and template, and switches the golden look. Setup must come before a shot,
 * since the wielder is dereferenced unchecked and the killer goes into the bullet data. Level
 * stats are written into this clone, while the template keeps the level 0 values they are computed
 * from.
 */
#include "game/combat/weapons/WeaponBase.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "framework/core/time/PauseManager.h"
#include "game/Shortcuts.h"
#include "game/combat/player/PlayerController.h"
#include "game/combat/projectiles/BulletProvider.h"
#include "game/combat/weapons/WeaponManager.h"
#include "game/combat/weapons/WeaponParameters.h"

namespace game {

using namespace engine;
using namespace Shortcuts;

void WeaponBase::Setup(IWeaponWielder* wielder, IZombieKiller* killer) {
    m_wielder = wielder;
    m_killer = killer;
}

bool WeaponBase::Shoot(std::span<const ZombieRef> zombiesInRange, int amount, float baseDamage) {
    // An order with targets but no shots due also ends a lasting attack.
    if (amount <= 0 || zombiesInRange.empty()) {
        StopAttacking();
        return false;
    }
    Fire(zombiesInRange, amount, baseDamage);
    return true;
}

bool WeaponBase::ShootNPC(const ZombieRef&, float) {
    throw std::logic_error("Only the player can use " + Name());
}

void WeaponBase::StopWhenInterrupted() {
    if (const auto player = Get<PlayerController>()) player->OnDeath.Add(this, &WeaponBase::StopAttacking);
    // Resuming restarts nothing; the attack begins again with the next order.
    Get<VeskLib::PauseManager>()->OnPauseChanged.Add(this, [this](bool paused) {
        if (paused) StopAttacking();
    });
}

void WeaponBase::ApplyLevelStats() {
    // Throws if the type has no record; WeaponManager::Awake creates the records.
    ApplyLevelStats(SaveData().AllWeaponData.at(m_weaponType).Level);
}

void WeaponBase::ApplyLevelStats(int level) {
    m_damageFactor = GetDamageForLevel(level);
    m_fireRateFactor = GetFireRateForLevel(level);
    ApplyLevelFormulas(level);
}

float WeaponBase::GetDamageForLevel(int level) const {
    const WeaponBase& original = Get<WeaponManager>()->GetWeaponTemplate(m_weaponType);
    // The upgrade percentage is a fraction: a template factor of 2 with 0.25 gives 2 at level 0
    // and 2 * (0.25 * 3 + 1) = 3.5 at level 3.
    return original.m_damageFactor * (GetUpgradeDamagePercentage() * level + 1);
}

float WeaponBase::GetFireRateForLevel(int level) const {
    const WeaponBase& original = Get<WeaponManager>()->GetWeaponTemplate(m_weaponType);
    return original.m_fireRateFactor * (GetUpgradeFireRatePercentage() * level + 1);
}

float WeaponBase::GetUpgradeDamagePercentage() const {
    return WeaponParameters::Of(m_weaponType).damageUpgradePercentage;
}

float WeaponBase::GetUpgradeFireRatePercentage() const {
    return WeaponParameters::Of(m_weaponType).fireRateUpgradePercentage;
}

void WeaponBase::TryMakeGolden() {
    if (SaveData().AllWeaponData.at(m_weaponType).IsGolden) MakeGolden();
}

void WeaponBase::SetGolden(bool golden) {
    const Ref<WeaponManager> weapons = Get<WeaponManager>();
    for (const Ref<Renderer>& renderer : m_goldAffectedRenderers) {
        renderer->SetMaterial(golden ? weapons->GoldenWeaponMaterial() : weapons->WeaponMaterial());
    }
    if (m_goldVFX) golden ? m_goldVFX->Play() : m_goldVFX->Stop();
    // Looked up directly because a weapon may lack a provider, and Provider() would dereference
    // the missing one.
    if (const auto provider = Owner().GetComponent<BulletProvider>()) provider->SetGolden(golden);
}

BulletInfo WeaponBase::MakeBulletInfo(float baseDamage) const {
    BulletInfo info;
    info.Owner = m_killer;
    info.Damage = m_damageFactor * baseDamage;
    info.KnockbackForce = m_knockbackForce;
    return info;
}

BulletProvider& WeaponBase::Provider() {
    // Found at first use and kept, so later shots skip the search.
    if (!m_bulletProvider) m_bulletProvider = Owner().GetComponent<BulletProvider>();
    return *m_bulletProvider;
}

}  // namespace game
