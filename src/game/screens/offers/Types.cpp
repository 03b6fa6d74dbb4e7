#include "engine/assets/Reflect.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/LinearGradient.h"
#include "engine/canvas/Sprite.h"
#include "engine/canvas/Text.h"
#include "engine/particles/ParticleSystem.h"
#include "framework/services/rewards/CurrencyFXUI.h"
#include "game/screens/offers/BubbleRV.h"
#include "publishing/panels/MyRewardAdButton.h"

namespace game {

void RegisterOfferTypes(engine::TypeRegistry& types) {
    types.Add<BubbleRV>();
}

}  // namespace game
