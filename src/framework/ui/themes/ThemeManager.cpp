/*
 * Chooses the current theme and passes it on to the handlers. `Create` loads the save record and
 * must run before `EnsureTheme`, which picks a theme if none is set. Loading, rotation and direct
 * calls all change the theme through `SetNewTheme`. Automatic handlers form one list that follows
 * the current theme, while manual ones are filed under a theme of their own. The lists hold
 * references that can become empty, so they are purged in use.
 */
#include "framework/ui/themes/ThemeManager.h"

#include "engine/base/Log.h"
#include "framework/ui/themes/ThemeHandler.h"
#include "framework/ui/themes/ThemeSaveData.h"
#include "framework/ui/themes/ThemeSystemSettings.h"

namespace VeskLib {

using engine::Ref;

namespace {

// Removes one entry at most, and a handler that is not listed is no error.
void RemoveFirst(std::vector<Ref<ThemeHandler>>& handlers, ThemeHandler& handler) {
    const auto found = std::ranges::find(handlers, Ref<ThemeHandler>(&handler));
    if (found != handlers.end()) handlers.erase(found);
}

void Tell(std::vector<Ref<ThemeHandler>>& handlers, const BaseTheme& theme) {
    // Empty references must go first, since the loop calls through them.
    std::erase_if(handlers, [](const Ref<ThemeHandler>& handler) { return !handler; });
    // A copy, since a handler may enable or disable others.
    for (const Ref<ThemeHandler>& handler : std::vector(handlers)) handler->OnThemeUpdate(theme);
}

}  // namespace

void ThemeManager::Create() {
    Singleton<ThemeManager>::Create().PreInit();
}

void ThemeManager::EnsureTheme() {
    const Ref<ThemeManager> manager = Get<ThemeManager>();
    if (!manager->m_currentTheme) manager->LoadPersistantTheme();
}

void ThemeManager::PreInit() {
    m_saveData = VeskLib::ThemeSaveData::LoadOrDefault();
}

void ThemeManager::SetNewTheme(Ref<BaseTheme> theme, bool isPersistant) {
    if (!theme) return engine::Log::Error("Trying to set a null theme");
    if (isPersistant) {
        const auto& registered = Get<ThemeSystemSettings>()->ThemeRegistered();
        const auto found = std::ranges::find(registered, theme);
        // -1 makes the next load fall through to the rotation or the default theme. An
        // unregistered theme is still applied below, just not remembered.
        m_saveData->CurrentThemeIndex = found == registered.end() ? -1 : static_cast<int>(found - registered.begin());
        if (found == registered.end()) {
            engine::Log::Error("Trying to set a theme persistant but it is not found in registered themes");
        }
    }
    // Comes after the index is stored, so that the theme already in use can still be made
    // persistent.
    if (theme == m_currentTheme) return;
    m_currentTheme = theme;
    Tell(m_autoThemeHandlers, *theme);
}

void ThemeManager::LoadPersistantTheme() {
    const ThemeSystemSettings& settings = *Get<ThemeSystemSettings>();
    const int stored = m_saveData->CurrentThemeIndex;
    // A save may hold -1 or an index beyond the present list; both go on to the next choice.
    if (stored >= 0 && stored < std::ssize(settings.ThemeRegistered())) {
        SetNewTheme(settings.ThemeRegistered()[static_cast<std::size_t>(stored)], false);
    } else if (!settings.ThemeRotation().empty()) {
        m_saveData->RotationIndex = 0;
        SetNewTheme(settings.ThemeRotation().front(), true);
    } else if (settings.DefaultTheme()) {
        SetNewTheme(settings.DefaultTheme(), false);
    }
}

void ThemeManager::TickThemeRotation() {
    const ThemeSystemSettings& settings = *Get<ThemeSystemSettings>();
    const auto& rotation = settings.ThemeRotation();
    // With a `RotateEvery` of 5, four ticks only count and the fifth rotates.
    if (++m_saveData->TickSinceLastRotation < settings.RotateEvery() || rotation.empty()) return;
    // The -1 of a fresh record gives 0, and with three themes an index of 2 wraps round to 0.
    const std::size_t next = static_cast<std::size_t>(m_saveData->RotationIndex + 1) % rotation.size();
    m_saveData->TickSinceLastRotation = 0;
    m_saveData->RotationIndex = static_cast<int>(next);
    SetNewTheme(rotation[next], true);
}

void ThemeManager::NotifyThemeChange(Ref<BaseTheme> theme) {
    if (theme == m_currentTheme) Tell(m_autoThemeHandlers, *theme);
    Tell(m_manualThemeHandlers[theme], *theme);
}

void ThemeManager::RegisterAutoThemeHandler(ThemeHandler& handler) {
    m_autoThemeHandlers.emplace_back(&handler);
}

void ThemeManager::UnregisterAutoThemeHandler(ThemeHandler& handler) {
    RemoveFirst(m_autoThemeHandlers, handler);
}

void ThemeManager::AddManualThemeHandler(Ref<BaseTheme> theme, ThemeHandler& handler) {
    Handlers& handlers = m_manualThemeHandlers[theme];
    // Purges here too, since the list of a theme that is never notified would otherwise keep its
    // dead entries.
    std::erase_if(handlers, [](const Ref<ThemeHandler>& earlier) { return !earlier; });
    handlers.emplace_back(&handler);
}

void ThemeManager::RemoveManualThemeHandler(Ref<BaseTheme> theme, ThemeHandler& handler) {
    RemoveFirst(m_manualThemeHandlers[theme], handler);
}

}  // namespace VeskLib
