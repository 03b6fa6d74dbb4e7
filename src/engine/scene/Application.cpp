/*
 * Keeps a run's request to quit and its quitting event in run-local state; `Quit` merely raises a
 * flag, which the driver has to poll.
 */
#include "engine/scene/Application.h"

#include "engine/base/RunLocal.h"

namespace engine::Application {
namespace {

struct State {
    bool quitRequested = false;
    Event<> onQuitting;
};

RunLocal<State> g_state;

}  // namespace

void Quit() {
    g_state->quitRequested = true;
}
bool IsQuitRequested() {
    return g_state->quitRequested;
}
Event<>& OnQuitting() {
    return g_state->onQuitting;
}

}  // namespace engine::Application
