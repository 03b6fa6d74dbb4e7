/*
 * Writes one themed value into a graphic's material, choosing the setter by the type of the
 * theme's field. `TargetMaterial` decides whether the write lands in the shared material or in a
 * private copy.
 */
#include "framework/ui/themes/UIThemeHandlers.h"

#include "engine/render/Texture.h"

namespace VeskLib {

void UIMaterialPropertyThemeHandler::OnThemeUpdate(const BaseTheme& theme) {
    using TextureRef = engine::Ref<engine::Texture>;
    const engine::FieldInfo* field = m_themePropertyName.FindField(theme);
    if (!field) return;
    if (*field->type == typeid(engine::Color)) {
        TargetMaterial().SetColor(m_propertyName, m_themePropertyName.GetValue<engine::Color>(theme));
    } else if (*field->type == typeid(TextureRef)) {
        TargetMaterial().SetTexture(m_propertyName, m_themePropertyName.GetValue<TextureRef>(theme));
    } else if (*field->type == typeid(float)) {
        TargetMaterial().SetFloat(m_propertyName, m_themePropertyName.GetValue<float>(theme));
    }
}

engine::Material& UIMaterialPropertyThemeHandler::TargetMaterial() {
    // The copy is made once, and later themes write to the same one.
    if (m_materialCopy) return *m_materialCopy;
    // A graphic without a material falls back to the default one, so without a copy the write goes
    // into that default.
    engine::Material& shared = m_graphic->material ? *m_graphic->material : engine::Material::Default("ui");
    if (!m_copyMaterial) return shared;
    m_materialCopy = shared.Clone();
    m_graphic->material = m_materialCopy.get();
    return *m_materialCopy;
}

}  // namespace VeskLib
