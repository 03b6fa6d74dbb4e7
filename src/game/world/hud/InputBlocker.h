#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "framework/core/registry/Singleton.h"

namespace game {

/// Stands on an object that covers the screen and swallows touches while a scripted sequence runs; a singleton.
class InputBlocker : public engine::Component {
public:
    void SetInputBlocked(bool block) { Owner().SetActive(block); }

private:
    void Awake() override {
        VeskLib::InitSingleton(this);
        SetInputBlocked(false);
    }

    DESCRIBE(InputBlocker, ())
};

}  // namespace game
