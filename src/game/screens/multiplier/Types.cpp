/*
 * Registers the two gauges and the fixed offer in one call, with includes for the full types that
 * their headers only declare ahead and hold in Ref fields.
 */
#include "engine/assets/Reflect.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "framework/services/rewards/CurrencyFXUI.h"
#include "framework/ui/buttons/UIButton.h"
#include "framework/ui/localisation/TranslateText.h"
#include "game/screens/multiplier/BonusLevelCoinMultiplierGauge.h"
#include "game/screens/multiplier/EndLevelCoinMultiplier.h"

namespace game {

void RegisterMultiplierTypes(engine::TypeRegistry& types) {
    types.Add<EndLevelCoinMultiplierGauge, BonusLevelCoinMultiplierGauge, EndLevelCoinMultiplier>();
}

}  // namespace game
