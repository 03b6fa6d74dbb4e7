/*
 * Puts its clip on the object's animator when it wakes and takes it off when disabled; the first
 * instance to wake also starts the report of the total.
 */
#include "game/combat/crowd/ZombieAnimator.h"

#include "engine/animation/Animator.h"
#include "engine/base/Log.h"

namespace game {

void ZombieAnimator::Awake() {
    m_animator = Owner().GetComponent<engine::Animator>();
    m_animator->SetClip(clip);
    // The report waits a frame, so instances that wake in the same frame are counted too.
    if ((*s_count)++ == 0) Run(ReportCount());
}

void ZombieAnimator::OnDisable() {
    if (m_animator) m_animator->SetClip(nullptr);
}

engine::Routine ZombieAnimator::ReportCount() {
    co_yield engine::NextFrame();
    engine::Log::Info("Zombie Count {}", *s_count);
}

}  // namespace game
