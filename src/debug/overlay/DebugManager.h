#pragma once

#include <map>

#include "debug/overlay/IDebugMenu.h"
#include "engine/scene/Component.h"
#include "framework/core/registry/SettingsSingleton.h"
#include "framework/gui/IImmediateGUIHandler.h"
#include "framework/services/DebugManagerSaveData.h"

namespace debug {

class DebugManagerSettings : public VeskLib::SettingsSingleton<DebugManagerSettings> {
public:
    /// While it is empty, nothing unlocks the overlay.
    std::string DebugManagerPassword;

    DESCRIBE(DebugManagerSettings, (), DebugManagerPassword)
};

/// The hidden debug overlay. The key D or nine taps on the screen's quarters open it, and a password unlocks it for
/// good. It lists every page by category, and keeps its place when it is closed. A singleton for the whole run.
class DebugManager : public engine::Component, public VeskLib::IImmediateGUIHandler {
public:
    static constexpr int kExecutionOrder = -9900;
    static constexpr const char* kUnlockedTag = "dm_unlocked";
    /// Right (+1) or left (-1), and upper or lower: round the screen clockwise, then a cross.
    static constexpr std::array<std::pair<int, int>, 9> s_touchCorners{
        {{-1, 1}, {1, 1}, {1, -1}, {-1, -1}, {-1, 1}, {1, -1}, {1, 1}, {-1, -1}, {-1, 1}}};

    void OpenDebugManager() { m_debugManagerOpen = true; }
    void CloseDebugManager();
    /// The switches that debug tools keep in the save slot.
    VeskLib::DebugManagerSaveData& Tags() const { return *m_debugManagerSaveData; }

    bool ShouldShow() override { return m_debugManagerOpen; }
    void DrawGUINoAlloc() override;

    /// Once, when the overlay is first drawn unlocked.
    engine::Event<> OnDebugManagerInitialized;

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void MatchTap(engine::Vec2 point);
    void InitDebugMenus();
    void DrawLock();
    void DrawHeader();
    void DrawSizeButtons();
    void DrawCategories();
    void DrawPagesOfCategory();

    std::shared_ptr<VeskLib::DebugManagerSaveData> m_debugManagerSaveData;
    DebugMenus m_menus;
    std::map<std::string, std::vector<IDebugMenu*>> m_categories;
    std::optional<std::string> m_currentCategory;
    IDebugMenu* m_currentDebugMenu = nullptr;
    bool m_debugManagerOpen = false;
    bool m_locked = true;
    std::string m_password;
    std::size_t m_openStep = 0;
    int m_zoomDirection = 0;  // held until the finger lifts, for zooming moves the button from under it
};

}  // namespace debug
