/*
 * Drives a trap round its states: a zombie entering starts the delay, Update moves on when
 * m_nextStateTime has passed, and the derived class ends its strike by calling SetState with
 * COOLING_DOWN. SetState is the one place here that changes the state and sets the clock, and it
 * calls the hook of the new state before it raises OnStateChanged.
 */
#include "game/world/traps/Trap.h"

#include <array>
#include <stdexcept>

#include "engine/base/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tweens.h"
#include "game/Shortcuts.h"
#include "game/combat/crowd/CrowdController.h"
#include "game/world/hub/LayerHelper.h"
#include "game/world/upgrades/UpgradeSystem.h"

namespace game {

using namespace engine;
using namespace Shortcuts;
using VeskLib::EGameState;

namespace {
constexpr float kGrowSeconds = 0.5f;
constexpr float kSeedScale = 0.01f;
constexpr std::size_t kMostVictims = 100;
}  // namespace

void Trap::Awake() {
    m_trigger = Owner().GetComponent<BoxCollider>();
    // Kept before Start grows the object from the seed scale.
    m_baseScale = Owner().LocalScale();
}

void Trap::Start() {
    Tweens::Scale(Owner(), m_baseScale, kGrowSeconds).From(Vec3(kSeedScale)).Ease(EasingType::BACK_OUT);
    // Called directly, since the state is READY from the beginning and SetState ignores a state
    // that does not change.
    OnReady();
}

void Trap::OnEnable() {
    GameStateManager()->RegisterOnEnterState(EGameState::LOBBY, {this, &Trap::OnLobbyEnter});
    Get<UpgradeSystem>()->OnUpgrade.Add(this, &Trap::OnUpgrade);
    RefreshCooldown();
}

void Trap::OnDisable() {
    if (GameStateManager()) GameStateManager()->UnregisterOnEnterState(EGameState::LOBBY, {this, &Trap::OnLobbyEnter});
    if (const Ref<UpgradeSystem> upgrades = Get<UpgradeSystem>()) upgrades->OnUpgrade.RemoveAll(this);
}

void Trap::Update() {
    if (Time::Now() < m_nextStateTime) return;
    if (m_state == TrapState::ABOUT_TO_ACTIVATE) {
        SetState(TrapState::ACTIVATED);
    } else if (m_state == TrapState::COOLING_DOWN) {
        SetState(TrapState::READY);
    }
}

void Trap::SetState(TrapState state) {
    if (state == m_state) return;
    m_state = state;
    m_trigger->SetEnabled(state == TrapState::READY);
    switch (state) {
        case TrapState::READY: OnReady(); break;
        case TrapState::ABOUT_TO_ACTIVATE: m_nextStateTime = Time::Now() + ActivationDelay(); break;
        case TrapState::ACTIVATED: {
            std::array<Ref<Collider>, 1> anyone;
            // The zombies may have left during the delay; an empty box arms the trap again with no
            // cooldown.
            Overlap(anyone) > 0 ? ActivateTrap() : SetState(TrapState::READY);
            break;
        }
        case TrapState::COOLING_DOWN:
            m_nextStateTime = Time::Now() + m_cooldownDuration;
            OnCoolingDown();
            break;
        default: throw std::out_of_range("state");
    }
    OnStateChanged(m_state);
}

float Trap::GetCooldownRatio() const {
    // With 4 of 10 seconds left this is 0.4. An upgrade can change the duration but not the end
    // time already set, so the ratio may pass 1 and is clamped.
    return m_cooldownDuration > 0 ? Clamp01((m_nextStateTime - Time::Now()) / m_cooldownDuration) : 0;
}

void Trap::Despawn() {
    // The growing tween of Start would otherwise work against the shrinking one.
    KillTweens(&Owner());
    Tweens::Scale(Owner(), 0, kGrowSeconds).Ease(EasingType::BACK_IN).OnComplete([this] { Destroy(&Owner()); });
}

void Trap::OnKillZombie(ZombieInfo&) {
    ++SaveData().TrapKillCount;
}

void Trap::OnTriggerEnter(Collider& other) {
    if (m_state == TrapState::READY && LayerHelper::IsZombieLayer(other.Owner().Layer())) {
        SetState(TrapState::ABOUT_TO_ACTIVATE);
    }
}

void Trap::OnLobbyEnter(EGameState, EGameState oldState) {
    // A READY trap is left as it is; any other is cut short, as OnReady clears its strike.
    if (oldState != EGameState::LOADING) SetState(TrapState::READY);
}

void Trap::OnUpgrade(EUpgradeType type) {
    if (type == EUpgradeType::TRAP) RefreshCooldown();
}

void Trap::RefreshCooldown() {
    const int level = Get<UpgradeSystem>()->GetUpgradeLevel(EUpgradeType::TRAP);
    // Worked out from the base each time, so upgrade levels do not compound.
    m_cooldownDuration =
        BaseCooldownDuration() * GameParameters().TrapsCooldownUpgradeValueFormula.Evaluate({{"level", level}});
}

Vec3 Trap::BoxCenter() const {
    return Owner().TransformPoint(m_trigger->Center());
}

int Trap::Overlap(std::span<Ref<Collider>> found) const {
    // OverlapBox takes half sizes: a side of 2 at scale 1.5 gives 1.5.
    const Vec3 halfExtents = m_trigger->Size() * Owner().WorldScale() / 2.0f;
    return Physics::OverlapBox(BoxCenter(), halfExtents, Owner().Rotation(), LayerHelper::ALL_ZOMBIE, found);
}

void Trap::DamageZombies(float factor) {
    const CrowdController& crowd = *Get<CrowdController>();
    std::array<Ref<Collider>, kMostVictims> found;
    // Only the entries that the query filled are read; beyond 100 colliders the rest go unhurt.
    for (const Ref<Collider>& collider : std::span(found).first(Overlap(found))) {
        ZombieInfo* zombie = collider ? crowd.Find(*collider) : nullptr;
        if (ZombieInfo::IsAlive(zombie) && zombie->Hurt(crowd.BaseZombieHealth * factor, this)) ThrowBody(*zombie);
    }
}

}  // namespace game
