/*
 * Makes the section components known to the type registry. The includes of Text, ParticleSystem
 * and MoneyFXAnchor define classes that SectionUnlocker.h only forward-declares, so their full
 * types are at hand where the components are registered.
 */
#include "engine/assets/Reflect.h"
#include "engine/canvas/Text.h"
#include "engine/particles/ParticleSystem.h"
#include "game/combat/effects/MoneyFXAnchor.h"
#include "game/world/sections/MainGround.h"
#include "game/world/sections/MainOutsideDecoration.h"
#include "game/world/sections/ManualSectionUnlocker.h"
#include "game/world/sections/MoneyFX.h"
#include "game/world/sections/Section.h"
#include "game/world/sections/SectionUnlocker.h"
#include "game/world/sections/SectionUnlockerTrigger.h"

namespace game {

void RegisterSectionTypes(engine::TypeRegistry& types) {
    types.Add<MainGround, MainOutsideDecoration, ManualSectionUnlocker, MoneyFX, Section, SectionUnlocker,
              SectionUnlockerTrigger>();
}

}  // namespace game
