/*
 * Dresses a figure on a screen like the player and keeps it so while the view is visible. OnShow
 * subscribes to the player's events and copies the saved weapon and skin; OnHidden drops the
 * subscriptions. Each change of weapon goes through SpawnWeapon, which replaces the model in the
 * hand and slides the figure to a place that suits it. Upgrade and golden events act on the held
 * weapon if their type matches.
 */
#include "game/combat/skins/PlayerAppearanceReplicator.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "game/Shortcuts.h"
#include "game/combat/player/HeldWeapon.h"
#include "game/combat/player/PlayerController.h"
#include "game/combat/skins/PlayerSkin.h"
#include "game/combat/skins/PlayerSkinReplicator.h"
#include "game/combat/weapons/WeaponManager.h"
#include "game/screens/inventory/ObjectInUI.h"

namespace game {

using namespace engine;
using namespace Shortcuts;

namespace {

constexpr int kUiLayer = 5;
constexpr float kShiftSeconds = 0.2f;
constexpr float kUpgradePunch = 0.2f;  // of the weapon's size
constexpr float kUpgradePunchSeconds = 0.3f;

}  // namespace

void PlayerAppearanceReplicator::Awake() {
    // Kept because SpawnWeapon moves the figure. Each offset is added to this place, so they don't
    // pile up: offsets of 1 and then 2 end at 2, not 3.
    m_originalCharacterPosition = m_characterTransform->LocalPosition();
}

void PlayerAppearanceReplicator::OnShow() {
    if (m_replicateWeapon) {
        Get<PlayerController>()->OnSwitchWeapon.Add(this, &PlayerAppearanceReplicator::Refresh);
        // Changes made while the view was hidden raised no call here, so the figure catches up
        // from the save.
        SpawnWeapon(SaveData().CurrentWeapon);
        const auto weapons = Get<WeaponManager>();
        weapons->OnWeaponGoldenUp.Add(this, &PlayerAppearanceReplicator::WeaponGoldenUp);
        weapons->OnWeaponGoldenDown.Add(this, &PlayerAppearanceReplicator::WeaponGoldenDown);
        weapons->OnWeaponUpgraded.Add(this, &PlayerAppearanceReplicator::OnWeaponUpgraded);
    }
    if (m_replicatePlayerSkin) {
        Get<PlayerSkin>()->OnPlayerSkinChanged.Add(this, &PlayerAppearanceReplicator::ApplySkin);
        ApplySkin(SaveData().CurrentPlayerSkin);
    }
}

void PlayerAppearanceReplicator::OnHidden() {
    // The singletons may already be gone when the view hides, hence the checks. Removal doesn't
    // look at the two flags.
    if (const auto player = Get<PlayerController>()) player->OnSwitchWeapon.RemoveAll(this);
    if (const auto skin = Get<PlayerSkin>()) skin->OnPlayerSkinChanged.RemoveAll(this);
    if (const auto weapons = Get<WeaponManager>()) {
        weapons->OnWeaponGoldenUp.RemoveAll(this);
        weapons->OnWeaponGoldenDown.RemoveAll(this);
        weapons->OnWeaponUpgraded.RemoveAll(this);
    }
}

void PlayerAppearanceReplicator::ApplySkin(EPlayerSkinType skin) {
    m_playerSkinReplicator->ApplySkin(skin);
    m_objectInUI->Refresh();
}

void PlayerAppearanceReplicator::SpawnWeapon(WeaponType type) {
    if (m_currentWeapon) Destroy(&m_currentWeapon->Owner());
    m_currentWeapon = &PutWeaponInHand(type, {*m_animator, *m_weaponLeftTransform, *m_weaponRightTransform});
    Object& weapon = m_currentWeapon->Owner();
    weapon.SetLayerRecursively(kUiLayer);
    // The weapon shares the figure's order, and so its depth: the hand closes round the grip.
    m_objectInUI->Refresh();
    // Real time keeps the effects running while the game is paused, and local space makes their
    // particles move along with the figure. Inactive effects are included, so one switched on
    // later behaves the same.
    for (const auto& effect : weapon.GetComponentsInChildren<ParticleSystem>(Search::IncludeInactive)) {
        effect->realTime = true;
        effect->space = ParticleSpace::Local;
    }
    m_currentWeapon->Setup(this, Get<PlayerController>());
    m_currentWeapon->TryMakeGolden();

    const Vec3 place = m_originalCharacterPosition + m_currentWeapon->InventoryCharacterOffset();
    Tweens::MoveLocal(*m_characterTransform, place, kShiftSeconds).Ease(EasingType::CUBIC_OUT).RealTime();
}

// False while no weapon is held, so handlers that ask this first may use m_currentWeapon freely.
bool PlayerAppearanceReplicator::Holds(WeaponType type) const {
    return m_currentWeapon && m_currentWeapon->GetWeaponType() == type;
}

void PlayerAppearanceReplicator::OnWeaponUpgraded(WeaponType type) {
    if (!Holds(type)) return;
    Object& weapon = m_currentWeapon->Owner();
    // Without this, a second punch that began at scale 1.1 would settle at 1.1, and its strength
    // would be 0.22 instead of 0.2.
    CompleteTweens(&weapon);  // a punch ends on the size that it finds
    Tweens::PunchScale(weapon, weapon.LocalScale() * kUpgradePunch, kUpgradePunchSeconds, {.vibrato = 1}).RealTime();
}

void PlayerAppearanceReplicator::WeaponGoldenUp(WeaponType type) {
    if (!Holds(type)) return;
    m_currentWeapon->MakeGolden();
    GrowWeapon(*m_currentWeapon);
}

void PlayerAppearanceReplicator::WeaponGoldenDown(WeaponType type) {
    if (!Holds(type)) return;
    m_currentWeapon->MakeNotGolden();
    GrowWeapon(*m_currentWeapon);
}

}  // namespace game
