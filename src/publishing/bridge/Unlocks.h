#pragma once

#include "engine/scene/Component.h"

namespace Relay {
namespace bridge {

/// For testers: every weapon and skin, and a card of every drone module, but for the last of each list.
void UnlockForTesting();

}  // namespace bridge

/// The VIP gift's reward, for its button's event list.
class Iapsubsfullscreen : public engine::Component {
public:
    void Reward();

    DESCRIBE(Iapsubsfullscreen, (), Reward)
};

}  // namespace Relay
