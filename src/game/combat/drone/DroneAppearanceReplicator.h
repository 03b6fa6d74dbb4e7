#pragma once

#include "engine/scene/Component.h"
#include "game/combat/drone/DroneModuleType.h"

namespace game {

/// The drone's double on a screen: it hovers on real time and carries whichever module is equipped.
class DroneAppearanceReplicator : public engine::Component {
    void Start() override;
    void Update() override;
    void ShowModule(EDroneModuleType type);

    engine::Ref<engine::Object> m_visual;
    engine::Ref<engine::Object> m_currentModule;

    DESCRIBE(DroneAppearanceReplicator, (), m_visual)
};

}  // namespace game
