/*
 * Lets one handler template animate many kinds of value by taking the property as a base class. A
 * property supplies the value type, an id and the functions that test, read and write it on a
 * target, and UIPropertyHandler turns them into the virtual interface of UIAnimationHandler. The
 * original has to be saved before it can be restored. It is kept in the handler, so a handler can
 * remember one target's value at a time.
 */
#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Object.h"
#include "framework/ui/animation/UIAnimation.h"

namespace VeskLib {

/// The properties that handlers drive. Each says where its value lives on a target.
namespace Animated {

// Supplies defaults for a property that works on every object and needs no further name. Nothing
// here is virtual: a property replaces a default by declaring the same name, and the choice is
// made at compile time.
template <class T, AnimationTargetProperty Id>
struct Property {
    using Value = T;
    static constexpr AnimationTargetProperty kId = Id;

    static bool IsOn(const engine::Object&) { return true; }
    static std::string_view SubId() { return {}; }
};

struct Scale : Property<engine::Vec3, AnimationTargetProperty::SCALE> {
    static Value Get(engine::Object& target) { return target.LocalScale(); }
    static void Set(engine::Object& target, Value scale) { target.SetLocalScale(scale); }
};

struct Position : Property<engine::Vec3, AnimationTargetProperty::POSITION> {
    static Value Get(engine::Object& target) { return target.LocalPosition(); }
    static void Set(engine::Object& target, Value position) { target.SetLocalPosition(position); }
};

// Has the same id as Position, although the two write to different places.
struct AnchoredPosition : Property<engine::Vec3, AnimationTargetProperty::POSITION> {
    static Value Get(engine::Object& target);
    static void Set(engine::Object& target, Value position);
};

// Interpolated as an angle on each axis, so going from 0 to 360 makes a full turn even though both
// ends are the same rotation.
struct EulerAngles : Property<engine::Vec3, AnimationTargetProperty::ROTATION> {
    static Value Get(engine::Object& target) { return engine::ToEuler(target.LocalRotation()); }
    static void Set(engine::Object& target, Value degrees) { target.SetLocalRotation(engine::Euler(degrees)); }
};

struct GraphicColor : Property<engine::Color, AnimationTargetProperty::GRAPHIC_COLOR> {
    static bool IsOn(const engine::Object& target);
    static Value Get(engine::Object& target);
    static void Set(engine::Object& target, Value color);
};

/// A colour of the renderer's own copy of its material.
struct MaterialColor : Property<engine::Color, AnimationTargetProperty::MATERIAL_PROPERTY> {
    static bool IsOn(const engine::Object& target);
    // Not static, because the name can differ between instances. The view points into
    // m_colorPropertyId and holds only while that string lives unchanged.
    std::string_view SubId() const { return m_colorPropertyId; }
    Value Get(engine::Object& target) const;
    void Set(engine::Object& target, Value color) const;

    std::string m_colorPropertyId = "_Color";
};

struct GroupAlpha : Property<float, AnimationTargetProperty::CANVAS_GROUP_ALPHA> {
    static bool IsOn(const engine::Object& target);
    static Value Get(engine::Object& target);
    static void Set(engine::Object& target, Value alpha);
};

}  // namespace Animated

/// Saves, restores and names one of those properties; a subclass says how it changes.
template <class Property>
class UIPropertyHandler : public UIAnimationHandler, public Property {
public:
    bool CanAnimate(const engine::Object& target) const override { return Property::IsOn(target); }
    // The call through this finds Get in the template's base class, whether the property made it
    // static or a const member.
    void SaveOriginalState(const UIAnimation& animation) override { m_original = this->Get(*animation.Target); }
    // Without an earlier save this writes the value-initialised m_original, not what the target
    // had.
    void RestoreOriginalState(const UIAnimation& animation) override { this->Set(*animation.Target, m_original); }
    AnimationTargetProperty GetTargetPropertyId() const override { return Property::kId; }
    std::string_view GetTargetSubPropertyId() const override { return this->SubId(); }

protected:
    /// Curves that overshoot take the value beyond its ends.
    void SetEased(const UIAnimation& animation, float normalizedTime, typename Property::Value from,
                  typename Property::Value to) {
        const float eased = engine::Easing::Ease(animation.Easing, normalizedTime);
        // From 2 to 4, an eased time of 1.1 sets 4.2, where a clamped lerp would stop at 4.
        this->Set(*animation.Target, engine::LerpUnclamped(from, to, eased));
    }

    typename Property::Value m_original{};
};

}  // namespace VeskLib
