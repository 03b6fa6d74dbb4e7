#pragma once

#include "engine/scene/Component.h"

namespace VeskLib {

/// Settles pending payouts and writes the slot whenever the player leaves: on focus loss, pause and quit.
class SaveGameOnQuit : public engine::Component {
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
};

}  // namespace VeskLib
