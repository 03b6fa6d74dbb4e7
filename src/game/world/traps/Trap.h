#pragma once

#include <span>
#include <string>

#include "engine/base/Event.h"
#include "engine/physics/Listeners.h"
#include "engine/scene/Component.h"
#include "framework/core/states/GameStateManager.h"
#include "game/combat/crowd/IZombieKiller.h"
#include "game/world/upgrades/UpgradeType.h"

namespace engine {
class BoxCollider;
}

namespace game {

/// A floor trap. A zombie that steps into the box on its object sets it off; after a delay it strikes whatever is in
/// the box by then, and rests. A return to the lobby arms it again.
class Trap : public engine::Component, public engine::TriggerListener, public IZombieKiller {
public:
    enum class TrapState { READY, ABOUT_TO_ACTIVATE, ACTIVATED, COOLING_DOWN };

    TrapState State() const { return m_state; }
    /// Throws std::out_of_range for a value that is no state.
    void SetState(TrapState state);
    /// The game time at which the delay or the cooldown ends.
    float NextStateTime() const { return m_nextStateTime; }
    /// The share of the cooldown that is left.
    float GetCooldownRatio() const;
    /// Shrinks away and destroys its object.
    void Despawn();
    void OnKillZombie(ZombieInfo& zombie) override;

    engine::Event<TrapState> OnStateChanged;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    virtual void OnReady() = 0;
    /// There is something in the box. It must lead to `COOLING_DOWN`.
    virtual void ActivateTrap() = 0;
    virtual void OnCoolingDown() = 0;
    /// What becomes of the body of a zombie that it killed.
    virtual void ThrowBody(const ZombieInfo& zombie) = 0;
    /// Seconds.
    virtual float ActivationDelay() const = 0;
    virtual float BaseCooldownDuration() const = 0;

    /// Hurts every zombie in the box by that multiple of the level's base zombie health.
    void DamageZombies(float factor);
    engine::Vec3 BoxCenter() const;

    std::string m_trapSound;

private:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnLobbyEnter(VeskLib::EGameState newState, VeskLib::EGameState oldState);
    void OnUpgrade(EUpgradeType type);
    void RefreshCooldown();
    int Overlap(std::span<engine::Ref<engine::Collider>> found) const;

    engine::Ref<engine::BoxCollider> m_trigger;
    engine::Vec3 m_baseScale{1};
    TrapState m_state = TrapState::READY;
    float m_nextStateTime = 0;
    float m_cooldownDuration = 0;

    DESCRIBE(Trap, (), m_trapSound)
};

}  // namespace game
