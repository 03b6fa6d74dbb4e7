#pragma once

#include "engine/physics/Listeners.h"
#include "engine/platform/Haptics.h"
#include "engine/scene/Component.h"

namespace engine {
class ParticleSystem;
}

namespace VeskLib {

class GCurrency;

/// A spinning pickup that pays one unit when the player touches it during play.
class Coin : public engine::Component, public engine::TriggerListener {
    void Awake() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void PlayComboSound() const;
    void Vanish();

    engine::Ref<engine::ParticleSystem> m_coinFX;
    engine::HapticKind m_hapticType = engine::HapticKind::LightImpact;
    engine::Ref<GCurrency> m_currency;
    std::string m_coinSound;
    bool m_isUnspawning = false;

    DESCRIBE(Coin, (), m_coinFX, m_hapticType, m_currency, m_coinSound)
};

}  // namespace VeskLib
