#pragma once

#include "app/Program.h"
#include "support/TestRun.h"

namespace test {

/// The game's types, hooks and settings, starting in an empty scene.
inline engine::Program AppWithoutScenes() {
    engine::Program program = app::MakeProgram();
    program.scenes.clear();
    return program;
}

/// A `TestRun` of the framework's managers and the shipped settings.
class AppRun : public TestRun {
public:
    explicit AppRun(std::function<void()> prepare = {}) : TestRun(AppWithoutScenes(), std::move(prepare)) {}
};

}  // namespace test
