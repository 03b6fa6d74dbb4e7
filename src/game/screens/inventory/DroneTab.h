#pragma once

#include <algorithm>

#include "framework/ui/views/UIBehaviour.h"
#include "game/Shortcuts.h"

namespace game {

/// On the tab bar: offers the drone's tab once there is a drone, and marks it for modules not yet looked at.
class DroneTab : public VeskLib::UIBehaviour {
public:
    static bool IsUnseen(const DroneModuleData& module) { return module.Quantity > 0 && !module.Seen; }
    static bool HasUnseenModule() {
        return std::ranges::any_of(Shortcuts::SaveData().DroneModulesData,
                                   [](const auto& entry) { return IsUnseen(entry.second); });
    }

private:
    void OnShow() override { m_droneTab->SetActive(Shortcuts::SaveData().DroneData.IsUnlocked); }
    void VisibleUpdate() override { m_unseenMarker->SetActive(HasUnseenModule()); }

    engine::Ref<engine::Object> m_droneTab, m_unseenMarker;

    DESCRIBE(DroneTab, (VeskLib::UIBehaviour), m_droneTab, m_unseenMarker)
};

}  // namespace game
