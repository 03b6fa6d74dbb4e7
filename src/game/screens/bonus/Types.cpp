/*
 * Enters the four bonus screen components into the type registry passed in; a further component of
 * these screens must join this list to be registered here.
 */
#include "engine/assets/Reflect.h"
#include "engine/canvas/Text.h"
#include "framework/services/rewards/CurrencyFXUI.h"
#include "framework/ui/localisation/TranslateText.h"
#include "game/screens/bonus/BonusLevelPanel.h"
#include "game/screens/bonus/BonusLevelRecap.h"
#include "game/screens/bonus/BuyBonusLevelButton.h"
#include "game/screens/bonus/StartBonusLevelPopup.h"

namespace game {

void RegisterBonusScreenTypes(engine::TypeRegistry& types) {
    types.Add<StartBonusLevelPopup, BuyBonusLevelButton, BonusLevelPanel, BonusLevelRecap>();
}

}  // namespace game
