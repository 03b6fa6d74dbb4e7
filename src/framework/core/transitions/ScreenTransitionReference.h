/*
 * Settings entry for the template from which the screen transition handler is made at start-up.
 */
#pragma once

#include "engine/scene/Object.h"
#include "framework/core/registry/SettingsSingleton.h"

namespace VeskLib {

class ScreenTransitionReference : public SettingsSingleton<ScreenTransitionReference> {
public:
    /// Holds a `ScreenTransitionHandler`.
    engine::Ref<engine::Object> TransitionHandlerTemplate;

    DESCRIBE(ScreenTransitionReference, (), TransitionHandlerTemplate)
};

}  // namespace VeskLib
