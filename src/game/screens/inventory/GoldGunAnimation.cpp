/*
 * Runs the golden reveal around a single spawned model, m_gun. Show stores the weapon type before
 * showing the view, because OnShow needs it to spawn the plain model and reset the scene. The
 * shine and the whitening follow, then OnWhiteScreen swaps in the golden model and the closing UI.
 * OnClaim hides the view and hands control back through the callback.
 */
#include "game/screens/inventory/GoldGunAnimation.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Model.h"
#include "engine/tween/Tweens.h"
#include "framework/core/registry/Singleton.h"
#include "game/combat/weapons/WeaponManager.h"
#include "game/screens/inventory/ObjectInUI.h"

namespace game {

using namespace engine;

namespace {
constexpr int kRenderOrder = 10001;
constexpr float kWhiteningSeconds = 3;
}  // namespace

void GoldGunAnimation::Show(WeaponType type, std::function<void()> onEnd) {
    m_weaponType = type;
    m_onEnd = std::move(onEnd);
    UIView()->Show();
}

void GoldGunAnimation::OnShow() {
    InstantiateGun(m_weaponType, false);
    m_afterGoldUI->SetActive(false);
    m_linearGradient->gradient = m_defaultGradient;
    m_endShineFX->Stop(ParticleStop::StopEmittingAndClear);
}

void GoldGunAnimation::PlayShineFX() {
    m_shineFX->Play();
}

void GoldGunAnimation::SetGunWhite() {
    for (const Ref<Model>& model : m_gun->GetComponentsInChildren<Model>()) {
        Tweens::Value<float>(model, 0, 1, kWhiteningSeconds, [model](float white) {
            model->Properties().SetFloat("_ReplacePercent", white);
        }).RealTime();
    }
}

void GoldGunAnimation::OnWhiteScreen() {
    m_shineFX->Stop(ParticleStop::StopEmittingAndClear);
    InstantiateGun(m_weaponType, true);
    m_afterGoldUI->SetActive(true);
    m_linearGradient->gradient = m_endScreenGradient;
    m_endShineFX->Play();
}

void GoldGunAnimation::OnClaim() {
    UIView()->Hide(true);
    // Emptying the member before the call means a second claim runs nothing, and a callback that
    // starts another reveal keeps its new callback.
    if (const auto onEnd = std::exchange(m_onEnd, {})) onEnd();
}

void GoldGunAnimation::InstantiateGun(WeaponType weaponType, bool golden) {
    Destroy(m_gun);
    const WeaponManager& weapons = *VeskLib::Get<WeaponManager>();
    m_gun = &Instantiate(golden ? weapons.GetWeaponGoldenPlaceholderTemplate(weaponType)
                                : weapons.GetWeaponPlaceholderTemplate(weaponType),
                         m_gunSpawnTransform);
    // The result is dereferenced at once, so both the plain and the golden template need this
    // component on their root.
    const GoldAnimationWeaponParameter& offsets = *m_gun->GetComponent<GoldAnimationWeaponParameter>();
    m_gun->SetLocalPosition(m_gunSpawnLocalPosition + offsets.LocalPositionOffset);
    m_gun->SetLocalRotation(Euler(m_gunSpawnLocalRotation + offsets.LocalRotationOffset));
    // Offsets are added, not multiplied: a base scale of 1 with an offset of 0.2 gives 1.2, and 0
    // changes nothing.
    m_gun->SetLocalScale(m_gunSpawnLocalScale + offsets.LocalScaleOffset);
    ObjectInUI& inUI = m_gun->AddComponent<ObjectInUI>();
    inUI.RenderOrder = kRenderOrder;
    inUI.Refresh();
    // Direct children lose their own offsets, so the root's placement above decides where they
    // stand.
    for (Object* part : m_gun->Children()) {
        part->SetLocalPosition(kZero);
        part->SetLocalRotation(kNoRotation);
    }
}

}  // namespace game
