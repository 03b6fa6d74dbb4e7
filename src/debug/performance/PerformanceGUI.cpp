/*
 * Measures the frame rate and draws it with the memory figures over the game, as two saved
 * switches ask. OnInit restores the switches at start-up and the debug page changes them, both
 * through GetOrCreate, which makes the single instance on demand. Update collects rates into
 * m_window, while drawing reads only the finished m_lastWindow. DebugManager must have loaded its
 * tags before OnInit or the page uses them.
 */
#include "debug/performance/PerformanceGUI.h"

#include "debug/overlay/DebugManager.h"
#include "engine/base/Time.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/Screen.h"
#include "framework/core/registry/PersistentObject.h"
#include "framework/gui/BetterGUI.h"
#include "framework/gui/ImmediateGUIManager.h"

namespace debug {

using namespace engine;
using namespace VeskLib;

namespace {

constexpr const char* kFpsTag = "dm_perf_display_fps";
constexpr const char* kMemoryTag = "dm_perf_display_memory";
constexpr int kWindowWithoutTarget = 60;  // frames
constexpr std::size_t kMegabyte = 1 << 20;

}  // namespace

PerformanceGUI& PerformanceGUI::GetOrCreate() {
    if (!IsSingletonSet<PerformanceGUI>()) {
        InitSingleton(&CreateOnPersistentObject<PerformanceGUI>());
        Get<PerformanceGUI>()->Owner().SetName("Performance Debugger");
    }
    return *Get<PerformanceGUI>();
}

void PerformanceGUI::OnInit() {
    const DebugManagerSaveData& tags = Get<DebugManager>()->Tags();
    // With both switches off no object is made; the debug page can still make it later.
    if (!tags.GetBool(kFpsTag) && !tags.GetBool(kMemoryTag)) return;
    GetOrCreate().DisplayFPS = tags.GetBool(kFpsTag);
    GetOrCreate().DisplayMemory = tags.GetBool(kMemoryTag);
}

void PerformanceGUI::Start() {
    Get<ImmediateGUIManager>()->RegisterHandler(this);
}

void PerformanceGUI::Update() {
    // A zero delta would make the division below fail to give a usable rate.
    if (!DisplayFPS || Time::RealDelta() <= 0) return;
    // Index 0 starts a window: the full one is published and a new one begins. Its minimum starts
    // at infinity so that the first rate replaces it. Until the first window is full, the labels
    // show zeros.
    if (m_currentFPSIndex == 0) m_lastWindow = std::exchange(m_window, {.min = std::numeric_limits<float>::infinity()});
    const int length = Screen::TargetFrameRate() > 0 ? Screen::TargetFrameRate() : kWindowWithoutTarget;
    const float rate = 1 / Time::RealDelta();
    m_window.min = std::min(m_window.min, rate);
    m_window.max = std::max(m_window.max, rate);
    // Each frame adds its share of the mean: at 50 frames a second and a length of 60, sixty
    // shares of 50 / 60 add up to 50.
    m_window.average += rate / static_cast<float>(length);
    m_currentFPSIndex = (m_currentFPSIndex + 1) % length;
}

void PerformanceGUI::DrawGUINoAlloc() {
    BetterGUI::BeginBetter(4, 4);
    if (DisplayFPS) {
        BetterGUI::ShadowLabel("FPS:");
        BetterGUI::ShadowLabel(fmt::format("Avg: {:.2f}", m_lastWindow.average));
        BetterGUI::ShadowLabel(fmt::format("Min: {:.2f}", m_lastWindow.min));
        BetterGUI::ShadowLabel(fmt::format("Max: {:.2f}", m_lastWindow.max));
    }
    if (DisplayMemory) {
        const MemoryUsage memory = MemoryUsage::Measure();
        BetterGUI::ShadowLabel("Memory Usage:");
        BetterGUI::ShadowLabel(fmt::format("Reserved: {}Mb", memory.heapReserved / kMegabyte));
        BetterGUI::ShadowLabel(fmt::format("Allocated: {}Mb", memory.heapAllocated / kMegabyte));
        BetterGUI::ShadowLabel(fmt::format("Resident: {}Mb", memory.resident / kMegabyte));
    }
    BetterGUI::EndBetter();
}

void PerformanceDebugMenu::OnDebugGUI() {
    PerformanceGUI& overlay = PerformanceGUI::GetOrCreate();
    gui::Toggle("Display FPS", overlay.DisplayFPS);
    gui::Toggle("Display Memory", overlay.DisplayMemory);
    // Written at each draw of the page, whether or not a switch has changed.
    Get<DebugManager>()->Tags().Set(kFpsTag, overlay.DisplayFPS);
    Get<DebugManager>()->Tags().Set(kMemoryTag, overlay.DisplayMemory);
}

}  // namespace debug
