#include "app/Program.h"

namespace app {

std::vector<engine::StartupHook> StartupHooks() {
    using enum engine::Moment;
    return {
        // Records and shared state; the save manager comes first.

        // Managers that are made from the records.

        // Managers that live on hidden objects for the whole run.

        // Late steps, once the first scene is alive.
    };
}

}  // namespace app
