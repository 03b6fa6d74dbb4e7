#pragma once

#include "engine/scene/Component.h"
#include "framework/ui/themes/ThemeProperty.h"

namespace VeskLib {

/// Base of the components that apply a theme. While enabled, one hears of changes of the current theme, but is not
/// given the theme that was current before. A class that overrides `OnEnable` or `OnDisable` must call the base.
class ThemeHandler : public engine::Component {
public:
    virtual void OnThemeUpdate(const BaseTheme& theme) = 0;
    /// Applies a theme of its own at once.
    void SetManualTheme(engine::Ref<BaseTheme> theme);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<BaseTheme> m_currentTheme;
    bool m_useCurrentTheme = true;

    DESCRIBE(ThemeHandler, (), m_currentTheme, m_useCurrentTheme)
};

}  // namespace VeskLib
