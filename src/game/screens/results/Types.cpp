/*
 * Adds the two result views, the recap between worlds and its counter to the registry that is
 * passed in, for the engine to know them.
 */
#include "engine/assets/Reflect.h"
#include "engine/canvas/Text.h"
#include "engine/particles/ParticleSystem.h"
#include "framework/ui/localisation/TranslateText.h"
#include "game/screens/results/GameOverScreen.h"
#include "game/screens/results/VictoryScreen.h"
#include "game/screens/results/WorldRecap.h"
#include "game/screens/results/WorldRecapCounter.h"

namespace game {

void RegisterResultScreenTypes(engine::TypeRegistry& types) {
    types.Add<GameOverScreen, VictoryScreen, WorldRecap, WorldRecapCounter>();
}

}  // namespace game
