#include "engine/scene/Application.h"

#include "engine/base/RunLocal.h"

namespace engine::Application {
namespace {

struct State {
    std::filesystem::path dataFolder;
    bool quitRequested = false;
    Event<> onQuitting;
};

RunLocal<State> g_state;

}  // namespace

const std::filesystem::path& DataFolder() { return g_state->dataFolder; }
void SetDataFolder(std::filesystem::path folder) { g_state->dataFolder = std::move(folder); }
void Quit() { g_state->quitRequested = true; }
bool IsQuitRequested() { return g_state->quitRequested; }
Event<>& OnQuitting() { return g_state->onQuitting; }

}  // namespace engine::Application
