/*
 * Makes the publishing layer's types known to the engine's type registry. One function does it
 * all: it is handed the registry, keeps no state and adds the types in groups that roughly follow
 * the folders of the headers. The types are template arguments, so their headers have to be
 * included here. A new type needs its header and an entry in one of the `Add` lists.
 */
#include "engine/assets/Reflect.h"
#include "publishing/ads/AdDebug.h"
#include "publishing/ads/AdPlaceholders.h"
#include "publishing/ads/PublisherAdHandler.h"
#include "publishing/bridge/Unlocks.h"
#include "publishing/device/DevicePerformanceDetecter.h"
#include "publishing/edition/FirstSceneConsent.h"
#include "publishing/edition/GameCtrl.h"
#include "publishing/edition/PublishingSettings.h"
#include "publishing/gifts/MyGameDataManager.h"
#include "publishing/guide/GuideMask.h"
#include "publishing/local/PageCard.h"
#include "publishing/local/VideoCard.h"
#include "publishing/panels/AgainRewardPanel.h"
#include "publishing/panels/ChannelSwitches.h"
#include "publishing/panels/ExitGamePanel.h"
#include "publishing/panels/GiftButtons.h"
#include "publishing/panels/HiddenTapButtons.h"
#include "publishing/panels/MyAdsStatusUi.h"
#include "publishing/panels/MyGameTips.h"
#include "publishing/panels/MyRewardAdButton.h"
#include "publishing/panels/MySettingPanel.h"
#include "publishing/panels/MyStoreVideoReady.h"
#include "publishing/panels/NativeAdPanels.h"
#include "publishing/panels/ToolsPopUp.h"
#include "publishing/sound/GameBgmManager.h"
#include "publishing/sound/MusicManager.h"
#include "publishing/sound/SoundManager.h"
#include "publishing/tasks/GameTimer.h"
#include "publishing/tasks/TaskManager.h"
#include "publishing/web/WebDownload.h"

namespace Relay {

void RegisterPublishingTypes(engine::TypeRegistry& types) {
    types.Add<PublishingSettings, FirstSceneConsent, GameCtrl, MyGameDataManager, GameTimer, TaskManager>();
    // The common base `AdLoadMsg` stays out. Screens are searched for `AdLoadMsgH` or
    // `AdLoadMsgL`, so a further variant would need an entry of its own.
    types.Add<AdDebug, AdHutui, AdLoadMsgH, AdLoadMsgL, PublisherAdHandler>();
    types.Add<GameBgmManager, MusicManager, SoundManager>();
    // `GuideMask` lives in the namespace `Guider`, so it needs a qualifier.
    types.Add<WebDownload, DevicePerformanceDetecter, Guider::GuideMask>();
    types.Add<VideoCard, PageCard>();
    types.Add<MyRewardAdButton, MyStoreRewardAd, MyStoreDingYueAd, MyAdsStatusUi, MyStoreVideoReady>();
    types.Add<MyPanelSetAdsStatus, MyPanelSetLoadMsg, MyActive, AuditSwitch, AuditSwitchRVdock, MoreGame,
              HuTuiManager>();
    types.Add<ToolsPopUp, Iapsubsfullscreen>();
    types.Add<MyGameTips, MySettingPanel, ExitGamePanel, AgainRewardPanel, MultiTap5Button, yingxiaobao>();
}

}  // namespace Relay
