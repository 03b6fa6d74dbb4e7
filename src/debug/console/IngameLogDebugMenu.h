#pragma once

#include <array>

#include "debug/overlay/IDebugMenu.h"
#include "framework/core/registry/SettingsSingleton.h"

namespace engine {
class Texture;
}

namespace debug {

class IngameLogResources : public VeskLib::SettingsSingleton<IngameLogResources> {
public:
    /// For infos, warnings and errors, in that order.
    engine::Texture& Icon(std::size_t kind) const {
        return *std::array{m_infoIcon, m_warningIcon, m_errorIcon}.at(kind);
    }

private:
    engine::Ref<engine::Texture> m_infoIcon;
    engine::Ref<engine::Texture> m_warningIcon;
    engine::Ref<engine::Texture> m_errorIcon;

    DESCRIBE(IngameLogResources, (), m_infoIcon, m_warningIcon, m_errorIcon)
};

/// The log, filtered by severity. A tap on an entry shows its stack trace.
class IngameLogDebugMenu : public DebugMenu {
public:
    IngameLogDebugMenu() : DebugMenu("Console Logs", kTools) {}
    void OnDebugGUI() override;

private:
    void DrawControls();

    std::array<bool, 3> m_shows{true, true, true};  // infos, warnings, errors
};

}  // namespace debug
