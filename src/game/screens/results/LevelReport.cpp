/*
 * Sends a level's outcome to two statistics services and decides at which moment a result view's
 * interstitial opens.
 */
#include "game/screens/results/LevelReport.h"

#include "publishing/ads/AD.h"
#include "publishing/edition/GameCtrl.h"
#include "publishing/edition/GameTest.h"
#include "publishing/statistics/MyGameTj.h"

namespace game {

using namespace Relay;

void ReportLevelResult(int levelNumber, bool won) {
    won ? GameTJ::Level_Succ() : GameTJ::Level_Fail();
    const auto digit = [](bool flag) { return flag ? "1" : "0"; };
    const GameCtrl::SharedFlags& flags = GameCtrl::Flags();
    // A win on level 3 after a revive, with `tyr_wepon` unset, sends "3" with complete 1,
    // try_weapon 0 and revive 1.
    MyGameTj::self_inGame(std::to_string(levelNumber), {"complete", digit(won), "try_weapon", digit(flags.tyr_wepon),
                                                        "revive", digit(flags.revice)});
}

void OpenTimedPlaque(const char* placement) {
    if (GameTest::Switches().isOppoChanel) AD::MyOpenPlaque(placement);
}

// The exact opposite of the timed test, so a view that calls both opens one of them.
void OpenLeavingPlaque(const char* placement) {
    if (!GameTest::Switches().isOppoChanel) AD::MyOpenPlaque(placement);
}

}  // namespace game
