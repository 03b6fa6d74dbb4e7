/*
 * Keeps the wanted frame rate as a setting, 60 by default, and hands it to the screen when
 * RunOnStart is called.
 */
#pragma once

#include "engine/platform/Screen.h"
#include "framework/core/registry/SettingsSingleton.h"

namespace debug {

class PerformanceSettings : public VeskLib::SettingsSingleton<PerformanceSettings> {
public:
    int TargetFPS = 60;

    DESCRIBE(PerformanceSettings, (), TargetFPS)
};

namespace PerformanceManager {

inline void RunOnStart() {
    engine::Screen::SetTargetFrameRate(VeskLib::Get<PerformanceSettings>()->TargetFPS);
}

}  // namespace PerformanceManager
}  // namespace debug
