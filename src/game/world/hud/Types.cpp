/*
 * Adds the five HUD components to the type registry, with the full image and text types their
 * headers leave forward declared.
 */
#include "engine/assets/Reflect.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "framework/ui/localisation/TranslateText.h"
#include "game/world/hud/BuyBuildSectionButton.h"
#include "game/world/hud/BuyTrapSectionButton.h"
#include "game/world/hud/EquipTankButton.h"
#include "game/world/hud/HideGame.h"
#include "game/world/hud/InputBlocker.h"

namespace game {

void RegisterHudTypes(engine::TypeRegistry& types) {
    types.Add<BuyBuildSectionButton, BuyTrapSectionButton, EquipTankButton, HideGame, InputBlocker>();
}

}  // namespace game
