#pragma once

#include "framework/ui/themes/ThemeHandler.h"
#include "framework/ui/themes/ThemeProperty.h"

namespace game {

/// Hands a theme's colours to the `GameColorManager`, unless themes are switched off.
class WorldThemeHandler : public VeskLib::ThemeHandler {
public:
    void OnThemeUpdate(const VeskLib::BaseTheme& theme) override;

private:
    VeskLib::ThemeProperty m_insideGroundColor, m_outsideGroundColor;
    VeskLib::ThemeProperty m_wallColor, m_fenceColor, m_interactableColor, m_decorationColor;
    VeskLib::ThemeProperty m_fogColor;

    DESCRIBE(WorldThemeHandler, (VeskLib::ThemeHandler), m_insideGroundColor, m_outsideGroundColor, m_wallColor,
             m_fenceColor, m_interactableColor, m_decorationColor, m_fogColor)
};

}  // namespace game
