#pragma once

#include "game/combat/weapons/AnimatedWeapon.h"

namespace game {

/// A blade. It swings forehand and backhand in turn, and after each swing asks itself whether to go on.
class MeleeWeaponBase : public AnimatedWeapon {
public:
    void OnWeaponAnimCheckNeedHit() final;
    void OnWeaponAnimPlayFX() final;

protected:
    MeleeWeaponBase();

    void SetGolden(bool golden) override;
    /// Whether another swing has something to hit.
    virtual bool PrepareNextSwing() = 0;

private:
    void OnDestroy() final { DropSlashFX(); }
    void StartWeaponAnim() final;
    void StopWeaponAnim() final;
    void DropSlashFX();

    engine::Ref<engine::ParticleSystem> m_slashFXTemplate;
    engine::Ref<engine::ParticleSystem> m_slashGoldFXTemplate;

    engine::Ref<engine::ParticleSystem> m_slashFX;  // under the wielder's anchor, from the first swing
    bool m_invertFX = false;
    bool m_isGolden = false;

    DESCRIBE(MeleeWeaponBase, (AnimatedWeapon), m_slashFXTemplate, m_slashGoldFXTemplate)
};

}  // namespace game
