/*
 * Registers the offers' components in one call, so that the type registry knows them together. The
 * includes beyond the offers' own headers bring the full types, such as CornerGradient and
 * BuyGemButton, which those headers only declare ahead for their Ref fields.
 */
#include "engine/assets/Reflect.h"
#include "engine/canvas/CornerGradient.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Layout.h"
#include "engine/canvas/Sprite.h"
#include "engine/canvas/Text.h"
#include "engine/particles/ParticleSystem.h"
#include "framework/services/rewards/CurrencyFXUI.h"
#include "framework/ui/buttons/UIButton.h"
#include "framework/ui/localisation/TranslateText.h"
#include "game/screens/offers/BannerManager.h"
#include "game/screens/offers/BubbleRV.h"
#include "game/screens/offers/GDPRButton.h"
#include "game/screens/offers/GemsRVPopup.h"
#include "game/screens/offers/GemsRVShopButton.h"
#include "game/screens/shop/BuyGemButton.h"
#include "publishing/panels/MyRewardAdButton.h"

namespace game {

void RegisterOfferTypes(engine::TypeRegistry& types) {
    types.Add<BubbleRV, GemsRVPopup, GemsWidgetButton, GemsRVShopButton, BannerManager, NoBannerInUI, GDPRButton>();
}

}  // namespace game
