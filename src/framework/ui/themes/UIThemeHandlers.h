/*
 * Three of these handlers copy one field of the theme straight into a member of their target: a
 * colour, a material or a sprite. The fourth writes a single property inside the graphic's
 * material. Each needs its target set in the content before a theme arrives.
 */
#pragma once

#include "engine/canvas/Image.h"
#include "engine/render/Material.h"
#include "framework/ui/themes/ThemeHandler.h"

// The handlers that apply a theme to a graphic.
namespace VeskLib {

class UIGraphicColorThemeHandler : public ThemeHandler {
    // A missing field reads as `kClear`, which the graphic then takes as its colour.
    void OnThemeUpdate(const BaseTheme& theme) override { m_graphic->color = m_color.GetValue<engine::Color>(theme); }

    engine::Ref<engine::Graphic> m_graphic;
    ThemeProperty m_color;

    DESCRIBE(UIGraphicColorThemeHandler, (ThemeHandler), m_graphic, m_color)
};

class UIMaterialThemeHandler : public ThemeHandler {
    void OnThemeUpdate(const BaseTheme& theme) override {
        // Replaces the reference and leaves the material's own properties alone. A missing field
        // reads as empty and so takes the graphic's material away.
        m_graphic->material = m_material.GetValue<engine::Ref<engine::Material>>(theme);
    }

    engine::Ref<engine::Graphic> m_graphic;
    ThemeProperty m_material;

    DESCRIBE(UIMaterialThemeHandler, (ThemeHandler), m_graphic, m_material)
};

class UISpriteThemeHandler : public ThemeHandler {
    void OnThemeUpdate(const BaseTheme& theme) override {
        // The theme's field must be exactly a `Ref` to a `Sprite`, since any other type throws.
        m_image->sprite = m_sprite.GetValue<engine::Ref<engine::Sprite>>(theme);
    }

    engine::Ref<engine::Image> m_image;
    ThemeProperty m_sprite;

    DESCRIBE(UISpriteThemeHandler, (ThemeHandler), m_image, m_sprite)
};

/// A colour, texture or number of the graphic's material, by the type of the theme's field. Other types are ignored.
class UIMaterialPropertyThemeHandler : public ThemeHandler {
    void OnThemeUpdate(const BaseTheme& theme) override;
    engine::Material& TargetMaterial();

    engine::Ref<engine::Graphic> m_graphic;
    std::string m_propertyName;
    // If set, the change stays with this graphic; otherwise it shows wherever the material is
    // used.
    bool m_copyMaterial = false;
    ThemeProperty m_themePropertyName;

    // Made at the first write and owned here; the graphic is only pointed at it. Stays empty
    // without `m_copyMaterial`.
    std::unique_ptr<engine::Material> m_materialCopy;

    DESCRIBE(UIMaterialPropertyThemeHandler, (ThemeHandler), m_graphic, m_propertyName, m_copyMaterial,
             m_themePropertyName)
};

}  // namespace VeskLib
