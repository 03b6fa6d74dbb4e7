#pragma once

#include "game/screens/rewards/RewardScreen.h"

namespace game {

class MissionHandler;
class MissionRow;

/// What the mission and achievement screens share: the claim of a finished row.
class MissionRowScreen : public RewardScreen {
protected:
    /// Pays the row's reward and then hands its handler to `finishQuest`. Input is blocked until a moment after that.
    void Collect(MissionRow& row, void (*finishQuest)(MissionHandler&));

    DESCRIBE(MissionRowScreen, (RewardScreen))
};

}  // namespace game
