/*
 * Writes theme values into shader properties, or swaps a renderer's material or the skybox. A
 * theme update reads the named field as the configured type. Textures go straight into the
 * property block, while colours and numbers both become a `Vec4` and pass through `FadeTo`, which
 * sets them at once or starts a fade that `Update` carries on. Subclasses supply the block and the
 * property's name.
 */
#include "framework/ui/themes/ShaderThemeHandlers.h"

#include "engine/base/Time.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace VeskLib {

using engine::Ref;

void ShaderPropertyThemeHandler::OnThemeUpdate(const BaseTheme& theme) {
    switch (m_propertyType) {
        case EMaterialPropertyType::COLOR: return FadeTo(m_themePropertyName.GetValue<engine::Color>(theme).ToVec4());
        case EMaterialPropertyType::FLOAT: return FadeTo({m_themePropertyName.GetValue<float>(theme), 0, 0, 0});
        case EMaterialPropertyType::TEXTURE:
            return Properties().SetTexture(PropertyName(), m_themePropertyName.GetValue<Ref<engine::Texture>>(theme));
    }
    throw std::out_of_range("m_propertyType");
}

void ShaderPropertyThemeHandler::Update() {
    if (!m_smoothProgress) return;
    *m_smoothProgress += m_smoothTimeUnscaled ? engine::Time::RealDelta() : engine::Time::Delta();
    StepFade();
}

void ShaderPropertyThemeHandler::FadeTo(engine::Vec4 target) {
    // `exchange` returns the old flag, so only the first value skips the fade: there is no earlier
    // theme to fade from.
    const bool isFirst = !std::exchange(m_initialized, true);
    if (isFirst || m_smoothTime <= 0) return Properties().SetVector(PropertyName(), target);
    // Starts from what the block holds now, so a theme that arrives in the middle of a fade goes
    // on from there without a jump.
    m_smoothStart = Properties().GetVector(PropertyName());
    m_smoothTarget = target;
    m_smoothProgress = 0;
    StepFade();
}

void ShaderPropertyThemeHandler::StepFade() {
    // With an `m_smoothTime` of 2 and 0.5 seconds passed this is 0.25.
    const float progress = *m_smoothProgress / static_cast<float>(m_smoothTime);
    const float eased = engine::Easing::Ease(m_smoothEasing, progress);
    Properties().SetVector(PropertyName(), engine::Lerp(m_smoothStart, m_smoothTarget, eased));
    if (progress >= 1) m_smoothProgress.reset();
}

engine::PropertyBlock& MaterialPropertyThemeHandler::Properties() {
    return m_copyMaterial ? m_renderer->OwnMaterial(m_materialIndex) : m_renderer->SharedMaterial(m_materialIndex);
}

void MaterialThemeHandler::OnThemeUpdate(const BaseTheme& theme) {
    m_renderer->SetMaterial(m_material.GetValue<Ref<engine::Material>>(theme));
}

void SkyBoxThemeHandler::OnThemeUpdate(const BaseTheme& theme) {
    engine::RenderSettings::Current().skybox = m_material.GetValue<Ref<engine::Material>>(theme);
}

}  // namespace VeskLib
