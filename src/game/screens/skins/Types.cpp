/*
 * Registers the component types of the skin screen with the engine's type registry. Image,
 * RawImage and Text are only forward declared in the component headers, and their full definitions
 * are included here.
 */
#include "engine/assets/Reflect.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RawImage.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/ScrollView.h"
#include "engine/canvas/Text.h"
#include "framework/ui/localisation/TranslateText.h"
#include "game/combat/skins/PlayerAppearanceReplicator.h"
#include "game/screens/skins/PlayerSkinCarousel.h"
#include "game/screens/skins/PlayerSkinGridSlotProvider.h"
#include "game/screens/skins/PlayerSkinSlot.h"
#include "game/screens/skins/ShopSkinAnimatorTriggerer.h"
#include "game/screens/skins/SkinTab.h"
#include "game/screens/skins/SkinUnlockInfo.h"
#include "game/screens/skins/UnlockPlayerSkinButton.h"

namespace game {

// The types go in as template arguments, and a component left off the list is not registered by
// this function.
void RegisterSkinScreenTypes(engine::TypeRegistry& types) {
    types.Add<PlayerSkinCarousel, UnlockPlayerSkinButton, ShopSkinAnimatorTriggerer, PlayerSkinGridSlotProvider,
              PlayerSkinSlot, SkinUnlockInfo, SkinTab>();
}

}  // namespace game
