#pragma once

#include <unordered_map>
#include <vector>

#include "framework/core/registry/Singleton.h"
#include "framework/ui/themes/BaseTheme.h"

namespace VeskLib {

class ThemeHandler;
class ThemeSaveData;

/// The singleton that keeps the current theme, the persistent one in the save, and the rotation between themes.
class ThemeManager : public engine::Tracked {
public:
    /// Start-up hooks: the first makes the manager, the second gives it a theme unless the first scene did.
    static void Create();
    static void EnsureTheme();

    engine::Ref<BaseTheme> CurrentTheme() const { return m_currentTheme; }
    VeskLib::ThemeSaveData& ThemeSaveData() const { return *m_saveData; }
    /// Takes the current slot's record.
    void PreInit();

    /// Tells the automatic handlers, unless the theme is current already. What one throws reaches the caller.
    void SetNewTheme(engine::Ref<BaseTheme> theme, bool isPersistant);
    /// The stored theme, else the first of the rotation, else the default one.
    void LoadPersistantTheme();
    void TickThemeRotation();
    /// Applies a theme again wherever it shows, after its fields were changed.
    void NotifyThemeChange(engine::Ref<BaseTheme> theme);

    void RegisterAutoThemeHandler(ThemeHandler& handler);
    void UnregisterAutoThemeHandler(ThemeHandler& handler);
    void AddManualThemeHandler(engine::Ref<BaseTheme> theme, ThemeHandler& handler);
    void RemoveManualThemeHandler(engine::Ref<BaseTheme> theme, ThemeHandler& handler);

private:
    using Handlers = std::vector<engine::Ref<ThemeHandler>>;

    engine::Ref<BaseTheme> m_currentTheme;
    std::shared_ptr<VeskLib::ThemeSaveData> m_saveData;
    Handlers m_autoThemeHandlers;
    std::unordered_map<engine::Ref<BaseTheme>, Handlers> m_manualThemeHandlers;
};

}  // namespace VeskLib
