#pragma once

#include "engine/physics/LayerMask.h"
#include "game/combat/weapons/Cone.h"
#include "game/combat/weapons/melee/MeleeWeaponBase.h"

namespace game {

/// A sword that cuts the front rank of the zombies in a cone. Levels widen the cone.
class ConeSlasher : public MeleeWeaponBase {
public:
    void OnWeaponAnimHit() override;

private:
    bool PrepareNextSwing() override;
    void ApplyLevelFormulas(int level) override;
    Cone Swing() const;

    engine::LayerMask m_detectionLayer;
    float m_angleRange = 120;       // degrees from edge to edge
    float m_katanaRangeOffset = 1;  // how far beyond the nearest zombie it still cuts

    DESCRIBE(ConeSlasher, (MeleeWeaponBase), m_detectionLayer, m_angleRange, m_katanaRangeOffset)
};

}  // namespace game
