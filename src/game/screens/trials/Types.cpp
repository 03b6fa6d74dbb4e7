/*
 * Registers the trial components with the type registry; a type left off the list is not
 * registered by this function.
 */
#include "engine/assets/Reflect.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RawImage.h"
#include "engine/canvas/RectTransform.h"
#include "game/screens/trials/TryGunPopupButton.h"
#include "game/screens/trials/TryTank.h"
#include "game/screens/trials/TryWeaponHolderButton.h"

namespace game {

void RegisterTrialTypes(engine::TypeRegistry& types) {
    types.Add<TryGunPopupButton, TryWeaponHolderButton, TryTank>();
}

}  // namespace game
