#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/combat/drone/DroneModuleType.h"

namespace game {

class Drone;

/// What the drone carries: it steers the drone every frame, and acts whenever its cooldown is over.
/// A copy that no drone has initialised is only for show, and does nothing.
class DroneModuleBase : public engine::Component {
public:
    /// The drone calls these after making the module and before destroying it.
    virtual void Init(Drone& drone);
    virtual void OnDespawn() = 0;
    void ResetCooldown() { m_actionCooldown = GetActionInterval(); }

    EDroneModuleType DroneModuleType() const { return m_droneModuleType; }
    bool HideInInventory() const { return m_hideInInventory; }
    bool HideKillCount() const { return m_hideKillCount; }
    const std::string& UINameKey() const { return m_uiNameKey; }
    const std::string& UIDescriptionKey() const { return m_uiDescriptionKey; }
    int Level() const;

protected:
    void Start() override;
    void Update() override;

    virtual void DoBehaviour() = 0;
    /// True starts the cooldown; false asks again in the next frame.
    virtual bool DoAction() = 0;
    /// Seconds.
    virtual float GetActionInterval() const = 0;
    virtual void RefreshStats() = 0;

    engine::Ref<Drone> m_drone;

private:
    EDroneModuleType m_droneModuleType = EDroneModuleType::RIFLE;
    bool m_hideInInventory = false;
    bool m_hideKillCount = false;
    std::string m_uiNameKey;
    std::string m_uiDescriptionKey;

    float m_actionCooldown = 0;

    DESCRIBE(DroneModuleBase, (), m_droneModuleType, m_hideInInventory, m_hideKillCount, m_uiNameKey,
             m_uiDescriptionKey)
};

}  // namespace game
