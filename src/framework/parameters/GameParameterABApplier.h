#pragma once

#include "engine/scene/Component.h"

namespace VeskLib {

class IRemoteValues;

/// Replaces parameters by their remote values (key "S_PLAYERSCALE" for PlayerScale) for this run, once, in the first
/// frame in which they are ready. The loading screen disables it before the game comes alive, so that values which
/// arrive late change nothing.
class GameParameterABApplier : public engine::Component {
public:
    static constexpr int kExecutionOrder = -10000;

private:
    void Update() override;
    static void Apply(const IRemoteValues& remote);

    bool m_isSetup = false;

    DESCRIBE(GameParameterABApplier, ())
};

}  // namespace VeskLib
