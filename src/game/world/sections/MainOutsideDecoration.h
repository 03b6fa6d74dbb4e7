#pragma once

#include "engine/scene/Object.h"
#include "framework/core/registry/Singleton.h"

namespace game {

/// The singleton for what dresses the current world's field: its own object and all below it.
class MainOutsideDecoration : public engine::Component {
public:
    bool Enabled() const { return Owner().IsActiveSelf(); }
    /// Switches the object, where `Component::SetEnabled` would switch only this component.
    void SetEnabled(bool enabled) { Owner().SetActive(enabled); }

private:
    void Awake() override { VeskLib::InitSingleton(this); }

    DESCRIBE(MainOutsideDecoration, ())
};

}  // namespace game
