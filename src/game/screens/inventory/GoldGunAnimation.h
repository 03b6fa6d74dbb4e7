#pragma once

#include <functional>

#include "engine/canvas/LinearGradient.h"
#include "framework/ui/views/UIBehaviour.h"
#include "game/combat/weapons/WeaponType.h"

namespace engine {
class ParticleSystem;
}

namespace game {

/// On a weapon's display model: what it adds to the placement that the reveal gives every weapon.
class GoldAnimationWeaponParameter : public engine::Component {
public:
    engine::Vec3 LocalPositionOffset{0};
    engine::Vec3 LocalRotationOffset{0};  ///< Degrees.
    engine::Vec3 LocalScaleOffset{0};

    DESCRIBE(GoldAnimationWeaponParameter, (), LocalPositionOffset, LocalRotationOffset, LocalScaleOffset)
};

/// The reveal of a weapon that has just been made golden: it turns white, flashes, and comes back in gold.
/// The view's animation calls the three steps. Nothing in the game changes.
class GoldGunAnimation : public VeskLib::UIBehaviour {
public:
    static constexpr const char* kViewName = "GoldGunUpgradeScreen";

    /// `onEnd` runs at the claim.
    void Show(WeaponType type, std::function<void()> onEnd);
    void PlayShineFX();
    void SetGunWhite();
    void OnWhiteScreen();
    void OnClaim();
    void InstantiateGun(WeaponType weaponType, bool golden);

private:
    void Awake() override { m_defaultGradient = m_linearGradient->gradient; }
    void OnShow() override;

    engine::Ref<engine::Object> m_gunSpawnTransform, m_afterGoldUI;
    engine::Ref<engine::LinearGradient> m_linearGradient;
    engine::Vec3 m_gunSpawnLocalPosition{0}, m_gunSpawnLocalRotation{0}, m_gunSpawnLocalScale{1};
    engine::Ref<engine::ParticleSystem> m_shineFX, m_endShineFX;
    engine::Gradient m_endScreenGradient;

    WeaponType m_weaponType = WeaponType::RIFLE;
    engine::Gradient m_defaultGradient;
    engine::Ref<engine::Object> m_gun;
    std::function<void()> m_onEnd;

    DESCRIBE(GoldGunAnimation, (VeskLib::UIBehaviour), m_gunSpawnTransform, m_afterGoldUI, m_linearGradient,
             m_gunSpawnLocalPosition, m_gunSpawnLocalRotation, m_gunSpawnLocalScale, m_shineFX, m_endShineFX,
             m_endScreenGradient, PlayShineFX, SetGunWhite, OnWhiteScreen, OnClaim)
};

}  // namespace game
