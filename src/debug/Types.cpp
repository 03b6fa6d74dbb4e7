/*
 * Adds the debug layer's types to the engine's type registry. `app::RegisterTypes` calls it last,
 * after the framework, publishing and game layers.
 */
#include "debug/TimeSpeeder.h"
#include "debug/console/IngameLogDebugMenu.h"
#include "debug/overlay/DebugManager.h"
#include "debug/overlay/DebugManagerButton.h"
#include "debug/performance/PerformanceGUI.h"
#include "debug/performance/PerformanceSettings.h"
#include "debug/simulator/SimulationZombie.h"
#include "debug/simulator/SimulatorCharacter.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Reflect.h"
#include "engine/render/Texture.h"
#include "game/combat/skins/PlayerSkinReplicator.h"

namespace debug {

void RegisterDebugTypes(engine::TypeRegistry& types) {
    // The menu, its settings and the log icons come first; play helpers such as the fight
    // simulator follow in the second call.
    types.Add<DebugManager, DebugManagerSettings, DebugManagerButton, PerformanceGUI, PerformanceSettings,
              IngameLogResources>();
    types.Add<TimeSpeeder, FightSimulator, SimulationZombie, SimulatorCharacter, SimulatorCharacterAnimationCallback>();
}

}  // namespace debug
