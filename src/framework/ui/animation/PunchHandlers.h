/*
 * The template builds its shake from the saved original in Prepare, then on each update writes the
 * punch's current value to the target. Prepare must come first, since it makes the swings that the
 * update reads. The easing goes to the punch itself, as there is no pair of ends to ease between.
 * The concrete classes choose the property and the default shake.
 */
#pragma once

#include "framework/ui/animation/AnimatedProperties.h"
#include "framework/ui/animation/Punch.h"

// The handlers that shake a property about its original value and come back to it.
namespace VeskLib {

template <class Property, class Punch = Vector3Punch>
class UIAnimationPunchHandler : public UIPropertyHandler<Property> {
public:
    void Prepare(const UIAnimation&) override { m_punch.InitPunch(this->m_original); }
    void UpdateAnimation(const UIAnimation& animation, float normalizedTime) override {
        this->Set(*animation.Target, m_punch.GetValue(normalizedTime, animation.Easing));
    }

    Punch m_punch;
};

class UIAnimationPunchScaleHandler : public UIAnimationPunchHandler<Animated::Scale> {
public:
    // The punch is added, not multiplied: on an original scale of 2 an offset of 0.2 gives 2.2.
    // The member belongs to the base class, so it is assigned in the body.
    UIAnimationPunchScaleHandler() { m_punch = {engine::Vec3(0.2f), 2}; }

    DESCRIBE(UIAnimationPunchScaleHandler, (), m_punch)
};

class UIAnimationPunchTranslateHandler : public UIAnimationPunchHandler<Animated::Position> {
public:
    UIAnimationPunchTranslateHandler() { m_punch = {{30, 0, 0}, 4}; }

    DESCRIBE(UIAnimationPunchTranslateHandler, (), m_punch)
};

class UIAnimationPunchAnchorTranslateHandler : public UIAnimationPunchHandler<Animated::AnchoredPosition> {
public:
    UIAnimationPunchAnchorTranslateHandler() { m_punch = {{30, 0, 0}, 4}; }

    DESCRIBE(UIAnimationPunchAnchorTranslateHandler, (), m_punch)
};

class UIAnimationPunchRotationHandler : public UIAnimationPunchHandler<Animated::EulerAngles> {
public:
    // The offset is added to the Euler angles, with no quaternions: a z angle of 30 with the full
    // -90 gives -60.
    UIAnimationPunchRotationHandler() { m_punch = {{0, 0, -90}, 2}; }

    DESCRIBE(UIAnimationPunchRotationHandler, (), m_punch)
};

// ColorPunch's own defaults apply: 0.1 is added to red, green and blue, and 0 to alpha.
class UIAnimationGraphicPunchColorHandler : public UIAnimationPunchHandler<Animated::GraphicColor, ColorPunch> {
    DESCRIBE(UIAnimationGraphicPunchColorHandler, (), m_punch)
};

class UIAnimationRendererPunchColorHandler : public UIAnimationPunchHandler<Animated::MaterialColor, ColorPunch> {
    DESCRIBE(UIAnimationRendererPunchColorHandler, (), m_punch, m_colorPropertyId)
};

}  // namespace VeskLib
