/*
 * Drives Runtime::Frame from a steady clock. Each turn polls the desktop, passes a change of
 * foreground on as focus and pause, runs a frame if in the foreground, and sleeps until nextFrame.
 * In the background it wakes every 50 ms and draws only when the window needs repainting.
 */
#include "engine/runtime/RealTimeLoop.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/base/Log.h"
#include "engine/platform/Desktop.h"
#include "engine/platform/Device.h"
#include "engine/platform/Quality.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Rendering.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Application.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds kSuspendedPollInterval{50};

/// When the display paces the loop as well, ours is the faster of the two clocks so that they don't beat.
Clock::duration FrameInterval(int refreshRate) {
    constexpr double kUnderDisplayPace = 0.98;
    const int target = Screen::TargetFrameRate() > 0 ? Screen::TargetFrameRate() : refreshRate;
    // On a 60 Hz display with no target this gives 0.98 / 60 s, about 16.3 ms instead of 16.7. A
    // target of 30 gives the plain 33.3 ms.
    const double seconds = (target >= refreshRate ? kUnderDisplayPace : 1.0) / target;
    return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

}  // namespace

void RunInRealTime(Runtime& runtime, Desktop& desktop, Window& window) {
    bool inForeground = true;
    // Set back by one interval so that the first frame gets an ordinary time step, not one near
    // zero.
    Clock::time_point lastFrame = Clock::now() - FrameInterval(window.RefreshRate());
    Clock::time_point nextFrame = Clock::now();
    while (!Application::IsQuitRequested()) {
        const DesktopState state = desktop.Poll();
        if (state.quitRequested) return;
        if (state.InForeground() != inForeground) {
            inForeground = state.InForeground();
            runtime.SetFocus(inForeground);
            runtime.SetPaused(!inForeground);
        }

        const Clock::time_point now = Clock::now();
        if (inForeground) {
            runtime.Frame(std::chrono::duration<float>(now - lastFrame).count(), Runtime::Drawing::On);
            window.Present(Quality::Current().verticalSyncCount);
            lastFrame = now;
            // Counting from the last deadline makes up for a late wake-up. The max drops any
            // larger debt, so a long stall isn't followed by a burst of frames.
            nextFrame = std::max(nextFrame + FrameInterval(window.RefreshRate()), now);
        } else {
            if (state.needsRepaint && !state.minimised) {
                Guarded([] { Rendering::DrawFrame(Device::Current().screenSize); });
                window.Present(0);
            }
            nextFrame = now + kSuspendedPollInterval;
        }
        std::this_thread::sleep_until(nextFrame);
    }
}

}  // namespace engine
