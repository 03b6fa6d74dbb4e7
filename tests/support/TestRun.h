#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/base/Log.h"
#include "engine/platform/Device.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Object.h"

namespace test {

inline constexpr float kFrame = 1.0f / 60.0f;

/// A run on simulated time with a data folder of its own, which sees tests/assets in front of the shipped assets.
/// The test fails if an error is logged and not taken.
class TestRun : public engine::Tracked {
public:
    /// `prepare` runs at every boot, before anything is loaded.
    explicit TestRun(engine::Program program = {}, std::function<void()> prepare = {});
    ~TestRun() override;

    void Frames(int count = 1);
    /// Runs frames for so many real seconds.
    void Wait(float seconds);
    /// Quits and boots again on the same data folder, calling `between` while nothing runs.
    void Restart(const std::function<void()>& between = {});
    /// Puts an object, written as in a template file, into the active scene.
    engine::Object& Spawn(const std::string& yaml);

    /// What was logged since it was last taken.
    std::vector<std::string> TakeErrors() { return std::exchange(m_errors, {}); }
    std::vector<std::string> TakeWarnings() { return std::exchange(m_warnings, {}); }
    std::vector<std::string> TakeInfos() { return std::exchange(m_infos, {}); }
    engine::Runtime& Runtime() { return *m_runtime; }
    const std::filesystem::path& DataFolder() { return m_device.DataFolder(); }

private:
    void Hear(const engine::LogMessage& message);

    engine::Device m_device;
    engine::Program m_program;
    engine::RunOptions m_options;
    std::unique_ptr<engine::Runtime> m_runtime;
    std::vector<std::string> m_errors;
    std::vector<std::string> m_warnings;
    std::vector<std::string> m_infos;
    int m_spawned = 0;
};

}  // namespace test
