#pragma once

#include "engine/scene/Component.h"
#include "game/combat/weapons/WeaponType.h"

namespace game {

/// The button at a weapon stand that lends its weapon for two levels.
class TryWeaponHolderButton : public engine::Component {
public:
    void Setup(WeaponType type) { m_weaponType = type; }
    /// The video has been watched.
    void OnClaim();

private:
    WeaponType m_weaponType = WeaponType::RIFLE;

    DESCRIBE(TryWeaponHolderButton, (), OnClaim)
};

}  // namespace game
