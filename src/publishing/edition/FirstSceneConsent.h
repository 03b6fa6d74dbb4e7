#pragma once

#include "engine/scene/Component.h"

namespace Relay {

/// The first thing that runs: it starts the edition and goes on to the next scene, past the consent scenes if the
/// player has been through them.
class FirstSceneConsent : public engine::Component {
    void Awake() override;
    void Start() override;
};

}  // namespace Relay
