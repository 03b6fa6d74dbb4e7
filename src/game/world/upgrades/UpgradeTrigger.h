#pragma once

#include "framework/ui/views/UIViewName.h"
#include "game/world/upgrades/FloorCircle.h"

namespace game {

/// A floor circle that shows a view while the player stands in it. Until the tutorial's first upgrade is bought, the
/// view stays when the player steps off.
class UpgradeTrigger : public FloorCircle {
public:
    const std::string& ScreenName() const { return m_upgradeScreenName.Name; }

protected:
    void Awake() override;
    void OnGameStart() override;
    void OnPlayerEnter() override;
    void OnPlayerExit() override;

    VeskLib::UIViewName m_upgradeScreenName;

private:
    void HideScreen();

    DESCRIBE(UpgradeTrigger, (FloorCircle), m_upgradeScreenName)
};

}  // namespace game
