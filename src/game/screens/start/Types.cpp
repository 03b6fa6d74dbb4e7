/*
 * Registers the start screen's component types with the type registry; a type left off the list is
 * not registered by this function.
 */
#include "engine/assets/Reflect.h"
#include "engine/canvas/Image.h"
#include "engine/particles/ParticleSystem.h"
#include "framework/ui/animation/UIAnimationPlayer.h"
#include "game/screens/start/InGameScreen.h"
#include "game/screens/start/NextWorldButton.h"
#include "game/screens/start/StartButton.h"
#include "game/screens/start/TitleScreen.h"

namespace game {

void RegisterStartScreenTypes(engine::TypeRegistry& types) {
    types.Add<InGameScreen, NextWorldButton, StartButton, TitleScreen>();
}

}  // namespace game
