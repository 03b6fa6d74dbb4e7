/*
 * Sets each store entry active or inactive by whether its ad placement has a video ready at that
 * moment. Nothing here polls, so a video that arrives later shows only at the next call.
 */
#include "publishing/panels/MyStoreVideoReady.h"

#include "publishing/ads/AD.h"
#include "publishing/ads/AdNames.h"
#include "publishing/edition/GameTest.h"

namespace Relay {

void MyStoreVideoReady::MySetActive() {
    namespace Names = AD::AdNames;
    GameTest::MySetActive(vipGift, AD::IsVideoReady(Names::level_win_mfzs));
    GameTest::MySetActive(xinshouGift, AD::IsVideoReady(Names::out_mfzs));
    // This entry needs both placements: with gift_mfzs ready and shop_mfzs not, it is set
    // inactive.
    GameTest::MySetActive(diamondGift, AD::IsVideoReady(Names::gift_mfzs) && AD::IsVideoReady(Names::shop_mfzs));
    GameTest::MySetActive(dashilibao, AD::IsVideoReady(Names::dashilibao));
    GameTest::MySetActive(chaozhilibao, AD::IsVideoReady(Names::chaozhilibao));
    GameTest::MySetActive(wuqichaozhi, AD::IsVideoReady(Names::wuqichaozhi));
    GameTest::MySetActive(pifuchaozhi, AD::IsVideoReady(Names::pifuchaozhi));
}

engine::Routine MyStoreVideoReady::SetVisible() {
    co_yield engine::NextFrame();
    MySetActive();
}

}  // namespace Relay
