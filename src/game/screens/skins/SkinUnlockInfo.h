#pragma once

#include "game/combat/skins/PlayerSkinType.h"
#include "game/screens/inventory/UnlockTooltip.h"

namespace game {

/// Says where a locked skin is earned. A singleton in the skin tab.
class SkinUnlockInfo : public UnlockTooltip {
public:
    void Show(engine::Vec3 slotPosition, EPlayerSkinType skin);

private:
    void Awake() override;

    DESCRIBE(SkinUnlockInfo, (UnlockTooltip))
};

}  // namespace game
