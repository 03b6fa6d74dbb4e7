/*
 * Enters the five build screen components into the type registry passed in. SectionBuildView
 * arrives through the header of its subclass TrapSectionBuildView and so has no include of its own
 * here.
 */
#include "engine/assets/Reflect.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "framework/ui/localisation/TranslateText.h"
#include "game/screens/build/RepairBarricadeLobbyButton.h"
#include "game/screens/build/TrapCooldownUI.h"
#include "game/screens/build/TrapSectionBuildView.h"
#include "game/screens/build/UnlockSectionButton.h"
#include "game/world/hud/BuyBuildSectionButton.h"
#include "game/world/traps/Trap.h"

namespace game {

void RegisterBuildScreenTypes(engine::TypeRegistry& types) {
    types
        .Add<SectionBuildView, TrapSectionBuildView, TrapCooldownUI, RepairBarricadeLobbyButton, UnlockSectionButton>();
}

}  // namespace game
