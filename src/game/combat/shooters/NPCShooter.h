#pragma once

#include "engine/scene/Component.h"
#include "game/combat/crowd/IZombieKiller.h"
#include "game/combat/weapons/IWeaponWielder.h"
#include "game/combat/weapons/WeaponType.h"

namespace engine {
class Text;
}

namespace game {

class WeaponBase;

/// The guard of a post. During a level it fires at the nearest zombie in range, through walls too.
class NPCShooter : public engine::Component, public IZombieKiller, public IWeaponWielder {
public:
    /// `rotation` is the way it faces at rest.
    void Setup(int level, engine::Quat rotation);
    void SpawnWeapon(WeaponType type);
    void RefreshGunStats();
    float GetBulletDamage() const { return m_fireDamage; }

    engine::Vec3 GetPosition() const override { return Position(); }
    engine::Quat GetRotation() const override;
    engine::Ref<engine::Animator> GetAnimator() const override { return m_animator; }
    engine::Ref<engine::Object> GetAnchor() const override;
    float GetFireRate() const override { return m_fireRate; }
    engine::Ref<ZombieInfo> GetNextTarget() const override { return {}; }
    void OnKillZombie(ZombieInfo& zombie) override;

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    bool TryShoot();

    engine::Ref<engine::Object> m_characterVisual;  // what turns
    engine::Ref<engine::Object> m_weaponTransform;
    float m_rotationSpeed = 10;  // share of the remaining turn, a second
    WeaponType m_weaponType = WeaponType::RIFLE;
    engine::Ref<engine::Text> m_levelText;

    engine::Ref<engine::Animator> m_animator;
    engine::Ref<WeaponBase> m_currentWeapon;
    engine::Ref<ZombieInfo> m_currentInfo;  // the last one fired at
    engine::Quat m_restRotation = engine::kNoRotation;
    int m_level = 0;
    float m_shootCooldown = 0;
    float m_fireDamage = 0;
    float m_fireRate = 1;

    DESCRIBE(NPCShooter, (), m_characterVisual, m_weaponTransform, m_rotationSpeed, m_weaponType, m_levelText)
};

}  // namespace game
