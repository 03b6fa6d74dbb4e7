#pragma once

#include "framework/ui/views/UIBehaviour.h"

namespace game {

/// Hides the lobby's mission button until the player has come far enough.
class MissionButton : public VeskLib::UIBehaviour {
    void Start() override;
    void Refresh();

    DESCRIBE(MissionButton, (VeskLib::UIBehaviour))
};

}  // namespace game
