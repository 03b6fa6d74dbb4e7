/*
 * Boots the engine's runtime, steps it by fixed frames and sorts its log messages by severity for
 * the test to take.
 */
#include "support/TestRun.h"

#include "engine/assets/Content.h"
#include "engine/base/Build.h"

namespace test {

using namespace engine;

TestRun::TestRun(Program program, std::function<void()> prepare)
    : m_program(std::move(program)),
      m_options{.assetFolders = {Build::SourceFolder() / "tests/assets", Build::SourceFolder() / "assets"},
                .prepare = std::move(prepare)} {
    Log::SetPrintThreshold(Severity::Exception);
    // Listening starts before the first boot, so errors from booting count too.
    Log::OnMessage().Add(this, &TestRun::Hear);
    Restart();
}

TestRun::~TestRun() {
    // Quits before the check, so that errors logged on the way out also fail the test.
    m_runtime.reset();
    EXPECT_THAT(m_errors, testing::IsEmpty()) << "errors were logged";
}

void TestRun::Frames(int count) {
    for (int i = 0; i < count; ++i) m_runtime->Frame(kFrame);
}

void TestRun::Wait(float seconds) {
    // Half a second is 30 frames.
    Frames(RoundToInt(seconds / kFrame));
}

void TestRun::Restart(const std::function<void()>& between) {
    // The old runtime must be gone before `between` runs and the next one is made.
    m_runtime.reset();
    if (between) between();
    m_runtime = std::make_unique<engine::Runtime>(m_program, m_options);
}

Object& TestRun::Spawn(const std::string& yaml) {
    // The counter gives each spawned template a path of its own.
    const std::string path = fmt::format("spawned{}", ++m_spawned);
    Content::Provide(path + ".yaml", yaml);
    return Instantiate(Content::Template(path));
}

void TestRun::Hear(const LogMessage& message) {
    if (message.severity == Severity::Info) return m_infos.push_back(message.text);
    (message.severity == Severity::Warning ? m_warnings : m_errors).push_back(message.text);
}

}  // namespace test
