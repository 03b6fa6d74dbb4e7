/*
 * Runs the swings through animation callbacks. StartWeaponAnim fades into the slash, the check
 * callback asks the subclass whether to go on and changes sides, and the effect callback shows the
 * slash on that side. A check that fails fades back to idle.
 */
#include "game/combat/weapons/melee/MeleeWeaponBase.h"

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"

namespace game {

using namespace engine;

namespace {

constexpr float kClipSecondsPerSwing = 0.6f;
constexpr const char* kSlashState = "Melee_Slash";
constexpr float kFadeSeconds = 0.1f;

}  // namespace

MeleeWeaponBase::MeleeWeaponBase() : AnimatedWeapon(kClipSecondsPerSwing) {}

void MeleeWeaponBase::StartWeaponAnim() {
    Animator& animator = *Wielder().GetAnimator();
    const std::string_view next = animator.NextState(kUpperBodyLayer).name;
    // The state being faded to counts before the current one. An order during the fade to idle
    // thus starts the slash again, while one in mid-slash changes nothing.
    const std::string_view comingState = next.empty() ? animator.CurrentState(kUpperBodyLayer).name : next;
    if (comingState == kSlashState) return;
    CrossFade(kSlashState, kFadeSeconds);
    // The first check flips this to false, so the effect after it starts at 0 degrees and the one
    // after the next check at 180.
    m_invertFX = true;
}

void MeleeWeaponBase::StopWeaponAnim() {
    CrossFade(kIdleState, kFadeSeconds);
}

void MeleeWeaponBase::OnWeaponAnimCheckNeedHit() {
    if (!PrepareNextSwing()) return StopWeaponAnim();
    m_invertFX = !m_invertFX;
}

void MeleeWeaponBase::OnWeaponAnimPlayFX() {
    // Created once and reused until SetGolden or OnDestroy drops it.
    if (!m_slashFX) {
        m_slashFX = &Instantiate(m_isGolden ? *m_slashGoldFXTemplate : *m_slashFXTemplate, Wielder().GetAnchor().Get());
    }
    for (const Object* child : m_slashFX->Owner().Children()) {
        child->GetComponent<ParticleSystem>()->startRotation.y = m_invertFX ? 180 : 0;
    }
    m_slashFX->Play();
}

void MeleeWeaponBase::SetGolden(bool golden) {
    WeaponBase::SetGolden(golden);
    m_isGolden = golden;
    DropSlashFX();
}

void MeleeWeaponBase::DropSlashFX() {
    // Destroys the whole object and not just its particle system, and the reset below lets the
    // next swing create a new one.
    if (m_slashFX) Destroy(&m_slashFX->Owner());
    m_slashFX = nullptr;
}

}  // namespace game
