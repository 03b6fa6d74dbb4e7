#pragma once

#include "engine/scene/Component.h"
#include "framework/core/time/SlowmoManager.h"

namespace VeskLib {
class CameraShakeProfile;
}

namespace game {

class Barricade;
class BellExplosiveBullet;
class ScenarioZombieCluster;

/// The set pieces of the first world's intro, for the events of a `WorldScenario`. Each runs on by itself to its end.
class FirstWorldScenario : public engine::Component {
public:
    /// Opens on the player and widens. The last stretch waits until the dynamite is in hand, so it must not have been
    /// thrown within the first five and a half seconds.
    void ZoomOut() { Run(Zoom()); }
    /// Lifts the fog, and lets it drift back.
    void SetFog() { Run(LiftFog()); }
    /// The player runs, turns to fire, and throws the dynamite at the bridge as soon as it is picked up.
    void SetupPlayer() { Run(DirectPlayer()); }
    void RepairBarricadeAnimation() { Run(BoardUp()); }
    void ShowHealthBar();

private:
    engine::Routine Zoom();
    engine::Routine LiftFog();
    engine::Routine DirectPlayer();
    engine::Routine ExplodeBridge(engine::Ref<BellExplosiveBullet> projectile);
    engine::Routine BoardUp();
    void ShatterBridge(engine::Vec3 blast);
    void ThrowZombies(engine::Vec3 blast);

    engine::Ref<engine::Object> m_dynamiteTarget;
    engine::Ref<engine::Object> m_bridgeFull;
    engine::Ref<engine::Object> m_bridgeBroken;
    engine::Ref<engine::Object> m_bridgeShatter;  // holds the pieces, which are rigid bodies
    VeskLib::SlowMoParameters m_bridgeSlowmo;
    engine::Ref<VeskLib::CameraShakeProfile> m_shakeProfile;
    engine::Ref<ScenarioZombieCluster> m_zombieCluster;
    std::string m_explosionSound;
    engine::Ref<Barricade> m_barricadeToRepair;

    DESCRIBE(FirstWorldScenario, (), m_dynamiteTarget, m_bridgeFull, m_bridgeBroken, m_bridgeShatter, m_bridgeSlowmo,
             m_shakeProfile, m_zombieCluster, m_explosionSound, m_barricadeToRepair, ZoomOut, SetFog, SetupPlayer,
             RepairBarricadeAnimation, ShowHealthBar)
};

}  // namespace game
