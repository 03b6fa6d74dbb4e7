/*
 * Reads and writes the animated values that lie in a component or a material. Nothing is held
 * between calls: each one looks the component up again on the target it is given. For colours and
 * alpha, IsOn has to be true first, because Get and Set rely on the component being there.
 */
#include "framework/ui/animation/AnimatedProperties.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Graphic.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace VeskLib::Animated {

using engine::Object;

namespace {

// A component that is present but disabled counts as missing.
template <class T>
bool HasEnabled(const Object& target) {
    const engine::Ref<T> component = target.GetComponent<T>();
    return component && component->IsEnabled();
}

}  // namespace

engine::Vec3 AnchoredPosition::Get(Object& target) {
    // The anchored position has two axes; the 0 fills the third so that it shares the Vec3 type of
    // the other positions.
    return {engine::RectTransform::Of(target).AnchoredPosition(), 0};
}

void AnchoredPosition::Set(Object& target, Value position) {
    engine::RectTransform::Of(target).SetAnchoredPosition(position);
}

bool GraphicColor::IsOn(const Object& target) {
    return HasEnabled<engine::Graphic>(target);
}

engine::Color GraphicColor::Get(Object& target) {
    return target.GetComponent<engine::Graphic>()->color;
}

void GraphicColor::Set(Object& target, Value color) {
    target.GetComponent<engine::Graphic>()->color = color;
}

// Unlike the graphic and the group, a renderer counts even while it is disabled.
bool MaterialColor::IsOn(const Object& target) {
    return target.GetComponent<engine::Renderer>();
}

engine::Color MaterialColor::Get(Object& target) const {
    return target.GetComponent<engine::Renderer>()->OwnMaterial().GetColor(m_colorPropertyId);
}

void MaterialColor::Set(Object& target, Value color) const {
    // Writing to the renderer's own copy leaves the colour of other objects with the same material
    // alone.
    target.GetComponent<engine::Renderer>()->OwnMaterial().SetColor(m_colorPropertyId, color);
}

bool GroupAlpha::IsOn(const Object& target) {
    return HasEnabled<engine::CanvasGroup>(target);
}

float GroupAlpha::Get(Object& target) {
    return target.GetComponent<engine::CanvasGroup>()->alpha;
}

void GroupAlpha::Set(Object& target, Value alpha) {
    target.GetComponent<engine::CanvasGroup>()->alpha = alpha;
}

}  // namespace VeskLib::Animated
