/*
 * Holds a run-local quitting flag, which start-up clears and the application's quitting event
 * raises.
 */
#include "framework/core/registry/ApplicationHelper.h"

#include "engine/base/RunLocal.h"
#include "engine/scene/Application.h"

namespace VeskLib::ApplicationHelper {
namespace {

engine::RunLocal<bool> Quitting;

}  // namespace

bool IsQuitting() {
    return *Quitting;
}

// Only raises the flag; it does not end the application.
void Quit() {
    *Quitting = true;
}

void Initialise() {
    *Quitting = false;
    engine::Application::OnQuitting().Add(&Quit);
}

}  // namespace VeskLib::ApplicationHelper
