/*
 * Ties a handler to the theme manager: automatic ones are listed while enabled, and a manual theme
 * files the handler under that theme, where `NotifyThemeChange` finds it.
 */
#include "framework/ui/themes/ThemeHandler.h"

#include "framework/ui/themes/ThemeManager.h"

namespace VeskLib {

void ThemeHandler::SetManualTheme(engine::Ref<BaseTheme> theme) {
    ThemeManager& manager = *Get<ThemeManager>();
    // Leaves the old theme's list first, or changes to that theme would still be applied here.
    if (m_currentTheme) manager.RemoveManualThemeHandler(m_currentTheme, *this);
    m_currentTheme = theme;
    OnThemeUpdate(*theme);
    manager.AddManualThemeHandler(theme, *this);
}

void ThemeHandler::OnEnable() {
    if (m_useCurrentTheme) Get<ThemeManager>()->RegisterAutoThemeHandler(*this);
}

void ThemeHandler::OnDisable() {
    if (const auto manager = Get<ThemeManager>(); manager && m_useCurrentTheme)
        manager->UnregisterAutoThemeHandler(*this);
}

}  // namespace VeskLib
