/*
 * The handlers ease between two ends for a time from 0 to 1 and write the result to the target.
 * Apart from group alpha, whose ends are plain numbers, the ends combine settings with the
 * property's saved original, so that must be saved first. They are worked out anew on each update,
 * except for rotation, which fixes them in Prepare and needs that call before any update.
 */
#pragma once

#include "framework/ui/animation/AnimatedProperties.h"
#include "framework/ui/animation/RelativeValues.h"

// The handlers that ease a property from one value to another.
namespace VeskLib {

// A relative end is a factor: an original scale of 2 with a relative 0.5 gives 1. By default the
// object grows from nothing to its original size.
class UIAnimationScaleHandler : public UIPropertyHandler<Animated::Scale> {
public:
    void UpdateAnimation(const UIAnimation& animation, float normalizedTime) override {
        SetEased(animation, normalizedTime, m_from.GetValueScaled(m_original), m_to.GetValueScaled(m_original));
    }

    Vector3Relative m_from{engine::kZero, false};
    Vector3Relative m_to{engine::kOne, true};

    DESCRIBE(UIAnimationScaleHandler, (), m_from, m_to)
};

// A relative end is an offset: an original x of 100 with a relative -20 gives 80. The defaults
// move from the absolute zero position to the original one.
template <class Property>
class UIAnimationMoveHandler : public UIPropertyHandler<Property> {
public:
    void UpdateAnimation(const UIAnimation& animation, float normalizedTime) override {
        this->SetEased(animation, normalizedTime, m_from.GetValueAdded(this->m_original),
                       m_to.GetValueAdded(this->m_original));
    }

    Vector3Relative m_from{engine::kZero, false};
    Vector3Relative m_to{engine::kZero, true};
};

class UIAnimationTranslateHandler : public UIAnimationMoveHandler<Animated::Position> {
    DESCRIBE(UIAnimationTranslateHandler, (), m_from, m_to)
};

class UIAnimationAnchorTranslateHandler : public UIAnimationMoveHandler<Animated::AnchoredPosition> {
    DESCRIBE(UIAnimationAnchorTranslateHandler, (), m_from, m_to)
};

/// Turns the shortest way.
class UIAnimationRotationHandler : public UIPropertyHandler<Animated::EulerAngles> {
public:
    void Prepare(const UIAnimation&) override {
        // Blending the angles themselves would take 350 to 10 degrees back through 340; between
        // quaternions the turn is 20.
        m_fromQuat = engine::Euler(m_fromEuler.GetValueAdded(m_original));
        m_toQuat = engine::Euler(m_toEuler.GetValueAdded(m_original));
    }
    void UpdateAnimation(const UIAnimation& animation, float normalizedTime) override {
        const float eased = engine::Easing::Ease(animation.Easing, normalizedTime);
        // For nearly equal rotations slerp falls back to a plain mix, so the result is brought
        // back to unit length.
        animation.Target->SetLocalRotation(glm::normalize(glm::slerp(m_fromQuat, m_toQuat, eased)));
    }

    Vector3Relative m_fromEuler{engine::kZero, false};
    Vector3Relative m_toEuler{engine::Vec3(90), true};

private:
    engine::Quat m_fromQuat = engine::kNoRotation;
    engine::Quat m_toQuat = engine::kNoRotation;

    DESCRIBE(UIAnimationRotationHandler, (), m_fromEuler, m_toEuler)
};

/// By default it fades the original colour in.
template <class Property>
class UIAnimationColorHandler : public UIPropertyHandler<Property> {
public:
    void UpdateAnimation(const UIAnimation& animation, float normalizedTime) override {
        this->SetEased(animation, normalizedTime, m_from.GetValue(this->m_original), m_to.GetValue(this->m_original));
    }

    // White with alpha 0 keeps the original's red, green and blue, so an original alpha of 0.8
    // runs from 0 to 0.8.
    ColorRelative m_from{engine::kWhite.WithAlpha(0), ColorBlend::MULTIPLY};
    ColorRelative m_to{engine::kWhite, ColorBlend::MULTIPLY};
};

class UIAnimationGraphicColorHandler : public UIAnimationColorHandler<Animated::GraphicColor> {
    DESCRIBE(UIAnimationGraphicColorHandler, (), m_from, m_to)
};

class UIAnimationRendererColorHandler : public UIAnimationColorHandler<Animated::MaterialColor> {
    DESCRIBE(UIAnimationRendererColorHandler, (), m_from, m_to, m_colorPropertyId)
};

/// The one handler that never overshoots.
class UIAnimationCanvasGroupAlphaHandler : public UIPropertyHandler<Animated::GroupAlpha> {
public:
    void UpdateAnimation(const UIAnimation& animation, float normalizedTime) override {
        Set(*animation.Target, engine::Lerp(m_from, m_to, engine::Easing::Ease(animation.Easing, normalizedTime)));
    }

    // Both are absolute: a group whose original alpha was 0.5 still ends at 1 by default.
    float m_from = 0;
    float m_to = 1;

    DESCRIBE(UIAnimationCanvasGroupAlphaHandler, (), m_from, m_to)
};

}  // namespace VeskLib
