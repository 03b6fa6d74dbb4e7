/*
 * Enters the framework's service types in the caller's type registry: components, settings and
 * save records for items, rewards, levels, shop, skins, notifications, rating, analytics and ads.
 * One function does it all, with a separate Add call for each area or group of related areas.
 * Nothing is kept here; the registry holds the result.
 */
#include "engine/assets/Reflect.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Layout.h"
#include "engine/canvas/Sprite.h"
#include "engine/canvas/Text.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/Model.h"
#include "framework/services/DebugManagerSaveData.h"
#include "framework/services/ads/RewardedAdButton.h"
#include "framework/services/analytics/AnalyticsDebugHandler.h"
#include "framework/services/items/Coin.h"
#include "framework/services/items/ItemSystem.h"
#include "framework/services/level_map/LevelMapSettings.h"
#include "framework/services/level_map/LevelMapSlot.h"
#include "framework/services/level_map/LevelMapUI.h"
#include "framework/services/level_map/LevelProgressBar.h"
#include "framework/services/level_map/LevelText.h"
#include "framework/services/level_map/UILevelRewardMoney.h"
#include "framework/services/levels/LevelSettings.h"
#include "framework/services/levels/VLevelManager.h"
#include "framework/services/notifications/NotificationManager.h"
#include "framework/services/rating/RatingManager.h"
#include "framework/services/rewards/CoinText.h"
#include "framework/services/rewards/CurrencyFXUI.h"
#include "framework/services/rewards/RewardPayouts.h"
#include "framework/services/shop/ShopButtons.h"
#include "framework/services/shop/ShopPaging.h"
#include "framework/services/shop/ShopUIItemSlot.h"
#include "framework/services/shop/ShopUIManager.h"
#include "framework/services/shop/UIShopPage.h"
#include "framework/services/skins/SkinApplier.h"
#include "framework/services/skins/SkinProvider.h"
#include "framework/ui/localisation/TranslateText.h"
#include "framework/ui/preview/UI3DImage.h"
#include "framework/ui/preview/UI3DImagePreviewObject.h"
#include "framework/ui/themes/BaseTheme.h"
#include "framework/ui/views/UIView.h"

namespace VeskLib {

// The types are template arguments, so a name that is not declared fails to compile, while a type
// left out of the lists compiles without complaint. Some names, such as UICurrencyIcon and
// BotRandomSkin, have no include of their own above and come in through another header, so an
// include that looks spare may be needed.
void RegisterServiceTypes(engine::TypeRegistry& types) {
    // GCurrency has pure virtual methods and cannot be instantiated, so the concrete GSoftCurrency
    // stands here.
    types.Add<GSoftCurrency, GCurrencyList, ItemSystemSaveData, Coin>();
    types.Add<RewardPayouts, CurrencyFXUI, CoinText, UICurrencyIcon>();
    types.Add<BaseLevel, LevelList, LevelSettings, LevelSaveData>();
    types.Add<LevelMapSettings, LevelMapSlot, LevelMapUI, LevelProgressBar, LevelText, UILevelRewardMoney>();
    types.Add<ShopSettings, ShopUIManager, ShopPageGridPanel, ShopUIItemSlot, ShopUIItemSlot3D, ShopUIItemSlotSprite,
              ShopRandomUnlockButton, ShopUIAdButton, ShopUIArrow, ShopUIPageDot, ShopUIDotList>();
    types.Add<SkinItem, SkinSettings, SkinSystemSaveData, SkinProvider, BotRandomSkin, SkinMaterialApplier,
              SkinObjectApplier>();
    types.Add<NotificationManager, NotificationSaveData, RatingManager, RatingSettings, RatingSaveData>();
    types.Add<AnalyticManager, AnalyticsDebugHandler, AnalyticsSaveData>();
    // DebugManagerSaveData sits with the ad types: AdManager reads its disable switches from that
    // record.
    types.Add<AdManager, AdSettings, AdSaveData, RewardedAdButton, DebugManagerSaveData>();
}

}  // namespace VeskLib
