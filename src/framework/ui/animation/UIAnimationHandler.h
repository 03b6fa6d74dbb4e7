#pragma once

#include <string_view>

#include "engine/base/Ref.h"

namespace engine {
class Object;
}

namespace VeskLib {

class UIAnimation;

enum class AnimationTargetProperty { SCALE, POSITION, ROTATION, GRAPHIC_COLOR, MATERIAL_PROPERTY, CANVAS_GROUP_ALPHA };

/// Drives one property of an animation's target. Each animation has a handler of its own.
class UIAnimationHandler : public engine::Polymorphic {
public:
    /// Whether an active target has the property, on a component that is enabled.
    virtual bool CanAnimate(const engine::Object& target) const = 0;
    virtual void SaveOriginalState(const UIAnimation& animation) = 0;
    virtual void RestoreOriginalState(const UIAnimation& animation) = 0;
    /// Once a play, before the first value is written.
    virtual void Prepare(const UIAnimation&) {}
    virtual void UpdateAnimation(const UIAnimation& animation, float normalizedTime) = 0;
    /// Two animations conflict when their targets and both of these are the same.
    virtual AnimationTargetProperty GetTargetPropertyId() const = 0;
    virtual std::string_view GetTargetSubPropertyId() const { return {}; }
};

}  // namespace VeskLib
