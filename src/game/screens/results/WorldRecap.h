#pragma once

#include "engine/scene/Component.h"

namespace engine {
class ParticleSystem;
}
namespace VeskLib {
class TranslateText;
}

namespace game {

class WorldRecapCounter;

/// The flight between two worlds: it counts up what the player did in the one left behind.
class WorldRecap : public engine::Component {
public:
    /// Right after the view is shown. It takes the helicopter in.
    void Setup(engine::Object& helico);
    void GoToNextWorld();

private:
    void Present(engine::Object& helico) const;

    engine::Ref<engine::Object> m_helicoAnchor;
    engine::Ref<VeskLib::TranslateText> m_worldText;
    engine::Ref<engine::ParticleSystem> m_cloudFX;
    engine::Ref<WorldRecapCounter> m_zombieKilledCounter, m_goldEarnedCounter, m_gemEarnedCounter;
    engine::Ref<engine::Object> m_nextWorld;

    DESCRIBE(WorldRecap, (), m_helicoAnchor, m_worldText, m_cloudFX, m_zombieKilledCounter, m_goldEarnedCounter,
             m_gemEarnedCounter, m_nextWorld, GoToNextWorld)
};

}  // namespace game
