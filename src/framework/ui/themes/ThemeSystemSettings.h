#pragma once

#include <vector>

#include "framework/core/registry/SettingsSingleton.h"
#include "framework/ui/themes/BaseTheme.h"

namespace VeskLib {

class ThemeSystemSettings : public SettingsSingleton<ThemeSystemSettings> {
public:
    using Themes = std::vector<engine::Ref<BaseTheme>>;

    engine::Ref<BaseTheme> DefaultTheme() const { return m_defaultTheme; }
    const Themes& ThemeRotation() const { return m_themeRotation; }
    /// Ticks between rotations.
    int RotateEvery() const { return m_rotateEvery; }
    /// The themes that can be persistent. Saves hold their indices, so only ever append to it.
    const Themes& ThemeRegistered() const { return m_themeRegistered; }

private:
    engine::Ref<BaseTheme> m_defaultTheme;
    Themes m_themeRotation;
    int m_rotateEvery = 5;
    Themes m_themeRegistered;

    DESCRIBE(ThemeSystemSettings, (), m_defaultTheme, m_themeRotation, m_rotateEvery, m_themeRegistered)
};

}  // namespace VeskLib
