#pragma once

#include "game/meta/missions/MissionHandler.h"
#include "game/world/upgrades/UpgradeType.h"

namespace game {

class MissionHandlerRepairBarricade : public MissionHandler {
    void StartTracking() override;
    void StopTracking() override;
    std::string GetDescription() const override;

    DESCRIBE(MissionHandlerRepairBarricade, (MissionHandler))
};

/// Given only while the present world has that many sections left to build.
class MissionHandlerUnlockSection : public MissionHandler {
    void StartTracking() override;
    void StopTracking() override;
    std::string GetDescription() const override;
    bool CanStartQuest() const override;

    DESCRIBE(MissionHandlerUnlockSection, (MissionHandler))
};

/// Given only while the goal stays short of the upgrade's cap.
class MissionHandlerUpgrade : public MissionHandler {
    void StartTracking() override;
    void StopTracking() override;
    std::string GetDescription() const override;
    bool CanStartQuest() const override;

    EUpgradeType m_upgradeType = EUpgradeType::DAMAGE;

    DESCRIBE(MissionHandlerUpgrade, (MissionHandler), m_upgradeType)
};

}  // namespace game
