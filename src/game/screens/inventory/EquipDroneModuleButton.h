/*
 * Keeps the module type given by Setup and passes it to the drone manager when EquipModule runs.
 * Before any Setup that type is RIFLE.
 */
#pragma once

#include "framework/core/registry/Singleton.h"
#include "game/combat/drone/DroneManager.h"

namespace game {

/// Mounts a module on the drone.
class EquipDroneModuleButton : public engine::Component {
public:
    void Setup(EDroneModuleType type) { m_droneModuleType = type; }
    void EquipModule() { VeskLib::Get<DroneManager>()->EquipModule(m_droneModuleType); }

private:
    EDroneModuleType m_droneModuleType = EDroneModuleType::RIFLE;

    DESCRIBE(EquipDroneModuleButton, (), EquipModule)
};

}  // namespace game
