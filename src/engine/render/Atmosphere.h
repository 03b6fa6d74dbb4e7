#pragma once

#include "engine/render/RenderSettings.h"
#include "engine/scene/Component.h"

namespace engine {

/// Makes its fields the current render settings when it comes alive, before anything can read them.
class Atmosphere : public Component, public RenderSettings {
public:
    static constexpr int kExecutionOrder = -20000;

private:
    void Awake() override { RenderSettings::Current() = *this; }

    DESCRIBE(Atmosphere, (RenderSettings))
};

}  // namespace engine
