#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

class TypeRegistry;

/// The four moments of start-up, earliest first. The assets under "settings" are loaded before all of them.
enum class Moment { SubsystemRegistration, AfterCodeLoaded, BeforeFirstScene, AfterFirstScene };

struct StartupHook {
    Moment moment;
    std::function<void()> run;
};

/// What the engine is to run.
struct Program {
    std::function<void(TypeRegistry&)> registerTypes{};
    /// Within a moment they run in this order.
    std::vector<StartupHook> hooks{};
    /// Asset paths by build index. Without any, the run starts in an empty scene.
    std::vector<std::string> scenes{};
    /// Every file in these folders is loaded at boot, and names its class with `type:`.
    std::vector<std::string> settingsFolders{};
};

}  // namespace engine
