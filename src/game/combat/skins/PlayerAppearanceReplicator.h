/*
 * Declares a screen figure that can stand in as the wielder of a real weapon. A weapon asks its
 * wielder for place, animator, fire rate and target; this one answers from its own object and
 * gives fixed values for the last two. Two flags decide what is followed, and OnShow reads them
 * each time the view appears.
 */
#pragma once

#include "framework/ui/views/UIBehaviour.h"
#include "game/combat/skins/PlayerSkinType.h"
#include "game/combat/weapons/IWeaponWielder.h"
#include "game/combat/weapons/WeaponType.h"

namespace game {

class ObjectInUI;
class PlayerSkinReplicator;
class WeaponBase;

/// A copy of the player on a screen. While its view is visible it can follow the player's skin and weapon; that weapon
/// is for show and never fires.
class PlayerAppearanceReplicator : public VeskLib::UIBehaviour, public IWeaponWielder {
public:
    void SpawnWeapon(WeaponType type);
    void ApplySkin(EPlayerSkinType skin);

    engine::Vec3 GetPosition() const override { return Position(); }
    engine::Quat GetRotation() const override { return Owner().Rotation(); }
    engine::Ref<engine::Animator> GetAnimator() const override { return m_animator; }
    engine::Ref<engine::Object> GetAnchor() const override { return &Owner(); }
    // A neutral rate: the player's perks don't reach the copy.
    float GetFireRate() const override { return 1; }
    // No target, as there is nothing to shoot at on a screen.
    engine::Ref<ZombieInfo> GetNextTarget() const override { return nullptr; }

private:
    void Awake() override;
    void OnShow() override;
    void OnHidden() override;
    // The old type isn't needed, since SpawnWeapon destroys whatever is held.
    void Refresh(WeaponType /*oldType*/, WeaponType newType) { SpawnWeapon(newType); }
    void OnWeaponUpgraded(WeaponType type);
    void WeaponGoldenUp(WeaponType type);
    void WeaponGoldenDown(WeaponType type);
    bool Holds(WeaponType type) const;

    engine::Ref<engine::Object> m_characterTransform;  // shifted to suit each weapon
    engine::Ref<engine::Animator> m_animator;
    engine::Ref<engine::Object> m_weaponLeftTransform;
    engine::Ref<engine::Object> m_weaponRightTransform;
    engine::Ref<PlayerSkinReplicator> m_playerSkinReplicator;
    engine::Ref<ObjectInUI> m_objectInUI;
    // Read in OnShow, so a change takes effect the next time the view is shown.
    bool m_replicatePlayerSkin = false;
    bool m_replicateWeapon = false;

    // Null until the first SpawnWeapon; replaced, with its object destroyed, by each later one.
    engine::Ref<WeaponBase> m_currentWeapon;
    engine::Vec3 m_originalCharacterPosition{0};

    DESCRIBE(PlayerAppearanceReplicator, (UIBehaviour), m_characterTransform, m_animator, m_weaponLeftTransform,
             m_weaponRightTransform, m_playerSkinReplicator, m_objectInUI, m_replicatePlayerSkin, m_replicateWeapon,
             ApplySkin, SpawnWeapon)
};

}  // namespace game
