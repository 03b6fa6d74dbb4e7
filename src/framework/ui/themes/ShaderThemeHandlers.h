#pragma once

#include "engine/render/PropertyBlock.h"
#include "engine/tween/Easing.h"
#include "framework/ui/themes/ThemeHandler.h"

namespace engine {
class Renderer;
}

namespace VeskLib {

BOOST_DEFINE_ENUM_CLASS(EMaterialPropertyType, COLOR, TEXTURE, FLOAT)

/// Base of the handlers that write one shader property. After the first theme, colours and numbers may fade.
class ShaderPropertyThemeHandler : public ThemeHandler {
public:
    void OnThemeUpdate(const BaseTheme& theme) override;

protected:
    void Update() override;
    virtual engine::PropertyBlock& Properties() = 0;
    virtual const std::string& PropertyName() const = 0;

private:
    void FadeTo(engine::Vec4 target);
    void StepFade();

    ThemeProperty m_themePropertyName;
    EMaterialPropertyType m_propertyType = EMaterialPropertyType::COLOR;
    int m_smoothTime = 0;  // whole seconds; 0 or less sets values at once
    engine::EasingType m_smoothEasing = engine::EasingType::LINEAR;
    bool m_smoothTimeUnscaled = true;

    bool m_initialized = false;
    std::optional<float> m_smoothProgress;  // seconds into a fade
    engine::Vec4 m_smoothStart{0}, m_smoothTarget{0};

    DESCRIBE(ShaderPropertyThemeHandler, (ThemeHandler), m_themePropertyName, m_propertyType, m_smoothTime,
             m_smoothEasing, m_smoothTimeUnscaled)
};

/// A property of one material of a renderer.
class MaterialPropertyThemeHandler : public ShaderPropertyThemeHandler {
    engine::PropertyBlock& Properties() override;
    const std::string& PropertyName() const override { return m_materialPropertyName; }

    engine::Ref<engine::Renderer> m_renderer;
    std::string m_materialPropertyName;
    bool m_copyMaterial = false;  // else the change shows wherever the material does
    int m_materialIndex = 0;

    DESCRIBE(MaterialPropertyThemeHandler, (ShaderPropertyThemeHandler), m_renderer, m_materialPropertyName,
             m_copyMaterial, m_materialIndex)
};

/// A value that every shader sees.
class UniformPropertyThemeHandler : public ShaderPropertyThemeHandler {
    engine::PropertyBlock& Properties() override { return engine::PropertyBlock::Globals(); }
    const std::string& PropertyName() const override { return m_uniformPropertyName; }

    std::string m_uniformPropertyName;

    DESCRIBE(UniformPropertyThemeHandler, (ShaderPropertyThemeHandler), m_uniformPropertyName)
};

/// A renderer's material.
class MaterialThemeHandler : public ThemeHandler {
    void OnThemeUpdate(const BaseTheme& theme) override;

    engine::Ref<engine::Renderer> m_renderer;
    ThemeProperty m_material;

    DESCRIBE(MaterialThemeHandler, (ThemeHandler), m_renderer, m_material)
};

class SkyBoxThemeHandler : public ThemeHandler {
    void OnThemeUpdate(const BaseTheme& theme) override;

    ThemeProperty m_material;

    DESCRIBE(SkyBoxThemeHandler, (ThemeHandler), m_material)
};

}  // namespace VeskLib
