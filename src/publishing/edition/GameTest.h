#pragma once

#include <string>

namespace engine {
class Object;
}

/// The edition's test and channel switches. None is saved, and the launch only ever turns them on.
namespace Relay::GameTest {

struct SwitchBoard {
    bool isEnabled = false;       ///< The test tools are on.
    bool isSkipVideoAd = false;   ///< Rewarded videos succeed without being shown.
    bool isSkipPlaqueAd = false;  ///< Interstitials succeed without being shown.
    bool skipBanner = false;
    bool skipLoadmsg = false;
    bool isOppoChanel = false;
    bool isXiaomiChanel = false;
    bool OpenHutui = true;
    bool MoreGame = false;
    bool useAdDebug = false;
    bool debugAdReady = false;
    bool debugNoAd = false;
    bool debugPlayAgain = false;
};
SwitchBoard& Switches();

/// Whether buttons show their video icon: true until the remote switch says "0". The first call asks for it.
bool IsVideoIconShow();
/// Asks for the remote switch, and again every three seconds while it is not known, six times in all.
void GetOppoVideoStatus();
/// Turns the test tools on for the publisher's test projects.
void CheckTestProjectId(const std::string& projectId);
/// A missing object is logged as an error.
void MySetActive(engine::Object* object, bool active);
/// Deletes everything that the game has stored, and ends it.
void ResetGameData();

}  // namespace Relay::GameTest
