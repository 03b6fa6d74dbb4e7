#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "framework/core/registry/Singleton.h"

namespace game {

/// Stands on an object that covers the screen and swallows touches while a scripted sequence runs; a singleton.
class InputBlocker : public engine::Component {
public:
    void SetInputBlocked(bool block) { Owner().SetActive(block); }

    /// Whether a scripted sequence runs: touches are blocked, or the player is on the way to another world. A view
    /// that pauses the game must wait for its end, or it would stop the sequence and lie under the blocker that only
    /// the sequence's end lifts.
    static bool IsSequenceRunning();

private:
    void Awake() override {
        VeskLib::InitSingleton(this);
        SetInputBlocked(false);
    }

    DESCRIBE(InputBlocker, ())
};

}  // namespace game
