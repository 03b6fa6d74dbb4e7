#pragma once

#include "debug/overlay/IDebugMenu.h"
#include "engine/scene/Component.h"
#include "framework/gui/IImmediateGUIHandler.h"

namespace debug {

/// Draws the frame rate, over windows of about a second, and the process's memory.
class PerformanceGUI : public engine::Component, public VeskLib::IImmediateGUIHandler {
public:
    static PerformanceGUI& GetOrCreate();
    /// Start-up hook: makes the overlay if a saved switch asks for it.
    static void OnInit();

    bool ShouldShow() override { return DisplayFPS || DisplayMemory; }
    void DrawGUINoAlloc() override;

    bool DisplayFPS = false;
    bool DisplayMemory = false;

private:
    struct Rates {
        float min = 0;
        float average = 0;
        float max = 0;
    };

    void Start() override;
    void Update() override;

    Rates m_window;
    Rates m_lastWindow;
    int m_currentFPSIndex = 0;
};

class PerformanceDebugMenu : public DebugMenu {
public:
    PerformanceDebugMenu() : DebugMenu("Performance", kTools) {}
    void OnDebugGUI() override;
};

}  // namespace debug
